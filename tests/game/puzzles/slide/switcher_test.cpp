// The sliders that step along their tracks, and the dial whose symbols enter a code.
#include "game/puzzles/bench_test.h"
#include "game/puzzles/slide/switcher_rules.h"

namespace tests {
namespace {

using game::kit::SliderRules;
using game::kit::SymbolEntryRules;
using Outcome = SymbolEntryRules::Outcome;

TEST(SliderRulesTest, ASliderWalksUpAndDownItsStepsTurningAtBothEnds) {
  SliderRules rules({{3, 1, 0}}, true);
  List<int> walked;
  for (int tap = 0; tap < 5; ++tap) {
    rules.Tap(0);
    walked.Add(rules.Current(0));
  }
  EXPECT_EQ(walked, (List<int>{1, 2, 1, 0, 1}));
  EXPECT_TRUE(rules.IsUp());
  EXPECT_TRUE(rules.IsSolved());
}

// The way is one for all: the first slider turns at its top, and the second then goes down.
TEST(SliderRulesTest, ASliderThatTurnsAtItsTopSendsTheNextOneDown) {
  SliderRules rules({{2, 0, 1}, {3, 0, 1}}, true);
  EXPECT_EQ(rules.Tap(0), -1);
  EXPECT_EQ(rules.Tap(1), -1);
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.Tap(1), 1) << "at its bottom on the way down it turns up again";
}

TEST(SymbolEntryRulesTest, TheCodeIsJudgedAfterItsLastEntryAndAWrongOneIsForgotten) {
  SymbolEntryRules rules({"S", "M", "T"}, 2, "MS");
  EXPECT_EQ(rules.Turn(), 1);
  EXPECT_EQ(rules.Submit(), Outcome::Entered);
  EXPECT_EQ(rules.Submitted(), 1);
  EXPECT_EQ(rules.Submit(), Outcome::Complete) << "M twice";
  EXPECT_EQ(rules.Entered(), "MM");
  EXPECT_EQ(rules.Judge(), Outcome::Wrong);
  EXPECT_EQ(rules.Entered(), "");
  EXPECT_EQ(rules.Submitted(), 0) << "the next entry begins a new code";
  EXPECT_EQ(rules.Submit(), Outcome::Entered);
  EXPECT_EQ(rules.Turn(), 2);
  EXPECT_EQ(rules.Turn(), 0) << "past the last symbol, the first";
  EXPECT_EQ(rules.Submit(), Outcome::Complete);
  EXPECT_EQ(rules.Judge(), Outcome::Right);
}

class SwitcherTest : public BenchTest {};

// Each knob step is 1.2 up from -1.9; a tap in the middle of a move goes a step past its end.
TEST_F(SwitcherTest, ATapDuringAMoveStepsOnFromThatMovesEnd) {
  OpenBoard("shutters");
  const Ref<Node> knob = player.Require("Slot1/Knob");
  WALK("tap Slot1 \n tap Slot1");
  ASSERT_GT(knob->LocalPosition().y, -1.9f);
  ASSERT_LT(knob->LocalPosition().y, -0.7f) << "the second tap came during the first move";
  WALK("wait 0.5 \n tap Slot1 \n tap Slot1 \n wait 0.5 \n expect reaction Shutters_click times 4");
  EXPECT_NEAR(knob->LocalPosition().y, 0.5f, 1e-4) << "down again from the top";
}

// After four entries that are not the code the lamps go out and the fifth lights the first again.
TEST_F(SwitcherTest, AWrongCodeStartsTheEntryOverWithTheDialWhereItStands) {
  OpenBoard("symbol_dial");
  WALK(R"(tap Submit
          until free
          tap Submit
          until free
          tap Submit
          until free
          expect active Lamps/Lamp3
          tap Submit
          until reaction SymbolDial_wrong
          until free
          expect not active Lamps/Lamp1
          tap Dial
          until free
          tap Submit
          until free
          expect active Lamps/Lamp1
          expect not active Lamps/Lamp2)");
  EXPECT_NEAR(player.Require("SymbolDial/Dial")->LocalAngle(), 60, 0.01);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
