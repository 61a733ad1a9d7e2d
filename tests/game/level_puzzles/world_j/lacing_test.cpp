// The slipper of the rose guest room: how a stroke is laced, judged and unpicked.
#include "game/level_puzzles/world_j/lacing.h"
#include "engine/graphics/line_renderer.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::world_j::LacingRules;

// Sets the stroke directly instead of through Pass, so a case can start from a finished one.
LacingRules Laced(engine::List<int> stroke) { return {.pattern = {1, 5, 3}, .stroke = stroke}; }

TEST(LacingRulesTest, AStrokeMustBeThePatternByNumberAndNeverEmpty) {
  LacingRules slipper{.pattern = {1, 5, 3}};
  slipper.Pass(1);
  slipper.Pass(5);
  EXPECT_FALSE(slipper.IsSolved()) << "one eyelet short";
  slipper.Pass(3);
  EXPECT_TRUE(slipper.IsSolved());
  // Unpick clears the stroke that was just judged right.
  slipper.Unpick();
  EXPECT_FALSE(slipper.IsSolved()) << "unpicked";

  EXPECT_FALSE(Laced({1, 5, 3, 6}).IsSolved()) << "too long";
  EXPECT_FALSE(Laced({1, 6, 3}).IsSolved()) << "a wrong eyelet in the middle";
  EXPECT_FALSE(Laced({3, 5, 1}).IsSolved()) << "backwards";
  // Two empty lists are equal, so comparing them alone would count this as solved.
  EXPECT_FALSE(LacingRules{}.IsSolved()) << "no pattern and no stroke";
}

class LacingTest : public BenchTest {
 protected:
  // Counts the points of the drawn lace: one for each eyelet laced, and 0 after an unpicking.
  size_t LacePoints() {
    return player.Require("Lacing/Lace")->Get<engine::LineRenderer>()->positions.size();
  }
};

TEST_F(LacingTest, AWrongStrokeBlocksTheSlipperForHalfASecondAndIsThenUnpicked) {
  OpenBoard("lacing");
  // The wait of 0.3 lets the drag begin lacing, since it starts on an eyelet. Coming back to
  // Eyelet1 adds no third sound, and the tap falls within the block that follows the release.
  WALK(R"(press Lacing/Eyelet1
          wait 0.3
          move Lacing/Eyelet2 in 0.2
          move Lacing/Eyelet1 in 0.2
          release
          expect sound J2UnlockingPhone times 2
          expect active Lacing/Lace
          tap Lacing/Eyelet4)");
  EXPECT_EQ(LacePoints(), 2u) << "a used eyelet is passed over, and a blocked slipper takes no tap";
  WALK(R"(wait 0.5
          expect sound J2WrongCombination times 1
          expect not active Lacing/Lace)");
  EXPECT_EQ(LacePoints(), 0u);
  // The solving walk runs on the same open board, which proves that the block has ended and left
  // nothing behind.
  WALK("include tests/walks/puzzles/lacing.steps");
  EXPECT_EQ(finishes, 1);
}

// The laced stroke stays shown after the win, so every later release judges it right again.
TEST_F(LacingTest, ALacedSlipperIsWonOnceHoweverOftenItIsTouchedAfter) {
  OpenBoard("lacing");
  // The extra press and tap land beside the eyelets; a second win would raise both the sound count
  // and finishes.
  WALK(R"(include tests/walks/puzzles/lacing.steps
          press Lacing + (0, -3.2)
          release
          tap Lacing + (0, -3.2)
          expect sound E3Correct times 1)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(LacingTest, ADragThatStartsOnAnEyeletLacesOnOnlyAfterAMomentButALaterOneMayStartBeside) {
  OpenBoard("lacing");
  // Eyelet2 is crossed and left within 0.15, too soon to be laced. After the wait Eyelet3 is laced
  // at once.
  WALK(R"(press Lacing/Eyelet1
          move Lacing/Eyelet2 in 0.1
          move Lacing/Eyelet2 + (0, -0.8) in 0.05
          wait 0.3
          move Lacing/Eyelet3 in 0.1
          release)");
  EXPECT_EQ(LacePoints(), 2u)
      << "the first eyelet and the third, not the second that was crossed at once";
  // The wait of 0.6 outlasts the block of the wrong stroke. This drag starts off the eyelets and
  // laces 7 and 8 without a pause, hence two points.
  WALK(R"(wait 0.6
          press Lacing + (0, -3.2)
          move Lacing/Eyelet7 in 0.2
          move Lacing/Eyelet8 in 0.2
          release)");
  EXPECT_EQ(LacePoints(), 2u);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
