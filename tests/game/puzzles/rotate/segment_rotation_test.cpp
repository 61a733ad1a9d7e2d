#include "game/level/reactions/reaction_controller.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::level::CompletionType;
using game::level::ReactionController;

float AngleOf(lab::Player& player, const std::string& node) {
  return player.Require(node)->LocalAngle();
}

struct TurnCase {
  std::string board, first, second;
};

class SegmentTest : public BenchTest, public testing::WithParamInterface<TurnCase> {};

// The shut ends the turn on its step; a selection after it is taken, whichever id it comes by.
TEST_P(SegmentTest, APartTurnedWhenTheCloseUpShutsLandsAndTheNextSelectionTurns) {
  const TurnCase& each = GetParam();
  OpenBoard(each.board);
  const float first = AngleOf(player, each.first), second = AngleOf(player, each.second);
  WALK("tap " + each.first);
  ForceCloseUpShut();
  OpenCloseUp();
  EXPECT_NEAR(DeltaAngle(first, AngleOf(player, each.first)), each.board == "orbits" ? -45 : 45,
              0.01);
  ReactionController::instance->InvokeReaction("part02", CompletionType::Undone);
  WALK("wait 0.5");
  EXPECT_NEAR(std::abs(DeltaAngle(second, AngleOf(player, each.second))), 45, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Boards, SegmentTest,
                         testing::Values(TurnCase{"segment_tiles", "TileA", "TileB"},
                                         TurnCase{"orbits", "Inner", "Middle"}),
                         [](const auto& each) { return each.param.board; });

// A thousand frames a second would round each step to nothing.
TEST_F(BenchTest, ATurnEndsAtAnyFrameRate) {
  OpenBoard("orbits");
  WALK("dt 0.001 \n tap Inner \n frames 60");
  EXPECT_NEAR(AngleOf(player, "Inner"), 315, 0.01);
  WALK("tap Inner \n frames 60");
  EXPECT_NEAR(AngleOf(player, "Inner"), 270, 0.01);
}

// The closing spin leaves each planet a degree short of its mark, and nothing turns them after.
TEST_F(BenchTest, TheWonOrbitsEndADegreeShortAndTakeNoMoreSelections) {
  OpenBoard("orbits");
  WALK("include tests/walks/puzzles/orbits.steps \n wait 3");
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(RoundAngle(AngleOf(player, "Inner")), 271);
  EXPECT_EQ(RoundAngle(AngleOf(player, "Middle")), 226);
  EXPECT_EQ(RoundAngle(AngleOf(player, "Outer")), 316);
  WALK("tap Outer \n wait 1");
  EXPECT_EQ(RoundAngle(AngleOf(player, "Outer")), 316);
}

// Frozen until the next set-up, whose records add to those there are.
TEST_F(BenchTest, TheRoseTakesNoSelectionsWhileDisabled) {
  OpenBoard("segment_tiles");
  WALK(R"(call Rose PzPuzzleRotate.DisableMinigame
          tap TileA
          wait 0.5)");
  EXPECT_NEAR(AngleOf(player, "TileA"), 270, 0.01);
  WALK(R"(call Rose PzPuzzleRotate.EnableMinigame
          tap TileA
          until field TileA BoxCollider.enabled true)");
  EXPECT_NEAR(AngleOf(player, "TileA"), 315, 0.01) << "the second record finds it turning";
}

// The second part has no ReactionObject: set-up stops there, and the first still turns.
TEST_F(BenchTest, APartWithoutReactionsStopsTheSetUpThere) {
  OpenWith(R"({"name": "Tiles", "components": [
                 {"type": "InteractableCollection", "interactableName": "Tiles"}, "MinigameObject",
                 {"type": "PzPuzzleRotate", "enableOnStart": true, "parts": ["A", "B", "C"]}],
               "children": [
                 {"name": "A", "components": ["ClickEventObject", "ReactionObject"]},
                 {"name": "B", "components": ["ClickEventObject"]},
                 {"name": "C", "components": ["ClickEventObject", "ReactionObject"]}]})",
           "PZ: Every part of puzzle must have reaction object attached. Please check B");
  for (const char* id : {"part01", "part03"}) {
    ReactionController::instance->InvokeReaction(id);
    WALK("wait 0.5");
  }
  EXPECT_NEAR(AngleOf(player, "A"), 45, 0.01);
  EXPECT_NEAR(AngleOf(player, "C"), 0, 0.01);
}

}  // namespace
}  // namespace tests
