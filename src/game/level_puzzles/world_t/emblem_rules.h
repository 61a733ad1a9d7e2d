#pragma once

#include <array>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace game::world_t {

using engine::List;
using engine::Vec2;

// Where the pieces of the emblem lie about its buttons: a turn of a button moves the four pieces
// at its corners a corner on, and the emblem is whole with every piece on its own point. Plain
// places in the board's own space, so that a turn and the win are judged without a scene.
struct EmblemRules {
  using Corners = std::array<Vec2, 4>;  // from a button to its corners, in the order of a turn

  // The pieces at the button's corners, in the corners' order, each once; a turn needs four.
  static List<int> AtCorners(Vec2 button, const Corners& corners, const List<Vec2>& places);
  // Each of the four pieces takes the place of the next, a quarter turn; with fewer, none moves.
  static void Turn(const List<int>& turned, List<Vec2>& places);
  // Every piece nearer than 0.4 to the point of the same number.
  static bool IsSolved(const List<Vec2>& places, const List<Vec2>& points);
};

}  // namespace game::world_t
