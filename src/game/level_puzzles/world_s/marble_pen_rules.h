#pragma once

#include "engine/physics/shape.h"

namespace game::world_s {

using engine::List;
using engine::Shape;

// What the pen of the marble tray holds: the green marbles that overlap it, none at all while a
// beige one does too. Plain shapes in the plane of the board, so that the pen is judged without a
// scene.
struct MarblePenRules {
  enum class Colour { Green, Beige, Other };
  struct Marble {
    Shape shape;
    Colour colour = Colour::Other;
  };

  static constexpr int kGreensToWin = 12;

  // The green marbles that overlap the pen, or 0 when a beige one does; a marble that merely
  // touches it lies outside.
  static int GreensIn(const Shape& pen, const List<Marble>& marbles);
  // Exactly twelve green marbles in the pen, and no beige one.
  static bool IsSolved(const Shape& pen, const List<Marble>& marbles) {
    return GreensIn(pen, marbles) == kGreensToWin;
  }
};

}  // namespace game::world_s
