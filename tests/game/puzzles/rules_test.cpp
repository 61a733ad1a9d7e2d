// The rules of the puzzle families, played as data: no World, no scene.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/level_puzzles/world_d/memory.h"
#include "game/puzzles/drag/placement_rules.h"
#include "game/puzzles/drag/target_rules.h"
#include "game/puzzles/rotate/rotation_rules.h"
#include "game/puzzles/slide/slide_rules.h"
#include "game/puzzles/swap/swap_rules.h"
#include "game/puzzles/tokens/token_slide_rules.h"

namespace tests {
namespace {

using engine::List;
using game::rules::OrientationStagesRules;
using game::rules::PlacementRules;
using game::rules::SlideRules;
using game::rules::SwapRules;
using game::rules::TargetRules;
using game::rules::TokenSlideRules;
using game::rules::Turn;
using game::rules::TurnSequenceRules;

// Three pieces in the wrong slots: piece 0 stands in 1, 1 in 2, and 2 in 0.
SwapRules ThreeInACircle() { return SwapRules({1, 2, 0}, SwapRules::OwnSlots({0, 1, 2})); }

TEST(SwapRulesTest, IsSolvedOnlyWhenTheLastPieceIsInPlace) {
  SwapRules rules = ThreeInACircle();
  EXPECT_FALSE(rules.IsSolved());
  ASSERT_TRUE(rules.Swap(0, 2));  // piece 0 to slot 0, piece 2 to slot 1
  EXPECT_TRUE(rules.IsInPlace(0));
  EXPECT_FALSE(rules.IsInPlace(2));
  EXPECT_FALSE(rules.IsSolved()) << "one good move is not a win";
  ASSERT_TRUE(rules.Swap(1, 2));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.PieceIn(2), 2);
}

// The toy car's board: part i starts in slot i and belongs in home[i]. Its steps tap these pairs.
TEST(SwapRulesTest, TheToyCarIsSolvedByItsThreeSwapsAndNotByTwo) {
  SwapRules rules({0, 1, 2, 3, 4}, SwapRules::OwnSlots({3, 0, 4, 1, 2}));
  for (const auto& [first, second] : {std::pair{0, 1}, {0, 3}}) rules.Swap(first, second);
  EXPECT_FALSE(rules.IsSolved());
  rules.Swap(2, 4);
  EXPECT_TRUE(rules.IsSolved());
}

TEST(SwapRulesTest, AStepOfSeveralSlotsMovesTheirPiecesAllAtOnce) {
  // Four pieces, each at home; a ring of slots 1, 2 and 3, and a pair of slots 0 and 1.
  SwapRules rules({0, 1, 2, 3}, SwapRules::OwnSlots({0, 1, 2, 3}));
  EXPECT_EQ(rules.Move({{1, 2}, {2, 3}, {3, 1}}), (List<int>{1, 2, 3}));
  EXPECT_EQ(rules.PieceIn(1), 3);
  EXPECT_EQ(rules.PieceIn(2), 1);
  EXPECT_EQ(rules.PieceIn(3), 2);
  rules.Move({{0, 1}, {1, 0}});
  EXPECT_EQ(rules.PieceIn(0), 3);
  EXPECT_EQ(rules.PieceIn(1), 0);
  // A step from a slot with no piece, and a second step from one slot, move nothing.
  SwapRules gap({0}, SwapRules::OwnSlots({1}));
  EXPECT_EQ(gap.Move({{1, 0}, {0, 1}, {0, 2}}), (List<int>{-1, 0, -1}));
  EXPECT_TRUE(gap.IsSolved());
}

TEST(SwapRulesTest, ASquareIsMagicWhenItsRowsAndColumnsAddUpWhateverItsDiagonals) {
  using game::rules::RowsAndColumnsAddUpTo;
  EXPECT_TRUE(RowsAndColumnsAddUpTo({2, 7, 6, 9, 5, 1, 4, 3, 8}, 3, 15));
  // Rows and columns of 15, with diagonals of 9 and 21.
  EXPECT_TRUE(RowsAndColumnsAddUpTo({1, 5, 9, 6, 7, 2, 8, 3, 4}, 3, 15));
  EXPECT_FALSE(RowsAndColumnsAddUpTo({8, 7, 6, 9, 5, 1, 4, 3, 2}, 3, 15)) << "rows of 21, 15, 9";
  EXPECT_FALSE(RowsAndColumnsAddUpTo({2, 7, 6, 9, 5, 1, 8, 3, 4}, 3, 15))
      << "rows of 15, columns of 19, 15 and 11";
  EXPECT_FALSE(RowsAndColumnsAddUpTo({5, 5, 5, 5, 5, 5, 5, 5, 0}, 3, 15))
      << "an empty slot counts 0";
}

TEST(SwapRulesTest, APieceCannotSwapWithItselfOrWithNoPiece) {
  SwapRules rules = ThreeInACircle();
  for (const auto& [first, second] : {std::pair{1, 1}, {0, 3}, {-1, 0}}) {
    EXPECT_FALSE(rules.Swap(first, second)) << first << " " << second;
  }
  EXPECT_EQ(rules.SlotOf(0), 1);
  EXPECT_EQ(rules.SlotOf(1), 2);
}

TEST(SwapRulesTest, PiecesOfOneKindAreInterchangeable) {
  // Two red pieces and a blue one; the slots want blue, red, red.
  constexpr int kRed = 1, kBlue = 2;
  SwapRules rules({0, 1, 2}, SwapRules::SlotsOfKind({kRed, kRed, kBlue}, {kBlue, kRed, kRed}));
  EXPECT_FALSE(rules.IsSolved());
  rules.Swap(0, 2);
  EXPECT_TRUE(rules.IsSolved()) << "the reds stand in each other's slots";
  rules.Swap(1, 2);
  EXPECT_FALSE(rules.IsSolved()) << "a red where the blue belongs";
}

TEST(SwapRulesTest, APieceMayAcceptSeveralSlotsAndSlotsMayBeShared) {
  // Two zones that share slot 1.
  SwapRules rules({2, 1, 0}, {{0, 1}, {1, 2}, {1, 2}});
  EXPECT_FALSE(rules.IsSolved());
  rules.Swap(0, 2);
  EXPECT_TRUE(rules.IsSolved());
}

TEST(SwapRulesTest, EveryPieceNeedsItsSlots) {
  EXPECT_THROW(SwapRules({0, 1}, {{0}}), std::invalid_argument);
}

// Pieces with pictures 7, 8, 9; places that want 9 and 7.
PlacementRules TwoPlaces() { return PlacementRules({7, 8, 9}, {9, 7}); }

TEST(PlacementRulesTest, IsSolvedWhenEachPlaceHoldsItsPicture) {
  PlacementRules rules = TwoPlaces();
  EXPECT_FALSE(rules.IsSolved()) << "empty places";
  ASSERT_TRUE(rules.Put(0, 0));
  ASSERT_TRUE(rules.Put(2, 1));
  EXPECT_FALSE(rules.IsSolved()) << "every place is taken, by the wrong pictures";
  ASSERT_TRUE(rules.Exchange(0, 2));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.PieceOn(0), 2);
  EXPECT_EQ(rules.PlaceOf(1), PlacementRules::kTray);
}

