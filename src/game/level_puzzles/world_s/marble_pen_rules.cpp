/*
 * Tallies the green marbles over the pen in one pass; the first overlapping beige one discards
 * whatever was counted before.
 */
#include "game/level_puzzles/world_s/marble_pen_rules.h"

namespace game::world_s {

int MarblePenRules::GreensIn(const Shape& pen, const List<Marble>& marbles) {
  int greens = 0;
  for (const Marble& marble : marbles) {
    if (!marble.shape.Overlaps(pen)) continue;
    if (marble.colour == Colour::Beige) return 0;
    if (marble.colour == Colour::Green) ++greens;
  }
  return greens;
}

}  // namespace game::world_s
