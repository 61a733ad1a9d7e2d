#include "game/puzzles/bench_test.h"
#include "game/puzzles/tokens/token_table_rules.h"

namespace tests {
namespace {

using game::kit::TokenTableRules;
using Sides = TokenTableRules::Sides;

// Two rows of three: the top row open all along, the start at its left end; the bottom middle
// opens up, but the top middle does not open down; the bottom right opens up to the top right,
// which opens down.
TokenTableRules Corridor() {
  const Sides across{false, false, true, true}, rightEnd{false, true, true, false};
  const Sides up{true, false, false, false};
  return TokenTableRules({{across, across, rightEnd}, {up, up, up}}, {0, 0}, {1, 2});
}

TEST(TokenTableRulesTest, TheTokenEntersAtTheStartAndStepsOnlyThroughFacingOpenSides) {
  TokenTableRules board = Corridor();
  EXPECT_FALSE(board.CanStep({0, 1}));  // not the start
  ASSERT_TRUE(board.Step({0, 0}));
  EXPECT_FALSE(board.CanStep({0, 0}));  // where it stands
  EXPECT_FALSE(board.CanStep({1, 1}));  // a diagonal
  EXPECT_FALSE(board.CanStep({0, 2}));  // two along
  ASSERT_TRUE(board.Step({0, 1}));
  EXPECT_FALSE(board.CanStep({1, 1}));  // open below, but not above
  ASSERT_TRUE(board.Step({0, 2}));
  EXPECT_FALSE(board.CanExit());
  ASSERT_TRUE(board.Step({1, 2}));
  EXPECT_TRUE(board.CanExit());
  EXPECT_EQ(board.Around({1, 2}).Count(), 4);  // a corner
  EXPECT_EQ(board.Around({0, 1}).Count(), 6);
}

class CaveMapTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("cave_map");
  }

  bool FaceUp(const std::string& tile) {
    return player.Require("CaveMap/Table/Row" + tile.substr(4, 1) + "/" + tile + "/Front")
        ->IsActive();
  }
};

TEST_F(CaveMapTest, TilesTurnUpAboutTheLanternAndDownBehindIt) {
  WALK(R"(tap Tile0_0
          expect free
          expect reaction CaveMap_tapped times 1
          expect not reaction CaveMap_step
          tap Tile1_0
          until free
          tap Tile1_1
          until free
          expect reaction CaveMap_flip times 2)");
  EXPECT_TRUE(FaceUp("Tile2_2"));
  EXPECT_TRUE(FaceUp("Tile0_0"));
  EXPECT_FALSE(FaceUp("Tile3_0"));
  WALK("tap Tile1_2 \n expect free");  // open toward it, but it is closed back
  EXPECT_EQ(player.Require("Lantern")->LocalPosition().x,
            player.Require("Tile1_1")->LocalPosition().x);
  WALK("tap Tile0_1 \n until free \n tap Tile0_2 \n until free");
  EXPECT_FALSE(FaceUp("Tile2_0"));
  EXPECT_TRUE(FaceUp("Tile1_3"));
  EXPECT_EQ(finishes, 0);
}

// The table slides from where it lay towards the point that brings the lantern's tile to the
// centre, and only then keeps within its bounds: midway it is where that slide is, held at a bound.
TEST_F(CaveMapTest, TheTableSlidesTowardsItsWholeAimAndIsHeldAtItsBounds) {
  WALK("tap Tile1_0 \n until free \n tap Tile1_1 \n until free");
  const Ref<Node> table = player.Require("CaveMap/Table"), lantern = player.Require("Lantern");
  const Ref<Node> tile = player.Require("Tile2_1");
  const Vec3 tableFrom = table->LocalPosition(), from = lantern->LocalPosition();
  const Vec3 aim = tableFrom + (player.Require("Centre")->Position() -
                                (lantern->Position() + (tile->LocalPosition() - from)));
  constexpr float kTop = 0.4f;  // the board's highest place for the table
  ASSERT_GT(aim.y, kTop + 0.1f);
  WALK("tap Tile2_1 \n frames 3");
  const float share = (lantern->LocalPosition().y - from.y) / (tile->LocalPosition().y - from.y);
  ASSERT_GT(share, 0.05f);
  ASSERT_LT(share, 0.95f);
  const float y = std::min(tableFrom.y + (aim.y - tableFrom.y) * share, kTop);
  EXPECT_NEAR(table->LocalPosition().y, y, 1e-4f) << share;
}

// The finish that content asks for reports at once, and its turning of the tiles, and its event,
// follow even when the close-up shuts in between, without keeping input.
TEST_F(CaveMapTest, AFinishWithEventsReportsOnceAndLetsGoOfInputWhenShut) {
  WALK(R"(tap Tile1_0
          until free
          call CaveMap PzTokenTableMover.FinishMinigame true
          expect not free)");
  EXPECT_EQ(finishes, 1);
  ForceCloseUpShut();
  WALK("expect free \n expect not reaction CaveMap_done");
  OpenCloseUp();
  WALK("wait 0.5 \n expect free \n expect reaction CaveMap_done times 1");
  EXPECT_FALSE(FaceUp("Tile1_0"));
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
