#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Objects that each climb a segment a tap and drop back to the start after the top one; solved when
// every object stands at its final segment.
struct ClimbRules {
  struct Climber {
    int segments = 1;
    int finalSegment = 0;
    int currSegment = 0;
  };

  // Says whether that was the drop.
  bool Tap(int climber);
  bool IsSolved() const;

  List<Climber> climbers;
};

// An object that slides between places, and a submit that accepts the right one.
struct TrackRules {
  // One place towards the end (1) or the start (-1); false at either end.
  bool Step(int direction);
  bool IsRight() const { return current == correct; }

  int places = 1;
  int current = 0;
  int correct = 0;
};

}  // namespace game::kit
