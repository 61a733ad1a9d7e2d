/*
 * Drives a cart by tapping the fields beside it and checks which field each piece ends on. Each
 * move is waited for before the next tap.
 */
#include "engine/graphics/sprite.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class SokobanTest : public BenchTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("sokoban")); }

  // A piece is a child of the field it stands on, so its parent's name is its position.
  std::string FieldOf(const std::string& piece) { return player.Require(piece)->Parent()->name; }
  float MarkAlpha(const std::string& crate) {
    return player.Require(crate + "/Mark")->Get<Sprite>()->color.a;
  }
};

TEST_F(SokobanTest, APillarBesideTheCartTakesNoTapAndPushesNothing) {
  // The first tap brings the cart from Field3_1 to Field3_2, next to the barrel's field.
  WALK("tap Sokoban/Field3_2 \n until free \n tap Sokoban/Field2_2 \n wait 1 \n expect free");
  EXPECT_EQ(FieldOf("Field2_2/Barrel"), "Field2_2");
  EXPECT_EQ(FieldOf("Dolly"), "Field3_2");
  // And input goes on: the crate beside it is pushed.
  WALK("tap Sokoban/Field3_3 \n until free");
  EXPECT_EQ(FieldOf("Box2"), "Field3_4");
}

TEST_F(SokobanTest, ACrateOnATargetShowsItsMarkUntilTheResetTakesItAway) {
  WALK(R"(tap Sokoban/Field3_2
          until free
          tap Sokoban/Field3_3
          until free
          tap Sokoban/Field3_4
          until free)");
  EXPECT_EQ(FieldOf("Box2"), "Field3_5");
  // The mark's node exists all the time; alpha 1 shows it and 0 hides it.
  EXPECT_EQ(MarkAlpha("Box2"), 1);
  WALK("tap Sokoban/Reset \n until free");
  EXPECT_EQ(FieldOf("Box2"), "Field3_3");
  EXPECT_EQ(FieldOf("Dolly"), "Field3_1");
  EXPECT_EQ(MarkAlpha("Box2"), 0);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
