#pragma once

#include "engine/physics/shape.h"

namespace game::world_t {

using engine::List;
using engine::Shape;
using engine::Vec2;

// The jumps of the peg board: a ball goes a little over one hole and under three, straight or on
// one of the board's slants, and takes off every ball whose shape its straight way crosses. Won
// with one ball left. Plain places and shapes, so that a game is judged without a scene.
struct PegBoardRules {
  // Far enough, not too far, and on one of the board's lines; in the board's own space, in which
  // the holes lie a little over a unit apart.
  static bool IsJumpValid(Vec2 from, Vec2 to);
  static bool IsAngleValid(Vec2 from, Vec2 to);
  // Those of the other balls that the straight way from one hole to the other meets, at its ends
  // too; a way of no length meets those that hold its point.
  static List<int> Crossed(Vec2 from, Vec2 to, const List<Shape>& others);
  static bool IsSolved(int ballsLeft) { return ballsLeft == 1; }
};

}  // namespace game::world_t
