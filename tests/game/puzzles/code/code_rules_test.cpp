// The rules of the code and sequence puzzles, without a World.
#include <gtest/gtest.h>

#include "game/puzzles/code/amount_rules.h"
#include "game/puzzles/code/count_rules.h"
#include "game/puzzles/code/joystick_rules.h"
#include "game/puzzles/code/number_rules.h"
#include "game/puzzles/code/position_rules.h"
#include "game/puzzles/code/sequence_rules.h"
#include "game/puzzles/code/toggle_rules.h"
#include "game/puzzles/code/value_wheel.h"

namespace tests {
namespace {

using namespace game::kit;

TEST(ValueWheelTest, TurnsOnPastEitherEndToTheOther) {
  struct Case {
    int value, count, step, turned;
  };
  // The steps of 5 and -4 are longer than one round, so a single correction by count is not
  // enough: 1 + 5 = 6 comes to 0 on a wheel of 3. For 0 - 4 the remainder in C++ is -1, which has
  // to be brought up to 2.
  for (const Case& c : {Case{9, 10, 1, 0}, Case{0, 10, -1, 9}, Case{2, 3, 1, 0}, Case{1, 3, 5, 0},
                        Case{0, 3, -4, 2}, Case{4, 5, 0, 4}}) {
    ValueWheel wheel{.value = c.value, .count = c.count};
    wheel.Turn(c.step);
    EXPECT_EQ(wheel.value, c.turned) << c.value << " of " << c.count << " by " << c.step;
  }
}

TEST(ValueWheelTest, AReadingLosesItsLeadingZerosAndNeverOverflows) {
  // Each wheel adds its whole value as text, so a wheel at 12 gives two characters and the zero in
  // front stays. Only ReadingNumber drops leading zeros.
  EXPECT_EQ(Reading({0, 1, 12}), "0112");
  EXPECT_EQ(ReadingNumber({0, 1, 2}), 12);
  EXPECT_EQ(ReadingNumber({0, 0}), 0);
  // This is the largest 32-bit int; the next line is one more and gives no number instead of a
  // wrapped one.
  EXPECT_EQ(ReadingNumber({2, 1, 4, 7, 4, 8, 3, 6, 4, 7}), 2147483647);
  EXPECT_EQ(ReadingNumber({2, 1, 4, 7, 4, 8, 3, 6, 4, 8}), std::nullopt);
  EXPECT_EQ(ReadingNumber({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}), std::nullopt);
  // No wheels means no number, which callers must keep apart from the 0 that two wheels at 0 give.
  EXPECT_EQ(ReadingNumber({}), std::nullopt);
}

TEST(StateWheelsTest, OnlyATurnThatLeavesItsWheelRightCanSolve) {
  // Each wheel is a value and a count. The second starts at its correct 1, so the first alone
  // decides: 0 to 1 is wrong, 1 to 2 solves.
  StateWheels rules{.wheels = {{0, 3}, {1, 3}}, .correct = {2, 1}};
  EXPECT_FALSE(rules.Turn(0));
  EXPECT_TRUE(rules.Turn(0));
  EXPECT_TRUE(rules.AllRight());
  EXPECT_FALSE(rules.Turn(0));  // wraps to 0
  EXPECT_EQ(rules.wheels[0].value, 0);
  // An index with no wheel behind it is refused and reported like a turn that solves nothing.
  EXPECT_FALSE(rules.Turn(5));
}

TEST(CombinationRulesTest, AMatchIsLeftByTheNextTurn) {
  CombinationRules rules{.combinations = {"12", "12", "130"}};
  // Check remembers the match it last found. A reading that matches nothing gives -1, and since
  // none was held before, the next match has nothing to leave.
  EXPECT_EQ(rules.Check("02").found, -1);
  const CombinationRules::Change found = rules.Check("12");
  EXPECT_EQ(found.found, 0);  // the first of the two
  EXPECT_EQ(found.left, -1);
  const CombinationRules::Change left = rules.Check("130");  // a wheel of 13 and one of 0
  EXPECT_EQ(left.left, 0);
  EXPECT_EQ(left.found, 2);
}

TEST(LightChainTest, ATurnPutsOutTheChainFromItAndRelightsItAsFarAsItIsRight) {
  // Each mirror holds its wheel, its correct value and whether it is lit. A mirror lights when
  // those before it are right, whether or not it is right itself, and Turn returns the mirrors lit
  // from the turned one on.
  LightChain chain{.mirrors = {{{0, 2}, 1, true}, {{1, 2}, 1, false}, {{0, 2}, 1, false}}};
  EXPECT_EQ(chain.Turn(0), (List<int>{0, 1, 2}));  // the second is right; the third not yet
  EXPECT_EQ(chain.Turn(2), (List<int>{2}));
  EXPECT_TRUE(chain.IsSolved());
  // The second mirror goes from 1 to 0 but stays lit, since its own light depends on the first.
  // Being wrong, it stops the chain there, so the returned list holds it alone.
  EXPECT_EQ(chain.Turn(1), (List<int>{1}));  // wrong now: the third stays dark
  EXPECT_FALSE(chain.mirrors[2].lit);
  EXPECT_EQ(chain.Turn(0), (List<int>{0}));  // the first always lights
  LightChain one{.mirrors = {{{0, 2}, 1, true}}};
  EXPECT_EQ(one.Turn(0), (List<int>{0}));
  EXPECT_TRUE(one.IsSolved());
}

TEST(DialRulesTest, EachSolutionIsHitOnceWhicheverWayTheDialsTurn) {
  // The 9 is the highest digit of a dial, so each has ten positions. The dials are read together
  // as one number, and a solution is reported by its index.
  DialRules rules(9, {0, 0}, {12, 30});
  // There are two dials, so 2 and -1 name none and the turn is refused.
  EXPECT_FALSE(rules.Turn(2, 1));
  EXPECT_FALSE(rules.Turn(-1, 1));
  rules.Turn(0, 1);
  rules.Turn(1, 2);
  EXPECT_EQ(rules.Check(), (List<int>{0}));
  EXPECT_TRUE(rules.Check().empty());  // the same reading again
  rules.Turn(0, 2);
  rules.Turn(1, -3);  // past 0 to 9
  EXPECT_EQ(rules.dials, (List<int>{3, 9}));
  // 9 turns on to 0, which makes the reading 30. The first solution counts as hit although the
  // dials have left 12, so AllSolved needs both hits but not both at one time.
  rules.Turn(1, 1);
  EXPECT_EQ(rules.Check(), (List<int>{1}));
  EXPECT_TRUE(rules.AllSolved());
}

TEST(DialRulesTest, AReadingBeyond32BitsMatchesNothing) {
  // Eleven dials of 9 read 99999999999; its low 32 bits are 1215752191.
  DialRules rules(9, List<int>(11, 9), {1215752191, 2147483647});
  EXPECT_TRUE(rules.Check().empty());
  DialRules leading(9, {0, 0, 7}, {7});
  EXPECT_EQ(leading.Check(), (List<int>{0}));
}

constexpr int A = 0, B = 1, C = 2, Decoy = 9;

// Each entry pairs an object with the places, counted from 0, at which it is right. Decoy is a
// decoy in each of these sequences, even when a test also gives it an entry.
SequenceRules Sequence(CheckSequence check, bool repeating, List<SequenceRules::Entry> entries) {
  return SequenceRules{
      .sequence = std::move(entries), .decoys = {Decoy}, .repeating = repeating, .check = check};
}

TEST(SequenceRulesTest, ARepeatedObjectIsRightAtEachOfItsPlacesAndWrongElsewhere) {
  SequenceRules rules = Sequence(CheckSequence::OnCLICK, true, {{A, {0, 2}}, {B, {1}}});
  EXPECT_EQ(rules.Press(A).correctClick, 0);
  EXPECT_FALSE(rules.Press(B).finished);
  const SequenceTap last = rules.Press(A);
  EXPECT_TRUE(last.finished);
  // This is the third tap, at place 2, yet correctClick is 0 as it was for the first: it tells
  // which object was tapped, not at which place.
  EXPECT_EQ(last.correctClick, 0);

  rules = Sequence(CheckSequence::OnCLICK, true, {{A, {0, 2}}, {B, {1}}});
  rules.Press(A);
  // A is right at places 0 and 2, but the second tap is at place 1, where B belongs. With OnCLICK
  // a wrong tap empties the entry and the count at once.
  const SequenceTap twice = rules.Press(A);
  EXPECT_TRUE(twice.wrong);
  EXPECT_TRUE(rules.clicked.empty());
  EXPECT_EQ(rules.clickCount, 0);
}

TEST(SequenceRulesTest, ADecoyIsWrongEvenWhenItIsInTheSequence) {
  SequenceRules rules = Sequence(CheckSequence::OnCLICK, false, {{A, {0}}, {Decoy, {1}}});
  rules.Press(A);
  // The tap comes at place 1, the very place the entry gives to Decoy, so being a decoy outweighs
  // being in order.
  EXPECT_TRUE(rules.Press(Decoy).wrong);
  EXPECT_TRUE(rules.clicked.empty());
  // Neither in the sequence nor a decoy: nothing at all.
  const SequenceTap stranger = rules.Press(C);
  EXPECT_FALSE(stranger.counted || stranger.wrong);
}

TEST(SequenceRulesTest, WithoutRepeatsASecondTapOnAnObjectCountsForNothing) {
  SequenceRules rules = Sequence(CheckSequence::OnCLICK, false, {{A, {0}}, {B, {1}}, {C, {2}}});
  rules.Press(A);
  const SequenceTap again = rules.Press(A);
  EXPECT_FALSE(again.counted || again.wrong || again.correctClick >= 0);
  EXPECT_EQ(rules.clickCount, 1);
  rules.Press(B);
  EXPECT_TRUE(rules.Press(C).finished);

  rules = Sequence(CheckSequence::OnEND, false, {{A, {0}}, {B, {1}}, {C, {2}}});
  rules.Press(A);
  const SequenceTap whole = rules.Press(A);
  // In OnEND mode the repeated tap is left out of the entry too, but unlike OnCLICK it still
  // reports which object it was.
  EXPECT_FALSE(whole.counted);
  EXPECT_EQ(whole.correctClick, 0);  // its own event still plays
}

TEST(SequenceRulesTest, AWholeEntryIsJudgedOnlyWhenItIsAsLongAsTheSequence) {
  SequenceRules rules = Sequence(CheckSequence::OnEND, false, {{A, {0}}, {B, {1}}, {C, {2}}});
  // B belongs at place 1 and is tapped first, but nothing is judged before the third tap.
  EXPECT_FALSE(rules.Press(B).wrong);
  rules.Press(A);
  const SequenceTap full = rules.Press(C);
  EXPECT_TRUE(full.wrong && full.clearLater);
  // The wrong entry is still held after its verdict. clearLater leaves it to the caller to call
  // Clear, and until then no new entry can begin.
  EXPECT_EQ(rules.clicked.Count(), 3);
  // Before the entry is cleared, another tap is not taken in and the same entry is wrong again.
  EXPECT_TRUE(rules.Press(A).wrong);
  rules.Clear();
  rules.Press(A);
  rules.Press(B);
  EXPECT_TRUE(rules.Press(C).finished);

  // The length to reach is the number of places, not of entries: two entries fill three places
  // here, so A, B, A is judged at the third tap.
  rules = Sequence(CheckSequence::OnEND, true, {{A, {0, 2}}, {B, {1}}});
  rules.Press(A);
  rules.Press(B);
  EXPECT_TRUE(rules.Press(A).finished);
}

TEST(SimpleSequenceRulesTest, AResetExpectsTheFirstObjectAgain) {
  SimpleSequenceRules rules({A, B, C});
  rules.Press(A);
  rules.Press(B);
  rules.Reset();
  EXPECT_EQ(rules.correctObject, A);
  EXPECT_FALSE(rules.Press(A).wrong);
  EXPECT_FALSE(rules.Press(B).wrong);
  EXPECT_TRUE(rules.Press(C).finished);
}

TEST(SimpleSequenceRulesTest, AfterAWrongTapTheEntryKeepsItsObjectsUntilReset) {
  SimpleSequenceRules rules({A, B, C});
  rules.Press(A);
  EXPECT_TRUE(rules.Press(C).wrong);
  // The wrong tap sets the expected object back to A but leaves A in the entry. That is why
  // tapping A now counts as repeated, and why Reset must come before a new attempt.
  EXPECT_EQ(rules.correctObject, A);
  EXPECT_TRUE(rules.Press(A).repeated);
  rules.Reset();
  EXPECT_TRUE(rules.Press(A).added);
}

TEST(SimpleSequenceRulesTest, AWholeEntryIsClearedAtOnceWhenWrong) {
  SimpleSequenceRules rules({A, B});
  rules.check = CheckSequence::OnEND;
  rules.Press(B);
  EXPECT_TRUE(rules.Press(A).wrong);
  // Here the rules empty the entry themselves, so the next tap starts a new one with no Reset
  // between.
  EXPECT_TRUE(rules.clicked.empty());
  rules.Press(A);
  EXPECT_TRUE(rules.Press(B).finished);
}

TEST(ConnectionRulesTest, AWrongOrderIsKnownOnlyAtTheLastPoint) {
  ConnectionRules rules(3);
  // The first point has no point before it to draw a line from, hence -1. Later taps give the
  // point tapped before them.
  EXPECT_EQ(rules.Press(0).lineFrom, -1);
  const ConnectionRules::Tap second = rules.Press(2);
  EXPECT_TRUE(second.accepted && !second.last);
  EXPECT_EQ(second.lineFrom, 0);
  // The point tapped last, one already lit and none at all are not taken in.
  EXPECT_FALSE(rules.Press(2).accepted);
  EXPECT_FALSE(rules.Press(0).accepted);
  EXPECT_FALSE(rules.Press(-1).accepted);
  EXPECT_TRUE(rules.Press(1).last);
  // 0, 2, 1 lights all three points but in the wrong order. canWin keeps that verdict until Reset,
  // so it has to be read together with last.
  EXPECT_FALSE(rules.canWin);

  rules.Reset();
  for (const int point : {0, 1, 2}) rules.Press(point);
  EXPECT_TRUE(rules.canWin);
}

TEST(TapOrderRulesTest, AStartAgainGoesBackNoFurtherThanTheLock) {
  TapOrderRules rules(5, 2);
  for (const int member : {0, 1, 2}) rules.Tap(member);
  rules.Tap(4);  // the fourth tap, wrong
  // Reset returns the first member it put out. currentTap is the index of the last tap and not a
  // count, so 1 means that two taps are kept.
  EXPECT_EQ(rules.Reset(), 2);
  EXPECT_EQ(rules.currentTap, 1);
  EXPECT_EQ(rules.active, (List<bool>{true, true, false, false, false}));
  rules.Tap(2);
  EXPECT_TRUE(rules.IsRight(2));

  TapOrderRules early(5, 2);
  early.Tap(0);
  early.Tap(3);  // the second tap, wrong
  // The attempt went wrong at its second tap, before it had passed the two locked ones, so nothing
  // is kept and currentTap goes back to -1.
  EXPECT_EQ(early.Reset(), 0);
  EXPECT_EQ(early.currentTap, -1);
  EXPECT_EQ(early.active, (List<bool>(5, false)));
  // A tap on no member counts, and is never right.
  early.Tap(-1);
  EXPECT_FALSE(early.IsRight(-1));
}

TEST(TapRunRulesTest, AWrongAttemptStartsAgainAtItsResetOnthTapAtTheEarliest) {
  using Result = TapRunRules::Result;
  // The first number is the length of the run, the second the tap from which a wrong attempt may
  // be reset. With 0 the first wrong tap resets.
  TapRunRules atOnce(3, 0);
  EXPECT_EQ(atOnce.Tap(1), Result::Reset);
  EXPECT_EQ(atOnce.count, 0);

  TapRunRules third(4, 3);
  EXPECT_EQ(third.Tap(1), Result::Taken);
  EXPECT_EQ(third.Tap(0), Result::Taken);
  // The third tap is member 2, right for its place. The attempt is reset all the same, because the
  // mistake of the first tap is remembered until the third.
  EXPECT_EQ(third.Tap(2), Result::Reset);

  TapRunRules late(4, 2);
  EXPECT_EQ(late.Tap(0), Result::Taken);
  EXPECT_EQ(late.Tap(1), Result::Taken);
  EXPECT_EQ(late.Tap(3), Result::Reset);  // the first wrong tap, past the second

  // A run of 3 ends before a fifth tap could come, so a wrong one stays full and ignores further
  // taps until Reset is called from outside.
  TapRunRules never(3, 5);
  for (const int member : {2, 1, 0}) EXPECT_EQ(never.Tap(member), Result::Taken);
  EXPECT_EQ(never.Tap(0), Result::Ignored);
  never.Reset();
  never.Tap(0);
  never.Tap(1);
  EXPECT_EQ(never.Tap(2), Result::Finished);
}

TEST(ToggleRulesTest, AFlipCountsEverySwitchItFlipsAndAResetCountsAgain) {
  // Three in a row, the middle the neighbour of both ends.
  ToggleRules rules{.switches = {{false, true, {1}}, {false, false, {0, 2}}, {false, true, {1}}}};
  rules.Recount();
  EXPECT_EQ(rules.correct, 1);
  rules.Flip(1);
  EXPECT_EQ(rules.correct, 2);  // both ends right, the middle wrong
  EXPECT_FALSE(rules.IsSolved());
  rules.Flip(0);
  rules.Flip(2);  // each end off again, and the middle twice more
  EXPECT_EQ(rules.correct, 0);
  rules.Reset({true, false, true});
  EXPECT_EQ(rules.correct, 3);
  EXPECT_TRUE(rules.IsSolved());
  // Something that is no switch is passed over.
  ToggleRules loose{.switches = {{false, true, {-1, 5}}}};
  loose.Flip(0);
  EXPECT_EQ(loose.correct, 1);
}

TEST(JoystickRulesTest, OnlyTheLitMarksAreJudgedAndARepeatCountsOnce) {
  using Mark = JoystickRules::Mark;
  // A mark is an object and a side. Both orders below win, so the two marks of one object may be
  // pressed either way round, but the objects come one after the other.
  const List<Mark> code = {{0, 2}, {0, 0}, {1, 3}, {1, 1}};  // up left, down right
  for (const List<int>& sides : {List<int>{2, 0, 3, 1}, List<int>{0, 2, 1, 3}}) {
    JoystickRules rules(2, code);
    JoystickRules::Tap tap;
    for (const int side : sides) tap = rules.Press(side);
    EXPECT_TRUE(tap.checked && tap.won);
  }
  JoystickRules rules(2, code);
  EXPECT_TRUE(rules.Press(2).taken);
  EXPECT_FALSE(rules.Press(2).taken);
  rules.Press(3);
  // The repeated 2 did not use up a press: 2 and 3 are the two marks of object 0, and this press
  // is the first on object 1.
  EXPECT_EQ(rules.Press(2).object, 1);
  const JoystickRules::Tap wrong = rules.Press(0);
  EXPECT_TRUE(wrong.checked && !wrong.won);
  EXPECT_FALSE(rules.IsLit({0, 2}));
  // Nothing is taken past the last object until the wrong code has gone out.
  EXPECT_FALSE(rules.Press(1).taken);
  rules.Restart();
  EXPECT_EQ(rules.Press(1).object, 0);
}

TEST(ClimbRulesTest, AClimberDropsAfterItsTopSegmentAndMaySolveByTheDrop) {
  ClimbRules rules{
      .climbers = {{.segments = 3, .finalSegment = 0}, {.segments = 3, .finalSegment = 1}}};
  EXPECT_FALSE(rules.IsSolved());
  rules.Tap(1);
  EXPECT_TRUE(rules.IsSolved());
  for (const int segment : {1, 2, 3}) {
    EXPECT_FALSE(rules.Tap(0));
    EXPECT_EQ(rules.climbers[0].currSegment, segment);
  }
  EXPECT_FALSE(rules.IsSolved());
  // Tap returns true only for the drop. The fourth tap takes the climber from 3 back to 0, its
  // final segment, so the drop itself solves.
  EXPECT_TRUE(rules.Tap(0));
  EXPECT_TRUE(rules.IsSolved());
}

TEST(TrackRulesTest, StopsAtEitherEnd) {
  TrackRules rules{.places = 3, .current = 0, .correct = 2};
  EXPECT_FALSE(rules.Step(-1));
  EXPECT_TRUE(rules.Step(1));
  EXPECT_FALSE(rules.IsRight());
  EXPECT_TRUE(rules.Step(1));
  // A refused step leaves the place as it was: a track does not wrap as a ValueWheel does, so it
  // is still right at 2.
  EXPECT_FALSE(rules.Step(1));
  EXPECT_TRUE(rules.IsRight());
}

TEST(ClickCountRulesTest, WithoutStartingAgainTheTotalJudgesOnceAndOnlyTheSubmitIsLeft) {
  using Result = ClickCountRules::Result;
  // A button is its wanted count and its current one. The wanted counts add up to 3 while the
  // total judges at 2, so that verdict can only be wrong.
  ClickCountRules rules{.buttons = {{2, 0}, {1, 0}}, .resetAfter = 2};
  rules.Tap(0);
  EXPECT_EQ(rules.Tap(0), Result::Counted);  // judged, wrong, and kept
  EXPECT_EQ(rules.Tap(1), Result::Counted);  // the total is past it for good
  EXPECT_TRUE(rules.Submit());

  ClickCountRules again{.buttons = {{2, 0}, {1, 0}}, .resetAfter = 2, .resetOnWrong = true};
  again.Tap(1);
  EXPECT_EQ(again.Tap(1), Result::Reset);
  EXPECT_EQ(again.total, 0);
  again.Tap(0);
  EXPECT_FALSE(again.Submit());
  // A wrong submit clears the counts of the buttons but not the total, so from here on the total
  // is no longer their sum.
  EXPECT_EQ(again.buttons[0].current, 0);
  EXPECT_EQ(again.total, 1);  // a submit keeps the total
}

TEST(LampWordRulesTest, AWordIsTakenWhenExactlyItsLampsAreLit) {
  LampWordRules rules{.lit = List<bool>(4, false), .words = {{0, 1}, {3}}};
  rules.Toggle(0);
  rules.Toggle(1);
  rules.Toggle(2);
  // Lamp 2 is lit besides the 0 and 1 of the first word. One lamp too many fails just as a missing
  // one would.
  EXPECT_FALSE(rules.Judge());
  rules.Toggle(2);
  EXPECT_TRUE(rules.Judge());
  EXPECT_EQ(rules.word, 1);
  // Judge moves on to the next word but leaves its lamps lit. Without PutOut, 0 and 1 would still
  // burn and lamp 3 alone could not match.
  rules.PutOut();
  rules.Toggle(3);
  EXPECT_TRUE(rules.Judge());
  EXPECT_TRUE(rules.IsLastWord());
}

TEST(SelectRulesTest, AWrongButtonDoesNotSpoilTheButtonsAndAResetPutsOutOnlyWhatTheyFlip) {
  // A button is its state, the state wanted and the objects it flips. Button 2 is not wanted, yet
  // selecting it does not keep the buttons from being solved.
  SelectRules rules{.buttons = {{false, true, {0}}, {false, true, {1}}, {false, false, {0, 1}}},
                    .objects = {false, false, true}};
  rules.Toggle(2);
  rules.Toggle(0);
  EXPECT_FALSE(rules.IsSolved());
  rules.Toggle(1);
  EXPECT_TRUE(rules.IsSolved());
  rules.byObjects = true;
  rules.wanted = {{0, true}, {1, true}};
  EXPECT_FALSE(rules.IsSolved());  // flipped twice each
  rules.Toggle(2);
  EXPECT_TRUE(rules.IsSolved());
  rules.Reset();
  // Object 2 is in no button's list, so Reset leaves it on, while objects 0 and 1 go out.
  EXPECT_EQ(rules.objects, (List<bool>{false, false, true}));
  EXPECT_FALSE(rules.buttons[0].selected);
}

TEST(DigitsTest, ACodeIsPaddedWithZerosOrWrittenWithBlanksAfterIt) {
  EXPECT_EQ(PaddedDigits(42, 3), (List<int>{0, 4, 2}));
  // A code too long for its places loses digits at opposite ends: padding keeps the last three of
  // 1234, writing keeps the first three.
  EXPECT_EQ(PaddedDigits(1234, 3), (List<int>{2, 3, 4}));
  EXPECT_EQ(WrittenDigits(42, 3), (List<int>{4, 2, -1}));
  EXPECT_EQ(WrittenDigits(0, 2), (List<int>{0, -1}));
  EXPECT_EQ(WrittenDigits(1234, 3), (List<int>{1, 2, 3}));
  // A negative code has no digits to write, so all its places are blank, while 0 is written as one
  // digit.
  EXPECT_EQ(WrittenDigits(-5, 2), (List<int>{-1, -1}));
}

TEST(PasswordRulesTest, EachCodeIsFoundOnceInAnyOrderAndTheLastSolves) {
  using Verdict = PasswordRules::Verdict;
  PasswordRules rules{.codes = {12, 34}, .shown = {-1, -1}, .start = {-1, -1}};
  // StartAgain brings the row back to its start but keeps which codes were found, so the second 34
  // is wrong. A half-filled row judged with true is incomplete, not wrong.
  const auto enter = [&rules](int first, int second) {
    rules.Write(first);
    EXPECT_EQ(rules.Judge(true), Verdict::Incomplete);
    rules.Write(second);
    const Verdict verdict = rules.Judge(true);
    rules.StartAgain();
    return verdict;
  };
  EXPECT_EQ(enter(3, 4), Verdict::Found);
  EXPECT_EQ(enter(3, 4), Verdict::Wrong);
  EXPECT_EQ(enter(2, 1), Verdict::Wrong);
  EXPECT_EQ(enter(1, 2), Verdict::Solved);
  // The row has two places, so the third digit finds no blank one and Write refuses it.
  EXPECT_FALSE(rules.Write(1) && rules.Write(2) && rules.Write(3));
}

TEST(PasswordRulesTest, AShortCodeNeedsItsPlacesAfterItBlank) {
  using Verdict = PasswordRules::Verdict;
  PasswordRules rules{.codes = {305}, .shown = {-1, -1, -1, 7}, .start = {-1, -1, -1, 7}};
  for (const int digit : {3, 0, 5}) rules.Write(digit);
  EXPECT_EQ(rules.Judge(false), Verdict::Wrong);  // the fourth place still shows its 7
  rules.start = {-1, -1, -1, -1};
  rules.StartAgain();
  for (const int digit : {3, 0, 5}) rules.Write(digit);
  // The code 305 over four places is 3, 0, 5 and a blank. Judging with false lets a row that still
  // has a blank be compared.
  EXPECT_EQ(rules.Judge(false), Verdict::Solved);
}

TEST(BoxNumberRulesTest, TheRowShiftsWithinItsNumberOfBoxes) {
  BoxNumberRules rules{.row = {0, 1, 2}, .increaseAmount = 1, .decreaseAmount = 2};
  EXPECT_TRUE(rules.Increase());
  EXPECT_EQ(rules.row, (List<int>{1, 2, 3}));
  EXPECT_TRUE(rules.Increase());
  EXPECT_EQ(rules.row, (List<int>{2, 3, 4}));
  EXPECT_FALSE(rules.Increase());  // 2 + 1 is not below 3
  EXPECT_TRUE(rules.Decrease());
  EXPECT_TRUE(rules.Decrease());
  // The first digit of three boxes stays between -2 and 2. Each step of 2 is checked before it is
  // made: 2 to 0 to -2, while -4 would be out of range.
  EXPECT_EQ(rules.row, (List<int>{-2, -1, 0}));
  EXPECT_FALSE(rules.Decrease());
}

TEST(BoxNumberRulesTest, DropsFillTheColumnFromTheBottomAndOnlyTheRightOneSolves) {
  BoxNumberRules rules{.row = {0, 1, 2},
                       .column = {-1, -1, 9},
                       .rowStart = {0, 1, 2},
                       .columnStart = {-1, -1, 9},
                       .increaseAmount = 1,
                       .decreaseAmount = 1,
                       .dropFrom = 1,
                       .combination = 12};
  EXPECT_EQ(rules.Drop(), 1);
  EXPECT_EQ(rules.column, (List<int>{1, -1, -1}));  // it fell past the top box's 9
  EXPECT_EQ(rules.Drop(), 1);
  rules.Increase();
  EXPECT_EQ(rules.Drop(), 2);
  EXPECT_TRUE(rules.IsFull());
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_EQ(rules.Drop(), std::nullopt);  // until the reset
  rules.Reset();
  EXPECT_EQ(rules.column, (List<int>{-1, -1, 9}));
  EXPECT_EQ(rules.row, (List<int>{0, 1, 2}));
  // Shifting to -1, 0, 1 puts 0 in the middle, and two shifts up bring 1 and then 2 there. The
  // column fills as 0, 1, 2, which is 12 padded to three places.
  rules.Decrease();
  EXPECT_EQ(rules.Drop(), 0);
  rules.Increase();
  EXPECT_EQ(rules.Drop(), 1);
  EXPECT_FALSE(rules.IsSolved());
  rules.Increase();
  EXPECT_EQ(rules.Drop(), 2);
  EXPECT_TRUE(rules.IsSolved());  // 12 over three boxes, with its leading zero
}

TEST(BoxNumberRulesTest, ADigitOutsideTheRowsCountDoesNotFall) {
  // A row of two boxes lets only the digits 0 and 1 fall. The 3 is refused for its value, and a
  // dropFrom of 2 because the row has no such box.
  BoxNumberRules rules{.row = {1, 3}, .column = {-1}, .dropFrom = 1};
  EXPECT_EQ(rules.Drop(), std::nullopt);
  rules.dropFrom = 2;
  EXPECT_EQ(rules.Drop(), std::nullopt);
  rules.dropFrom = 0;
  EXPECT_EQ(rules.Drop(), 1);
}

TEST(PairSumRulesTest, EveryPairMustAddUpAndATakenNumberCountsOnce) {
  PairSumRules rules({1, 2, 3, 4}, 2, 5);
  // Take is given the index of a number, not the number: 0 and 3 are 1 and 4, which make 5. The
  // last one taken, 2, completes pair 1 and returns its index.
  for (const int number : {0, 3, 1}) rules.Take(number);
  EXPECT_EQ(rules.Take(1), std::nullopt);
  EXPECT_FALSE(rules.AllMade());
  EXPECT_EQ(rules.Take(2), 1);
  EXPECT_TRUE(rules.AllMade());
  EXPECT_TRUE(rules.IsSolved());

  rules.StartAgain();
  for (const int number : {0, 1, 2, 3}) rules.Take(number);
  // 3 and 7 add up to 10, as two fives would, so each sum has to be checked on its own.
  EXPECT_EQ(rules.results, (List<float>{3, 7}));
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_EQ(rules.Take(0), std::nullopt);

  // Cut to whole numbers both sums would be the wanted 4, so they have to be compared with their
  // fractions.
  PairSumRules halves({2, 2.5f, 2.5f, 2}, 2, 4);
  for (const int number : {0, 1, 2, 3}) halves.Take(number);
  EXPECT_FALSE(halves.IsSolved());  // 4.5 and 4.5
}

TEST(PourRulesTest, APourTakesWhatTheTargetCanHoldAndTheGoalsJudgeTheBars) {
  // A bar is what it can hold, what is in it and what it starts with. A goal is a bar and the
  // amount wanted in it.
  PourRules rules{.bars = {{8, 8, 8}, {5, 0, 0}, {3, 0, 0}}, .goals = {{0, 4}, {1, 4}}};
  EXPECT_EQ(rules.Pour(0, 1), 5);
  EXPECT_EQ(rules.Pour(1, 2), 3);
  EXPECT_EQ(rules.bars[0].current, 3);
  EXPECT_EQ(rules.bars[1].current, 2);
  EXPECT_EQ(rules.Pour(0, 2), std::nullopt);  // full
  EXPECT_EQ(rules.Pour(0, 3), std::nullopt);
  // The bars go from 3, 2, 3 to 6, 2, 0, then 6, 0, 2, then 1, 5, 2 and then 1, 4, 3. One goal is
  // met there, and the pour after it gives 4, 4, 0.
  for (const auto& [from, to] : {std::pair{2, 0}, {1, 2}, {0, 1}, {1, 2}}) rules.Pour(from, to);
  EXPECT_FALSE(rules.IsSolved());
  rules.Pour(2, 0);
  EXPECT_TRUE(rules.IsSolved());
  // An empty source still gives an amount, 0, while a full or missing target gives none, so
  // callers must not treat the two alike.
  EXPECT_EQ(rules.Pour(2, 1), 0);  // from an empty bar
  rules.Restart();
  EXPECT_EQ(rules.bars[0].current, 8);
  EXPECT_EQ(rules.bars[2].current, 0);
}

}  // namespace
}  // namespace tests
