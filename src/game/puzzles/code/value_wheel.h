#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// A wheel of the values 0 to count - 1, which turns on past either end to the other: the digit
// wheels of locks, dials and the states of a lamp or a mirror. The puzzles differ in how they show
// a value and in what they make of the wheels' reading.
struct ValueWheel {
  // By `step` places, up or down.
  void Turn(int step) {
    if (count <= 0) return;
    value = ((value + step) % count + count) % count;
  }

  int value = 0;
  int count = 10;
};

// The values written one after another in decimal, so that wheels of 0, 1 and 12 read "0112".
std::string Reading(const List<int>& values);
// That reading as a number, whose leading zeros are lost; none when it does not fit in 32 bits.
std::optional<int> ReadingNumber(const List<int>& values);

// Wheels that each must come to rest on their own value; the puzzle is judged only when a turn
// leaves the turned wheel right.
struct StateWheels {
  // Says whether the wheel is right now.
  bool Turn(int wheel);
  bool AllRight() const;

  List<ValueWheel> wheels;
  List<int> correct;
};

// Readings that are each matched for as long as the wheels show them; a turn leaves the match
// that was found, and finds the first that the new reading matches.
struct CombinationRules {
  struct Change {
    int left = -1;
    int found = -1;
  };

  Change Check(const std::string& reading);

  List<std::string> combinations;
  List<bool> isCorrect;
};

// A chain of mirrors lit from the first down, each lit one passing the light on while it stands
// right. A turn puts out the turned mirror and those after it, and they light again as far as the
// chain is right.
struct LightChain {
  struct Mirror {
    ValueWheel state;
    int correct = 0;
    bool lit = false;
    bool IsRight() const { return state.value == correct; }
  };

  // Gives the mirrors that light again, in order from the turned one.
  List<int> Turn(int mirror);
  bool IsSolved() const {
    return !mirrors.empty() && mirrors.back().lit && mirrors.back().IsRight();
  }

  List<Mirror> mirrors;
};

// Dials of the values 0 to `steps`, whose reading must hit each of several numbers once.
struct DialRules {
  DialRules(int steps, List<int> dials, List<int> solutions);

  // Turns dial `dial` by `step`; false when there is no such dial.
  bool Turn(int dial, int step);
  // The solutions that the reading hits for the first time; none for a reading beyond 32 bits.
  List<int> Check();
  bool AllSolved() const;

  int steps = 9;
  List<int> dials;
  List<int> solutions;
  List<bool> solved;
};

}  // namespace game::kit