TEST(PlacementRulesTest, APlaceHoldsOnePieceAndAPieceLiesInOnePlace) {
  PlacementRules rules = TwoPlaces();
  ASSERT_TRUE(rules.Put(2, 0));
  EXPECT_FALSE(rules.Put(0, 0)) << "taken";
  EXPECT_FALSE(rules.Put(0, 2)) << "no such place";
  EXPECT_FALSE(rules.Exchange(2, 0)) << "piece 0 is in the tray";
  ASSERT_TRUE(rules.Put(2, 1)) << "from one place to another";
  EXPECT_EQ(rules.PieceOn(0), -1);
  ASSERT_TRUE(rules.Put(0, 0));
  rules.Remove(0);
  EXPECT_FALSE(rules.IsOnBoard(0));
  EXPECT_EQ(rules.PieceOn(0), -1);
}

TEST(TargetRulesTest, APieceSettlesOnlyNearItsSpotAndTheBoardWhenAllHave) {
  TargetRules rules(2, 1);
  EXPECT_FALSE(rules.Drop(0, 1)) << "the snap distance itself is too far";
  EXPECT_TRUE(rules.Drop(0, 0.5f));
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_TRUE(rules.Drop(1, 0));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_TRUE(rules.Drop(0, 5)) << "a settled piece stays";
}

