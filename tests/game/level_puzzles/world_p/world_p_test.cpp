/*
 * Puzzles are played through scripted steps, and the controllers behind them are then read
 * directly, so a test can check counts and timers as well as what is shown. Each test opens its
 * level or board before it looks up a controller. Many steps are timed to fall inside a short
 * state, such as a figure on its way up or books waiting to slide back, so changing a wait can
 * change what is tested.
 */
#include "engine/physics/collider.h"
#include "game/level_puzzles/world_p/arcade_books.h"
#include "game/level_puzzles/world_p/power_panel.h"
#include "game/level_puzzles/world_p/spiders.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using namespace game::world_p;

// Adds nothing to BenchTest but a suite name, and serves as the base of the power panel's fixture.
class GamesRoomTest : public BenchTest {};

// The billiard room's ten spiders: each tap squashes one for good and turns the board's card.
TEST_F(GamesRoomTest, TenSpidersCountTheBoardDownToNoughtAndASquashedOneTakesNoTap) {
  WALK("level Level_P_1");
  const auto board = player.Require("CountBoard")->Get<P_1_MG_Spider_Controller>();
  // Gathers the index of every active card, so comparing it with a list of one number proves both
  // that this card is up and that the others are down. The index is also the number shown.
  const auto shown = [&] {
    List<int> cards;
    for (int i = 0; i < board->numbers.Count(); ++i) {
      if (board->numbers[i]->IsActive()) cards.push_back(i);
    }
    return cards;
  };
  // The braces make a list holding the single number 10, not a list of ten entries.
  EXPECT_EQ(shown(), List<int>{10});

  // Spider1 is tapped twice and counts once, leaving 9 and not 8. The two sounds at the end of
  // this part also stay at one each.
  WALK("look Spider1 \n tap Spider1 \n wait 0.2 \n tap Spider1 \n wait 0.2");
  EXPECT_EQ(board->spidersLeft, 9);
  EXPECT_EQ(shown(), List<int>{9});
  const auto first = player.Require("Spider1");
  // The second tap finds nothing to hit because the squash switches the collider off, while the
  // squashed picture stays.
  EXPECT_FALSE(first->Get<Collider>()->IsEnabled());
  EXPECT_TRUE(player.Require("Spider1/Squashed")->IsActive());
  WALK("expect sound P1NumberChange times 1 \n expect sound P1CrushingSpider times 1");

  // Starts at 2 as the first spider is already gone; nine more take the board from 9 to 0.
  for (int n = 2; n <= 10; ++n) WALK(fmt::format("look Spider{0} \n tap Spider{0}", n));
  WALK("until reaction spiders_gone");
  EXPECT_EQ(board->spidersLeft, 0);
  EXPECT_EQ(shown(), List<int>{0});

  // A call beyond the last spider leaves the board at nought.
  board->ChangeTimerNumber();
  EXPECT_EQ(board->spidersLeft, 0);
  EXPECT_EQ(shown(), List<int>{0});
}

// A figure passes through three states: resting with down true, rising with down and up both
// false, and standing with up true. Taps in the first two leave the count at 0.
TEST_F(GamesRoomTest, OnlyAFigureThatIsUpCountsAndItsTimeUpCarriesOverTheHit) {
  OpenBoard("arcade");
  const auto arcade = player.Require("Gallery")->Get<P_3_MG_ArcadeController>();
  const auto duck = player.Require("Fig1")->Get<P_3_MG_Figure>();
  WALK("expect hearing P3MinigameMusic \n tap Fig1");             // resting in its hole
  WALK("until field Fig1 P_3_MG_Figure.down false \n tap Fig1");  // on its way up
  EXPECT_EQ(arcade->figuresCount, 0);
  WALK(
      "until field Fig1 P_3_MG_Figure.up true \n wait 0.5 \n tap Fig1 \n expect sound P3HitToy "
      "times 1");
  EXPECT_EQ(arcade->figuresCount, 1);
  EXPECT_TRUE(duck->down);
  // The hit sinks the figure but does not clear its timer, so about half a second of its time up
  // is already spent when it rises again.
  EXPECT_NEAR(duck->stayTimer, 0.5f, 0.05f);
  // The cards show hits still to go: 15 less 1 is 14.
  EXPECT_TRUE(player.Require("Count/N14")->IsActive());
  EXPECT_FALSE(player.Require("Count/N15")->IsActive());
  // With 0.5 seconds carried over, the figure is still up after 0.3 more, about 0.8 in all, and
  // gone after 0.45, about 0.95. Had the timer started from nought it would still be standing,
  // since it stood for 0.5 seconds before the first hit.
  WALK(
      "until field Fig1 P_3_MG_Figure.up true \n wait 0.3 \n expect field Fig1 P_3_MG_Figure.up "
      "true");
  WALK("wait 0.15 \n expect field Fig1 P_3_MG_Figure.up false");
}

