#pragma once

#include "engine/physics/shape.h"

namespace game::world_s {

using engine::List;
using engine::Shape;
using engine::Vec2;

// The wires of the circuit board: a straight wire is bad across any capacitor that it may not
// touch, and good when it crosses only its own terminal and those of its colour. The board is
// complete with no terminal bad. Plain shapes in the plane of the board, so that a layout is
// judged without a scene.
struct CircuitRules {
  enum class Wire { Clear, Good, Bad };  // Clear: it meets no capacitor at all
  struct Capacitor {
    Shape shape;
    bool allowed = false;  // the terminal's own, or one that its wires may touch
  };

  static Wire Judge(Vec2 from, Vec2 to, const List<Capacitor>& capacitors);
  static bool IsSolved(const List<bool>& bad) {
    return bad.All([](bool each) { return !each; });
  }
};

}  // namespace game::world_s
