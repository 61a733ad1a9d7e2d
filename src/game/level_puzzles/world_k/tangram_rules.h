#pragma once

#include "engine/physics/shape.h"

namespace game::world_k {

using engine::List;
using engine::Shape;
using engine::Vec2;

// Whether the pieces of a tangram make its figure: the pivot of every piece lies in the outline,
// and no piece overlaps another. Plain shapes in the plane of the board, so that a figure is
// judged without a scene.
struct TangramRules {
  struct Piece {
    Vec2 pivot;
    Shape shape;
    bool blocks = true;  // the others may not overlap it
  };

  // The first piece whose pivot lies outside the outline, or -1 when none does.
  static int FirstOutside(const Shape& outline, const List<Piece>& pieces);
  // The pieces that block and that this one overlaps; pieces that merely touch do not.
  static List<int> Overlapped(const List<Piece>& pieces, int piece);
  static bool IsMade(const Shape& outline, const List<Piece>& pieces);
};

}  // namespace game::world_k