TEST_F(GamesRoomTest, TheFifteenthHitLightsEveryLampAndSinksEveryFigure) {
  OpenBoard("arcade");
  const auto arcade = player.Require("Gallery")->Get<P_3_MG_ArcadeController>();
  // Sets the count to 13 so that two real hits reach 15; the last one still goes through the
  // ordinary tap.
  arcade->figuresCount = 13;
  for (int hit = 0; hit < 2; ++hit) {
    int up = 0;
    // Steps a frame at a time until some figure is up, for at most 600 frames, so a gallery that
    // stays down fails the assertion below instead of looping for ever.
    for (int frame = 0; frame < 600 && !up; ++frame) {
      WALK("frames 1");
      for (int n = 1; n <= 5 && !up; ++n) {
        if (player.Require(fmt::format("Fig{}", n))->Get<P_3_MG_Figure>()->up) up = n;
      }
    }
    ASSERT_NE(up, 0);
    WALK(fmt::format("tap Fig{}", up));
  }
  EXPECT_EQ(arcade->figuresCount, 15);
  EXPECT_EQ(finishes, 1);
  WALK("wait 0.7 \n expect not sound E3Correct");
  for (const char* lamp : {"Lights1", "Lights2", "Lamps/Lower", "Lamps/Center", "Lamps/Higher"}) {
    EXPECT_TRUE(player.Require(lamp)->IsActive()) << lamp;
  }
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(player.Require(fmt::format("Fig{}", n))->Get<P_3_MG_Figure>()->down) << n;
  }
}

// Book2 tapped again while out adds nothing, so Book5 makes two. Book1 makes a wrong three: the
// list is emptied at once, but the books stay out for a moment, and Book8 tapped in that time is
// ignored.
TEST_F(GamesRoomTest, ABookPulledTwiceCountsOnceAndAWrongThreeAllSlideBackTogether) {
  OpenBoard("pulled_books");
  const auto shelf = player.Require("Bookshelf")->Get<P_3_MG_BookshelfController>();
  WALK("tap Book2 \n until free \n tap Book2 \n until free \n tap Book5 \n until free");
  EXPECT_EQ(shelf->activeBooks.Count(), 2);
  WALK("tap Book1 \n wait 0.2 \n tap Book8 \n wait 0.1");
  for (const char* book : {"Book1/Out", "Book2/Out", "Book5/Out"})
    EXPECT_TRUE(player.Require(book)->IsActive());
  EXPECT_FALSE(player.Require("Book8/Out")->IsActive());
  EXPECT_TRUE(shelf->activeBooks.empty());
  WALK("wait 0.3 \n expect sound P1NumberChange times 1");
  // Goes over all eight books, so one pulled out by mistake would show up as well.
  for (int n = 1; n <= 8; ++n)
    EXPECT_FALSE(player.Require(fmt::format("Book{}/Out", n))->IsActive());
  EXPECT_TRUE(shelf->canClick);
  EXPECT_EQ(finishes, 0);
}

// A skip while a wrong three wait to slide back leaves the shelf shut to taps until it closes.
TEST_F(GamesRoomTest, ASkipDuringTheSlideBackKeepsTheShelfShut) {
  OpenBoard("pulled_books");
  const auto shelf = player.Require("Bookshelf")->Get<P_3_MG_BookshelfController>();
  WALK(
      "tap Book2 \n until free \n tap Book5 \n until free \n tap Book1 \n tap SkipPuzzle \n wait "
      "0.5 \n tap Yes \n wait "
      "0.7");
  // Book1 is back in by now, which in the test above goes with canClick being true again. After a
  // skip it has to stay false.
  EXPECT_FALSE(shelf->canClick);
  EXPECT_FALSE(player.Require("Book1/Out")->IsActive());
  EXPECT_EQ(finishes, 1);
}

