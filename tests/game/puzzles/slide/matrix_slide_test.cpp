#include "game/puzzles/slide/matrix_slide.h"
#include "engine/graphics/camera.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::PzMatrixSlide;

// The open box of blocks. The cube stands on field 11, with field 6 free above it.
class MatrixSlideTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("matrix_slide");
  }

  PzMatrixSlide& Puzzle() { return *player.Require("Blocks")->Get<PzMatrixSlide>(); }
  Vec3 ScreenPointOf(const std::string& field) {
    return WithZ(Camera::Main()->WorldToScreen(player.Require("Box/" + field)->Position()), 0);
  }
  std::string FieldOf(const std::string& block) { return player.Require(block)->Parent()->name; }
};

// As on a board that lies in the room itself, where a press may hit nothing at all.
TEST_F(MatrixSlideTest, NoBlockMovesForAPressThatIsOverOrOnNothingOrWhileItMayNotBePlayed) {
  WALK("tap Box/Field11 \n until free \n expect field Blocks PzMatrixSlide.pressedFieldId 11");
  Puzzle().CanPlay(false);
  Puzzle().Holding(ScreenPointOf("Field6"));
  Puzzle().CanPlay(true);
  Puzzle().Pressed({}, Hit());
  Puzzle().Holding(ScreenPointOf("Field6"));
  WALK("until free \n expect not reaction Blocks_moving");
  EXPECT_EQ(FieldOf("Cube"), "Field11");
}

// A flick: the pointer is first over the next field in the frame in which it lets go.
TEST_F(MatrixSlideTest, ABlockFollowsADragThatReachesTheNextFieldOnlyAsItLetsGo) {
  WALK("press Box/Field11");
  player.Game().input.Release(0, Vec2(ScreenPointOf("Field6")));
  WALK("frames 1 \n until free");
  EXPECT_EQ(FieldOf("Cube"), "Field6");
  // Let go over the bar beside it, it stays.
  WALK("press Box/Field6");
  player.Game().input.Release(0, Vec2(ScreenPointOf("Field7")));
  WALK("frames 1 \n until free");
  EXPECT_EQ(FieldOf("Cube"), "Field6");
}

TEST_F(MatrixSlideTest, ATapOnAFreeFieldTurnsNothingAndABoxedInBlockShowsNoSign) {
  WALK(R"(tap Box/Field2
          until free
          expect field Blocks PzMatrixSlide.pressedFieldId 2
          tap Box/Field7
          until free
          expect field Bar Node.angle 270
          expect field Bar/Turns Sprite.color [1, 1, 1, 0]
          drag Box/Field17 to Box/Field22
          until free
          drag Box/Field13 to Box/Field18
          until free
          wait 0.5
          expect field Bar/Turns Sprite.color [1, 1, 1, 1]
          tap Box/Field12
          until free
          expect field Bar Node.angle 0)");
  EXPECT_EQ(FieldOf("Bar"), "Field7");
}

}  // namespace
}  // namespace tests