// A grid whose piece i belongs in place i, and whose last place stays free.
SlideRules Grid(int columns, int rows, const List<int>& placeOf) {
  const int places = columns * rows;
  List<int> wanted, kinds;
  for (int place = 0; place < places; ++place) wanted.Add(place < places - 1 ? place : -1);
  for (int piece = 0; piece < places - 1; ++piece) kinds.Add(piece);
  return SlideRules(columns, List<bool>(places, false), wanted, kinds, placeOf);
}

List<int> Arrangement(const SlideRules& rules) {
  List<int> places;
  for (int piece = 0; piece < rules.Pieces(); ++piece) places.Add(rules.PlaceOf(piece));
  return places;
}

// Every arrangement that slides can reach from `start`.
std::set<List<int>> Reachable(const SlideRules& start) {
  std::set<List<int>> seen{Arrangement(start)};
  List<SlideRules> open{start};
  while (!open.empty()) {
    const SlideRules rules = open.back();
    open.pop_back();
    for (int from = 0; from < rules.Places(); ++from) {
      for (int to = 0; to < rules.Places(); ++to) {
        if (!rules.CanMove(from, to)) continue;
        SlideRules next = rules;
        next.Move(from, to);
        if (seen.insert(Arrangement(next)).second) open.Add(next);
      }
    }
  }
  return seen;
}

TEST(SlideRulesTest, APieceSlidesOnlyIntoAFreePlaceStraightBesideIt) {
  // A ring of eight around a missing middle, free at place 8: 0 1 2 / 3 . 5 / 6 7 _.
  List<bool> missing(9, false);
  missing[4] = true;
  SlideRules rules(3, missing, {0, 1, 2, 3, -1, 5, 6, 7, -1}, {0, 1, 2, 3, 5, 6, 7},
                   {0, 1, 2, 3, 5, 6, 7});
  EXPECT_TRUE(rules.IsSolved());
  for (const auto& [from, to] : {std::pair{3, 4}, {5, 4}, {0, 8}, {4, 8}, {6, 8}, {2, 1}}) {
    EXPECT_FALSE(rules.CanMove(from, to)) << from << " to " << to;
  }
  ASSERT_TRUE(rules.Move(7, 8));
  EXPECT_FALSE(rules.IsSolved()) << "a piece where none belongs";
  EXPECT_EQ(rules.PieceIn(7), SlideRules::kFree);
  EXPECT_TRUE(rules.Move(8, 7));
  EXPECT_TRUE(rules.IsSolved());
}

TEST(SlideRulesTest, PiecesOfOneKindAreInterchangeableAndAFreePlaceThatWantsOneDoesNotCount) {
  // Two stones of kind 0 and a shell of kind 1 in a row of four: wanted stone, stone, shell, none.
  SlideRules rules(4, List<bool>(4, false), {0, 0, 1, -1}, {0, 0, 1}, {1, 0, 3});
  EXPECT_FALSE(rules.IsSolved());
  ASSERT_TRUE(rules.Move(3, 2));
  EXPECT_TRUE(rules.IsSolved()) << "the stones stand in each other's places";
  ASSERT_TRUE(rules.Move(2, 3));
  EXPECT_FALSE(rules.IsSolved()) << "the shell where none belongs";
  ASSERT_TRUE(rules.Move(1, 2));
  EXPECT_FALSE(rules.IsSolved()) << "a stone where the shell belongs";
  // One stone alone, beside the place of the other.
  EXPECT_TRUE(SlideRules(3, List<bool>(3, false), {0, 0, -1}, {0}, {1}).IsSolved());
}

