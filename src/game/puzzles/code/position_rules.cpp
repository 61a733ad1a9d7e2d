/*
 * Moves plain indices for climbing and sliding objects and tells whether they stand right, leaving
 * the motion to the caller.
 */
#include "game/puzzles/code/position_rules.h"

namespace game::kit {

bool ClimbRules::Tap(int climber) {
  if (!climbers.HasIndex(climber)) return false;
  Climber& each = climbers[climber];
  // With three segments a climber has four stops, 0 to 3, and the tap at 3 drops it.
  if (each.currSegment == each.segments) {
    each.currSegment = 0;
    return true;
  }
  ++each.currSegment;
  return false;
}

bool ClimbRules::IsSolved() const {
  for (const Climber& each : climbers) {
    if (each.currSegment != each.finalSegment) return false;
  }
  return true;
}

bool TrackRules::Step(int direction) {
  const int next = current + direction;
  // A refused step leaves current untouched.
  if (next < 0 || next >= places) return false;
  current = next;
  return true;
}

}  // namespace game::kit
