/*
 * Checks the tangram rules on simple squares: a figure is made when the pivots lie inside the
 * outline and no blocking piece is overlapped, even if a piece sticks out.
 */
#include "game/level_puzzles/world_k/tangram_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using engine::Convex;
using engine::Rect;
using game::world_k::TangramRules;

// A square of two by two about a pivot.
TangramRules::Piece Square(engine::Vec2 pivot, bool blocks = true) {
  // The box is centred on the pivot, so Square({-1, 0}) spans x from -2 to 0.
  return {.pivot = pivot,
          .shape = engine::Shape(Convex::Box(Rect::Around(pivot, {2, 2}))),
          .blocks = blocks};
}

// An outline of four by two, filled by two squares side by side.
TEST(TangramRulesTest, TheFigureIsMadeWithEveryPivotInsideAndNoPieceOverAnother) {
  const engine::Shape outline(Convex::Box(Rect::Around({0, 0}, {4, 2})));
  EXPECT_TRUE(TangramRules::IsMade(outline, {Square({-1, 0}), Square({1, 0})}))
      << "two squares that touch along an edge";
  // This square spans x from 0.4 to 2.4, past the outline's edge at 2, but its pivot at 1.4 is
  // inside.
  EXPECT_TRUE(TangramRules::IsMade(outline, {Square({-1, 0}), Square({1.4f, 0.5f})}))
      << "one sticks out, its pivot inside";
  const struct {
    engine::List<TangramRules::Piece> pieces;
    const char* why;
  } nearMisses[] = {
      {{Square({-1, 0}), Square({2.5f, 0})}, "the second pivot outside"},
      {{Square({-1, 0}), Square({0.5f, 0})}, "the second over the first"},
      {{Square({-0.5f, 0}), Square({1, 0})}, "the first over the second"},
  };
  for (const auto& [pieces, why] : nearMisses) {
    EXPECT_FALSE(TangramRules::IsMade(outline, pieces)) << why;
  }
  // The result is an index into the list; the pivot at 2.5 belongs to piece 1.
  EXPECT_EQ(TangramRules::FirstOutside(outline, {Square({-1, 0}), Square({2.5f, 0})}), 1);
}

TEST(TangramRulesTest, APieceOffTheLayersOfOverlapsMayBeLaidOver) {
  // The squares overlap, but piece 1 does not block: it is left out when piece 0 is asked about,
  // while piece 0 is still listed for piece 1.
  const engine::List<TangramRules::Piece> pieces{Square({0, 0}), Square({0.5f, 0}, false)};
  EXPECT_EQ(TangramRules::Overlapped(pieces, 0), engine::List<int>{});
  EXPECT_EQ(TangramRules::Overlapped(pieces, 1), engine::List<int>{0});
}

}  // namespace
}  // namespace tests
