/*
 * Swaps figures along straight, curved and dragged paths, and checks where they come to rest, how
 * far they stray on the way and how often the board finishes. OpenFigures chooses the kind of path
 * and the speed. ReachOfA follows figure A until the inputs are free, so it has to be called right
 * after the tap that starts a swap; ExpectAAndBExchanged then checks the state at rest.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class SwapFiguresTest : public BenchTest {
 protected:
  void OpenFigures(std::string_view swap, float speed = 0.1f) {
    // Doubled braces come out of fmt as single ones. The swap's name goes between quotes, the
    // speed without them as a JSON number.
    OpenWith(fmt::format(
        R"({{"use": "bench/figures.json", "with": {{"swap": "{}", "speed": {}}}}})", swap, speed));
  }

  Vec3 PlaceOf(const std::string& figure) {
    return player.Require("Figures/" + figure)->LocalPosition();
  }

  // The greatest x and y that figure A reaches before input is free again.
  Vec2 ReachOfA() {
    Vec2 reach = PlaceOf("A");
    player.WaitUntil([&] {
      // The maximum is taken before the inputs are tested, so the position at which they become
      // free is counted too.
      reach = {std::max(reach.x, PlaceOf("A").x), std::max(reach.y, PlaceOf("A").y)};
      return bool(Walk("expect free"));
    });
    return reach;
  }

  void ExpectAAndBExchanged() {
    EXPECT_NEAR(Distance(Vec2(PlaceOf("A")), Vec2(0, 0)), 0, 1e-3);
    EXPECT_NEAR(Distance(Vec2(PlaceOf("B")), Vec2(-3, 0)), 0, 1e-3);
    WALK("expect free \n expect field Figures/A Sprite.order 0");
  }
};

TEST_F(SwapFiguresTest, TapsSelectDeselectAndSwapUntilEachFigureIsOnOneOfItsPositions) {
  OpenFigures("Linear");
  // The tap at (0, 2) hits no figure and keeps A picked, since the tap on B still starts the swap.
  WALK(R"(tap Figures/A
          wait 0.2
          expect field Figures/A Node.scale [1.5,1.5]
          tap Figures/A
          wait 0.2
          expect field Figures/A Node.scale [1,1]
          expect reaction onDeselect times 1
          expect not reaction onPathStart
          tap Figures/A
          tap Figures + (0, 2)
          tap Figures/B
          expect not free
          expect field Figures/A Sprite.order 4)");
  // A goes from x -3 to 0 along y 0, so its greatest x and y are both 0; a bulge or an overshoot
  // would show here.
  EXPECT_NEAR(Length(ReachOfA()), 0, 1e-3);
  ExpectAAndBExchanged();
  EXPECT_EQ(finishes, 0);

  // The count of 2 includes the swap above. A tap after the win selects nothing.
  WALK(R"(tap Figures/A
          tap Figures/C
          until reaction onPathEnd times 2
          tap Figures/A
          expect field Figures PzSwapFigures.selectedFigureId -1)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(SwapFiguresTest, BezierFiguresFollowTheirPaths) {
  OpenFigures("Bezier");
  WALK("tap Figures/A \n tap Figures/B");
  EXPECT_NEAR(ReachOfA().y, 1.5f, 0.05f);
  ExpectAAndBExchanged();
}

TEST_F(SwapFiguresTest, AFarMiddlePointCarriesAFigurePastItsEndAndBack) {
  OpenFigures("BezierWithMiddlePoint");
  WALK("tap Figures/A \n tap Figures/B");
  // A comes to rest at x 0, so a reach past 2 can only be the overshoot.
  EXPECT_GT(ReachOfA().x, 2);
  ExpectAAndBExchanged();
}

TEST_F(SwapFiguresTest, ADragSwapsOnAFigureAndGoesBackElsewhere) {
  OpenFigures("Drag", 0);
  WALK("drag Figures/A to Figures + (0, 2)");
  EXPECT_EQ(PlaceOf("A").x, -3);
  WALK(R"(drag Figures/A to Figures/B
          until reaction onPathEnd
          expect not reaction onSelect
          expect not reaction onPathStart)");
  ExpectAAndBExchanged();
}

TEST_F(SwapFiguresTest, ASwapThatIsCutShortIsCompletedAndItsWinWaitsForTheReopening) {
  OpenFigures("Bezier", 1);
  WALK("tap Figures/A \n tap Figures/B");
  ForceCloseUpShut();
  OpenCloseUp();
  // A move that went on after the reopening would show within this second.
  WALK("wait 1");
  ExpectAAndBExchanged();

  WALK("tap Figures/A \n tap Figures/C");
  // The shut completes the swap but holds back the finish, which arrives with the reopening.
  ForceCloseUpShut();
  EXPECT_EQ(finishes, 0);
  OpenCloseUp();
  EXPECT_EQ(finishes, 1);
}

TEST_F(SwapFiguresTest, FinishingInTheMiddleOfTheWinningSwapFinishesOnce) {
  OpenFigures("Linear");
  // The swap's own win and two calls could each finish the board; only one finish and one onSkip
  // may result.
  WALK(R"(tap Figures/A
          tap Figures/C
          call Figures FinishMinigame true
          call Figures FinishMinigame true
          until free
          expect reaction onSkip times 1)");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
