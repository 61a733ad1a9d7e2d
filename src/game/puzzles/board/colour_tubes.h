#pragma once

#include "game/prelude.h"

namespace game::kit {

// Tubes of stacked objects of a few kinds; the top object of one tube goes onto any other tube
// with room, whatever its kind, until each tube that holds anything holds four of one kind.
struct ColourTubes {
  static constexpr int kFull = 4;

  // `places` lists each tube's starting stack from the top place down, "" for an empty place; the
  // length of the first is the capacity of all.
  static ColourTubes FromPlaces(const List<List<std::string>>& places);

  bool CanLift(int tube) const { return !stacks[tube].empty(); }
  bool CanDrop(int tube) const { return stacks[tube].Count() < capacity; }
  void Move(int from, int to);
  bool Won() const;

  int capacity = 0;
  List<List<std::string>> stacks;  // bottom first
};

}  // namespace game::kit
