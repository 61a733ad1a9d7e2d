#include "game/level_puzzles/world_t/emblem_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using engine::List;
using engine::Vec2;
using game::world_t::EmblemRules;

const EmblemRules::Corners kCorners{Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1)};

// Two buttons side by side at (0, 0) and (2, 0), sharing the two pieces between them: six pieces,
// each on its own point to begin with.
const List<Vec2> kPoints{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {3, -1}, {3, 1}};

TEST(EmblemRulesTest, FourTurnsOfAButtonBringItsPiecesBackAndOneShortDoesNot) {
  List<Vec2> places = kPoints;
  const List<int> turned = EmblemRules::AtCorners({0, 0}, kCorners, places);
  EXPECT_EQ(turned, (List<int>{0, 1, 2, 3}));
  EmblemRules::Turn(turned, places);
  EXPECT_EQ(places[0], Vec2(-1, -1)) << "the top left piece goes down, a quarter anticlockwise";
  EXPECT_EQ(places[3], Vec2(-1, 1));
  EmblemRules::Turn(turned, places);
  EmblemRules::Turn(turned, places);
  EXPECT_FALSE(EmblemRules::IsSolved(places, kPoints)) << "one turn short";
  EmblemRules::Turn(turned, places);
  EXPECT_TRUE(EmblemRules::IsSolved(places, kPoints));
}

TEST(EmblemRulesTest, ATurnFindsThePiecesWhereTheyLieNow) {
  List<Vec2> places = kPoints;
  EmblemRules::Turn(EmblemRules::AtCorners({0, 0}, kCorners, places), places);
  // The right button's left corners now hold pieces 2 above and 1 below.
  EXPECT_EQ(EmblemRules::AtCorners({2, 0}, kCorners, places), (List<int>{2, 1, 4, 5}));
  EXPECT_EQ(EmblemRules::AtCorners({5, 0}, kCorners, places).Count(), 0);
}

TEST(EmblemRulesTest, EveryPieceMustLieNearerThanFourTenthsToItsOwnPoint) {
  const struct {
    int piece;
    Vec2 place;
    bool solved;
  } cases[] = {
      {4, {3.39f, -1}, true},
      {4, {3.4f, -1}, false},
      {5, {3, -1}, false},  // on a point, but another's
  };
  for (const auto& [piece, place, solved] : cases) {
    List<Vec2> places = kPoints;
    places[piece] = place;
    EXPECT_EQ(EmblemRules::IsSolved(places, kPoints), solved) << piece << " at " << place.x;
  }
  EXPECT_FALSE(EmblemRules::IsSolved({{0.4f, 0}}, {{0, 0}})) << "exactly 0.4 away";
}

}  // namespace
}  // namespace tests