// Deals as the board does, with the world's random numbers, on grids with one place left free.
TEST(SlideRulesTest, EveryDealWithOneFreePlaceCanBeWonOnceMended) {
  for (const auto& [columns, rows] : {std::pair{2, 2}, {3, 2}, {3, 3}}) {
    const int places = columns * rows;
    List<int> home;
    for (int piece = 0; piece < places - 1; ++piece) home.Add(piece);
    const std::set<List<int>> winnable = Reachable(Grid(columns, rows, home));
    int mended = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
      engine::RandomSource random(seed);
      const List<int> dealt = SlideRules::Deal(List<bool>(places, false), places - 1,
                                               [&](int count) { return random.Below(count); });
      SlideRules rules = Grid(columns, rows, dealt);
      mended += rules.MendParity();
      EXPECT_TRUE(winnable.contains(Arrangement(rules))) << columns << "x" << rows << " " << seed;
    }
    EXPECT_GT(mended, 300) << "about half the deals needed the mend";
    EXPECT_LT(mended, 700);
  }
}

TEST(SlideRulesTest, LeavesDealsThatAreNotOfOneFreePlaceAndDistinctPiecesAsDealt) {
  // Two free places.
  SlideRules roomy(3, List<bool>(6, false), {0, 1, 2, 3, -1, -1}, {0, 1, 2, 3}, {1, 0, 2, 3});
  EXPECT_FALSE(roomy.MendParity());
  // Two pieces of one kind.
  SlideRules twins(2, List<bool>(4, false), {0, 0, 1, -1}, {0, 0, 1}, {2, 1, 0});
  EXPECT_FALSE(twins.MendParity());
  // A deal that is already winnable: one slide from solved.
  SlideRules near = Grid(2, 2, {0, 1, 3});
  EXPECT_FALSE(near.MendParity());
  EXPECT_EQ(Arrangement(near), (List<int>{0, 1, 3}));
  SlideRules swapped = Grid(2, 2, {1, 0, 2});
  EXPECT_TRUE(swapped.MendParity());
  EXPECT_EQ(Arrangement(swapped), (List<int>{0, 1, 2}));
}

TEST(SlideRulesTest, DealsEachPieceIntoAPlaceOfItsOwnAndLeavesOutThoseWithNone) {
  List<bool> missing{false, true, false};
  int draws = 0;
  const List<int> dealt = SlideRules::Deal(missing, 3, [&](int count) {
    ++draws;
    return count - 1;
  });
  EXPECT_EQ(dealt, (List<int>{2, 0, SlideRules::kFree}));
  EXPECT_EQ(draws, 2);
}

TEST(SlideRulesTest, TurnedPiecesAreComparedOnTheCircleWithASmallTolerance) {
  // One tile in a row of two, wanted upright in place 0.
  SlideRules rules(2, List<bool>(2, false), {0, -1}, {0}, {0});
  rules.SetAngles({90}, {0, 0});
  EXPECT_FALSE(rules.IsSolved());
  for (int turn = 0; turn < 2; ++turn) rules.Turn(0, 90);
  EXPECT_FALSE(rules.IsSolved()) << "upside down";
  rules.Turn(0, 90);
  EXPECT_TRUE(rules.IsSolved()) << "a whole turn round";
  for (int turn = 0; turn < 36 * 12; ++turn) rules.Turn(0, 10.1f);
  for (int turn = 0; turn < 12 * 101; ++turn) rules.Turn(0, -3.6f);
  EXPECT_TRUE(rules.IsSolved()) << rules.AngleOf(0) << " has drifted off";
  for (const auto& [first, second, same] : {std::tuple{359.8f, 0.0f, true},
                                            {-0.3f, 720.0f, true},
                                            {89.0f, 90.0f, false},
                                            {180.0f, -180.0f, true},
                                            {0.0f, 180.0f, false}}) {
    EXPECT_EQ(SlideRules::SameAngle(first, second), same) << first << " " << second;
  }
}

