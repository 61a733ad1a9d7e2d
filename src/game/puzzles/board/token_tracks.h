#pragma once

#include "game/prelude.h"

namespace game::kit {

// Tracks of linked slots, one token on each; a move takes every token one slot the same way,
// where its slot has a neighbour that way, and a token that has reached a final slot stays there.
struct TokenTracks {
  enum class Direction { Left, Right, Down, Up };
  struct Slot {
    bool isFinal = false;
    int left = -1, right = -1, down = -1, up = -1;  // slots of the same track

    int Towards(Direction way) const;
  };
  struct Track {
    List<Slot> slots;
    int token = 0;  // the slot that holds it
    bool isCorrect = false;

    bool Arrived() const { return slots[token].isFinal; }
  };

  // Moves the tokens at once; gives the tracks whose token moved.
  List<int> Move(Direction way);
  // The tracks whose token has just arrived in a final slot, each reported once.
  List<int> NewlyCorrect();
  bool Won() const;

  List<Track> tracks;
};

}  // namespace game::kit
