/*
 * Finds on plain lists of places which pieces lie at a button's corners, moves them round and
 * judges the win, knowing each piece by its index.
 */
#include "game/level_puzzles/world_t/emblem_rules.h"

namespace game::world_t {
namespace {

constexpr float kOnPoint = 0.4f;
constexpr float kOnCorner = 0.5f;

}  // namespace

List<int> EmblemRules::AtCorners(Vec2 button, const Corners& corners, const List<Vec2>& places) {
  List<int> found;
  for (const Vec2 offset : corners) {
    for (int piece = 0; piece < places.Count(); ++piece) {
      if (found.Contains(piece) || engine::Distance(places[piece], button + offset) >= kOnCorner)
        continue;
      found.Add(piece);
    }
  }
  return found;
}

void EmblemRules::Turn(const List<int>& turned, List<Vec2>& places) {
  if (turned.Count() < 4) return;
  // The copy is needed because the last step reads the place that the first overwrote: with turned
  // 5, 2, 7, 3, piece 5 takes 2's place and piece 3 takes 5's old one.
  const List<Vec2> before = places;
  for (int k = 0; k < 4; ++k) places[turned[k]] = before[turned[(k + 1) % 4]];
}

bool EmblemRules::IsSolved(const List<Vec2>& places, const List<Vec2>& points) {
  for (int piece = 0; piece < places.Count() && piece < points.Count(); ++piece) {
    if (engine::Distance(places[piece], points[piece]) >= kOnPoint) return false;
  }
  return true;
}

}  // namespace game::world_t