TEST(SlideRulesTest, APlaceThatWantsAPieceMayBeLeftFreeUnlessEveryOneMustBeFilled) {
  // Two places that want a tile each, and one tile, in its place.
  SlideRules rules(2, List<bool>(2, false), {0, 1}, {0}, {0});
  EXPECT_TRUE(rules.IsSolved());
  rules.FillEveryWantedPlace();
  EXPECT_FALSE(rules.IsSolved()) << "place 1 wants a piece that is not there";
}

// Angles read back from the scene lie in [0, 360); one that drifted just below a whole turn is 0.
TEST(AngleRulesTest, RoundingWrapsAWholeTurnToNothing) {
  for (const float drifted : {359.5f, 359.6f, 359.9f, 360.0f, 0.4f, -0.4f}) {
    EXPECT_EQ(engine::RoundAngle(drifted), 0) << drifted;
  }
  EXPECT_EQ(engine::RoundAngle(-90.2f), 270);
  EXPECT_EQ(engine::RoundAngle(51.5f), 52);
  EXPECT_FLOAT_EQ(engine::NormalizeAngle(-450), 270);
  EXPECT_FLOAT_EQ(engine::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(engine::DeltaAngle(10, 350), -20);
}

TEST(AngleRulesTest, ToleranceReachesAcrossZeroAndTakesANegativeCentreAsItsTurn) {
  struct Case {
    float centre, tolerance, angle;
    bool inside;
  };
  for (const Case& c : {Case{10, 15, 355, true},
                        {10, 15, 0, true},
                        {10, 15, 25, true},
                        {10, 15, 26, false},
                        {10, 15, 354, false},
                        {350, 15, 5, true},
                        {350, 15, 6, false},
                        {180, 0, 180, true},
                        {-90, 10, 270, true},
                        {-90, 10, 265, true},
                        {-90, 10, 300, false},
                        {-90, 10, 359, false},
                        {0, 5, 359.9f, true}}) {
    EXPECT_EQ(game::rules::WithinTolerance(c.centre, c.tolerance, c.angle), c.inside)
        << c.centre << " +- " << c.tolerance << " at " << c.angle;
  }
}

TEST(AngleRulesTest, TheShorterWayDecidesTheSenseOfAMoveAndEveryGoalMustHold) {
  EXPECT_TRUE(game::rules::IsClockwiseMove(10, 350));
  EXPECT_FALSE(game::rules::IsClockwiseMove(350, 10));
  EXPECT_TRUE(game::rules::IsClockwiseMove(200, 90));
  EXPECT_FALSE(game::rules::IsClockwiseMove(0, 180)) << "half a turn is not clockwise";
  EXPECT_FALSE(game::rules::IsClockwiseMove(40, 40));

  using game::rules::AngleGoal;
  const engine::List<AngleGoal> goals{{0, 10, false}, {0, 100, true}, {90, 10, false}};
  EXPECT_TRUE(game::rules::AllAtGoals(goals, {355, 0, 95}));
  EXPECT_FALSE(game::rules::AllAtGoals(goals, {355, 0, 105}));
  // The middle one wants all three alike: 95 is not near 0.
  EXPECT_FALSE(
      game::rules::AllAtGoals({{0, 10, false}, {0, 10, true}, {90, 360, false}}, {0, 0, 95}));
  EXPECT_TRUE(
      game::rules::AllAtGoals({{0, 10, false}, {0, 10, true}, {90, 360, false}}, {0, 5, 3}));
}

// Each goal missed while the others hold, the last one too.
TEST(AngleRulesTest, AnyOneGoalMissedAloneKeepsTheRotationUnsolved) {
  using game::rules::AngleGoal;
  const engine::List<AngleGoal> goals{{0, 10, false}, {0, 100, true}, {90, 10, false}};
  ASSERT_TRUE(game::rules::AllAtGoals(goals, {355, 50, 95}));
  const struct {
    engine::List<float> angles;
    const char* why;
  } nearMisses[] = {{{15, 50, 95}, "the first at 15"},
                    {{5, 200, 95}, "the middle 195 and 105 from the others"},
                    {{355, 50, 105}, "the last at 105"}};
  for (const auto& [angles, why] : nearMisses) {
    EXPECT_FALSE(game::rules::AllAtGoals(goals, angles)) << why;
  }
}

// A symbol that drifted just below a whole turn still locks at 0; one locked stays locked.
TEST(AngleRulesTest, AMergeLocksTheSymbolsThatStandRightToTheWholeDegree) {
  using game::rules::LockRules;
  LockRules rules({{0, 0}, {120, 90}});
  EXPECT_EQ(rules.Merge({{359.6f, 359.5f}, {120, 89}}), (engine::List<int>{0}));
  EXPECT_TRUE(rules.IsLocked(0));
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_EQ(rules.Merge({{60, 0}, {119.6f, 90.4f}}), (engine::List<int>{1}));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_TRUE(LockRules::IsRight({120.5f, 90}, {120, 90})) << "a half rounds to the even 120";
  EXPECT_FALSE(LockRules::IsRight({121.5f, 90}, {121, 90})) << "and 121.5 to 122";
}

// From the quadrant where the finger went down, about a circle at the origin.
TEST(TurnRulesTest, TheWayOfADragAboutTheCentreGivesTheTurn) {
  struct Case {
    engine::Vec2 press, now;
    Turn turn;
  };
  for (const Case& c : {Case{{1, 1}, {0, 2}, Turn::Right},
                        {{1, 1}, {2, 0}, Turn::Left},
                        {{1, -1}, {2, -1}, Turn::Right},
                        {{1, -1}, {0, -2}, Turn::Left},
                        {{-1, 1}, {-2, 0}, Turn::Right},
                        {{-1, 1}, {0, 2}, Turn::Left},
                        {{-1, -1}, {0, -2}, Turn::Right},
                        {{-1, -1}, {-2, 0}, Turn::Left},
                        // On the line below the centre counts as below.
                        {{0, 0}, {1, -1}, Turn::Right}}) {
    EXPECT_EQ(game::rules::DragTurn(c.press, {0, 0}, c.now), c.turn)
        << c.press.x << "," << c.press.y << " to " << c.now.x << "," << c.now.y;
  }
}

TEST(TurnRulesTest, AWrongTurnStartsTheEntryOverAndNothingIsEnteredOnceComplete) {
  using Outcome = TurnSequenceRules::Outcome;
  TurnSequenceRules rules({Turn::Right, Turn::Left, Turn::Right});
  EXPECT_EQ(rules.Enter(Turn::Right), Outcome::Going);
  EXPECT_EQ(rules.Enter(Turn::Right), Outcome::Wrong);
  EXPECT_EQ(rules.Entered(), 0);
  EXPECT_EQ(rules.Enter(Turn::Left), Outcome::Wrong) << "the order starts from its beginning";
  for (const Turn turn : {Turn::Right, Turn::Left}) EXPECT_EQ(rules.Enter(turn), Outcome::Going);
  EXPECT_FALSE(rules.IsComplete());
  EXPECT_EQ(rules.Enter(Turn::Right), Outcome::Complete);
  EXPECT_EQ(rules.Enter(Turn::Left), Outcome::Ignored);
  EXPECT_EQ(rules.Entered(), 3);
  EXPECT_EQ(TurnSequenceRules().Enter(Turn::Left), Outcome::Ignored);
}

TEST(OrientationRulesTest, OneStageCompletesAtACheckAndAnExactToleranceMisses) {
  OrientationStagesRules rules({{{90, 10, -1}}, {{90, 10, -1}, {180, 5, 1}}});
  EXPECT_FALSE(rules.Check({0, 0}));
  EXPECT_TRUE(rules.Check({95, 180}));
  EXPECT_EQ(rules.Current(), 1) << "the next stage, though met too, waits for another check";
  EXPECT_FALSE(rules.IsSolved());
  EXPECT_FALSE(rules.Check({95, 185})) << "5 degrees away is not within 5";
  EXPECT_FALSE(rules.Check({180, 90})) << "the second target wants the second object";
  EXPECT_TRUE(rules.Check({85, 179}));
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_FALSE(rules.Check({85, 179})) << "no stage is current after the last";
  EXPECT_TRUE(OrientationStagesRules::Meets(359.9f, {0, 1, -1}));
}

// Slots 0 - 1 - 2 in a line, and 3 linked to 1 alone; 1 tries 0, then 3, then 2. Tokens of kind
// 0 and 1; -1 is none.
TokenSlideRules Junction(List<int> kinds) {
  return TokenSlideRules({{1}, {0, 3, 2}, {1}, {1}}, std::move(kinds), {1, -1, 0, -1});
}

TEST(TokenSlideRulesTest, ATokenSlidesIntoItsFirstEmptyNeighbourInItsOwnOrder) {
  TokenSlideRules board = Junction({-1, 0, -1, -1});
  EXPECT_EQ(board.Slide(2), -1);  // an empty slot
  EXPECT_EQ(board.Slide(1), 0);   // though 3 and 2 are empty too
  EXPECT_EQ(board.Slide(0), 1);
  EXPECT_EQ(board.KindIn(0), -1);
  board = Junction({1, 0, 1, 1});
  EXPECT_EQ(board.TargetOf(1), -1);  // every neighbour full
}

TEST(TokenSlideRulesTest, IsSolvedWhenEachSlotHoldsItsKindAndThoseThatWantNoneAreEmpty) {
  TokenSlideRules board = Junction({-1, 1, 0, -1});
  EXPECT_FALSE(board.IsSolved());
  board.Slide(1);  // into 0, the one that wants it
  EXPECT_TRUE(board.IsSolved());
  board = Junction({1, -1, 0, 1});
  EXPECT_FALSE(board.IsSolved());  // 3 wants none
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

using game::world_d::DealPairs;
using game::world_d::MemoryPairs;
using MemoryTurn = MemoryPairs::Turn;

// Cards 0 and 2 are one pair, 1 and 3 the other.
TEST(MemoryPairsTest, OnlyTwoCardsOfAPairMatchAndTheOpenOrMatchedCardsAreNotTurnedAgain) {
  MemoryPairs cards({0, 1, 0, 1}, 2);
  EXPECT_EQ(cards.TurnCard(0), MemoryTurn::Opened);
  EXPECT_EQ(cards.TurnCard(0), MemoryTurn::Ignored);  // the open card is no match for itself
  EXPECT_EQ(cards.TurnCard(1), MemoryTurn::Missed);
  EXPECT_EQ(cards.OpenCard(), -1);
  EXPECT_EQ(cards.TurnCard(0), MemoryTurn::Opened);
  EXPECT_EQ(cards.TurnCard(2), MemoryTurn::Matched);
  for (const int matched : {0, 2}) EXPECT_EQ(cards.TurnCard(matched), MemoryTurn::Ignored);
  EXPECT_FALSE(cards.IsSolved());
  EXPECT_EQ(cards.TurnCard(3), MemoryTurn::Opened);
  EXPECT_EQ(cards.TurnCard(1), MemoryTurn::Matched);
  EXPECT_TRUE(cards.IsSolved());
}

TEST(MemoryPairsTest, TheDealPutsEachSymbolOnOneCardAndLeavesTheOddCardBare) {
  const List<int> draws = {2, 0, 1, 0};
  int next = 0;
  const auto draw = [&](int) { return draws[next++]; };
  EXPECT_THAT(DealPairs(5, draw), testing::ElementsAre(1, 3, 0, 2, -1));
  engine::RandomSource random(7);
  for (const int cards : {2, 8, 12}) {
    List<int> dealt = DealPairs(cards, [&](int n) { return random.Below(n); });
    std::sort(dealt.begin(), dealt.end());
    for (int symbol = 0; symbol < cards; ++symbol) EXPECT_EQ(dealt[symbol], symbol);
  }
}

}  // namespace
}  // namespace tests