// Opens the panel for each test and keeps its controller and the height of a full gauge, from
// which the tests reckon every fall in charge.
class PowerPanelTest : public GamesRoomTest {
 protected:
  void SetUp() override {
    OpenBoard("power_panel");
    panel = player.Require("PowerPanel")->Get<P_4_MG_PowerPanelController>();
    full = player.Require("GaugeFull")->LocalPosition().y;
  }
  bool Powered(const std::string& name) {
    return player.Require(name)->Get<P_4_MG_Switch>()->powered;
  }
  float Gauge() { return player.Require("Gauge")->LocalPosition().y; }

  Ref<P_4_MG_PowerPanelController> panel;
  float full = 0;
};

// The panel starts with 11 moves and each powered switch takes one, the main one included: five
// leave 6 and lower the gauge by 5 x 0.12. Cutting S20 leaves just Main and S10 powered, so 9
// moves are left.
TEST_F(PowerPanelTest, PowerCutInTheChainDiesBackAndTheMainSwitchCutsAllAtOnce) {
  WALK("tap Main \n tap S10 \n tap S20 \n tap S21 \n tap S11 \n frames 10");
  EXPECT_EQ(panel->movesLeft, 6);
  EXPECT_NEAR(Gauge(), full - 5 * 0.12f, 1e-4f);
  EXPECT_TRUE(player.Require("Pipes/Pipe10/Lit")->IsActive());  // into S11

  // S21 and S11 stay on, side by side, but hold each other up no longer than a frame a link.
  WALK("tap S20 \n frames 6");
  EXPECT_TRUE(Powered("S10"));
  for (const char* cut : {"S20", "S21", "S11"}) EXPECT_FALSE(Powered(cut)) << cut;
  EXPECT_EQ(panel->movesLeft, 9);
  EXPECT_NEAR(Gauge(), full - 2 * 0.12f, 1e-4f);
  EXPECT_FALSE(player.Require("Pipes/Pipe10/Lit")->IsActive());

  // S21 and S11 were cut off but not switched off, so one tap on S20 powers all three again and
  // the moves return to 6.
  WALK("tap S20 \n frames 10");
  EXPECT_EQ(panel->movesLeft, 6);
  // Two frames are enough here, while the cut further along the chain was given six to die back.
  WALK("tap Main \n frames 2");
  for (const char* cut : {"S10", "S20", "S21", "S11"}) EXPECT_FALSE(Powered(cut)) << cut;
  EXPECT_EQ(panel->movesLeft, 11);
}

// Eleven switches use up the eleven moves, so the next to take power overdraws. The shock must
// undo everything: moves, gauge, list of powered switches and each switch's own state, or the next
// try would start with less.
TEST_F(PowerPanelTest, TheTwelfthSwitchToTakePowerShocksThePanelOffAndRefillsIt) {
  WALK("include tests/walks/puzzles/power_panel.wrong.steps \n wait 1");
  WALK("expect sound P4ElectricShock times 1");
  EXPECT_EQ(panel->movesLeft, 11);
  EXPECT_NEAR(Gauge(), full, 1e-4f);
  EXPECT_TRUE(panel->canClick);
  EXPECT_TRUE(panel->poweredSwitches.empty());
  for (const Ref<P_4_MG_Switch>& each : panel->switches) {
    EXPECT_FALSE(each->currentState) << each->node->name;
    EXPECT_FALSE(each->node->Child(0)->IsActive()) << each->node->name;
  }
  EXPECT_EQ(finishes, 0);
}

// With every switch on before the main one, the charge spreads from it a link a frame and the lamp
// lights on the last link: the twelfth charge comes first and overdraws.
TEST_F(PowerPanelTest, TheMainSwitchTurnedOnLastUnderAWholePanelShocksItInsteadOfLightingTheLamp) {
  for (const char* each :
       {"S00", "S01", "S02", "S03", "S10", "S11", "S12", "S13", "S20", "S21", "S22", "S23"}) {
    // No charge is flowing yet, so these taps set the switches without using up moves.
    WALK(fmt::format("tap {}", each));
  }
  WALK("tap Main \n wait 1 \n expect sound P4ElectricShock times 1");
  EXPECT_EQ(finishes, 0);
  // A win straight after the shock shows that no switch was left on to draw power.
  WALK("include tests/walks/puzzles/power_panel.steps");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
