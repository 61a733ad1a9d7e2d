// The paths over the grid of wheels, played as data.
#include <gtest/gtest.h>

#include "game/puzzles/path/wheel_paths.h"

namespace tests {
namespace {

using engine::List;
using game::kit::WheelPaths;
using Kind = WheelPaths::Happening::Kind;
using Press = WheelPaths::Press;

constexpr int kColumns = 5;
// Wheels are numbered row by row, so At(1, 3) is 1 * 5 + 3 = 8.
constexpr int At(int row, int column) { return row * kColumns + column; }

// Rows of five: a letter is a special wheel of group 'A' + n, a dot an ordinary wheel.
WheelPaths Grid(std::initializer_list<std::string_view> rows) {
  // Letters become group numbers from 0 ('A' is 0, 'B' is 1), and -1 marks an ordinary wheel. Each
  // row must have at least five characters, since the loop reads that many without checking the
  // length.
  List<WheelPaths::Wheel> wheels;
  int row = 0;
  for (const std::string_view line : rows) {
    for (int column = 0; column < kColumns; ++column) {
      wheels.Add({{row, column}, line[column] == '.' ? -1 : line[column] - 'A'});
    }
    ++row;
  }
  return WheelPaths(std::move(wheels), 0);
}

// Presses the first wheel, moves over the others and lets go, if the drag has not ended itself.
void Drag(WheelPaths& paths, std::initializer_list<int> wheels) {
  // A failed ASSERT leaves only this helper, and the calling test runs on. The loop then enters
  // the pressed wheel once more, which does nothing.
  ASSERT_EQ(paths.PressOn(*wheels.begin()), Press::Started);
  for (const int wheel : wheels) paths.Enter(wheel);
  paths.EndDrag();
}

// For tests where one event matters and not its order or its company; the others compare the whole
// list.
bool Has(const List<WheelPaths::Happening>& happenings, Kind kind, int index) {
  return happenings.Contains(WheelPaths::Happening{kind, index});
}

TEST(WheelPathsTest, ADragThroughNeighboursToThePairConnectsItAndTheLastPairWins) {
  WheelPaths paths = Grid({"A...A", ".B.B."});
  Drag(paths, {At(1, 1), At(1, 2), At(1, 3)});
  EXPECT_TRUE(paths.IsConnected(1));
  EXPECT_EQ(paths.PathFrom(At(1, 1)), (List<int>{At(1, 1), At(1, 2), At(1, 3)}));
  // Taking the happenings also empties the list, so the later comparison sees only what the second
  // drag caused.
  paths.TakeHappenings();

  ASSERT_EQ(paths.PressOn(At(0, 0)), Press::Started);
  paths.Enter(At(0, 2));  // a wheel skipped by a fast finger is not filled in
  paths.Enter(At(1, 1));  // another group's end wheel
  // Neither the skipped wheel nor B's end joined the path, so the start and these three make 4.
  for (const int column : {1, 2, 3}) paths.Enter(At(0, column));
  EXPECT_EQ(paths.PathFrom(At(0, 0)).Count(), 4);
  EXPECT_FALSE(paths.IsConnected(0)) << "one wheel short";
  paths.Enter(At(0, 4));
  EXPECT_EQ(paths.Dragged(), -1) << "reaching the pair ends the drag";
  // The index is a group for Stopped and Connected but a wheel for Spun. The match is exact, so
  // the press and the steps onto free wheels must have recorded nothing.
  EXPECT_EQ(
      paths.TakeHappenings(),
      (List<WheelPaths::Happening>{
          {Kind::Stopped, 0}, {Kind::Connected, 0}, {Kind::Finished, 0}, {Kind::Spun, At(0, 0)}}));
  EXPECT_TRUE(paths.IsFinished());
  EXPECT_EQ(paths.PressOn(At(0, 0)), Press::Ignored) << "won";
}

TEST(WheelPathsTest, SteppingBackFreesTheLastWheelAndTheDragGoesOn) {
  WheelPaths paths = Grid({"A..A.", "....."});
  ASSERT_EQ(paths.PressOn(At(0, 0)), Press::Started);
  paths.Enter(At(0, 1));
  paths.Enter(At(0, 2));
  paths.Enter(At(0, 0));  // the start again does nothing
  paths.TakeHappenings();
  // Entering the wheel just before the last one takes the last one off the path, so only (0, 2) is
  // freed.
  paths.Enter(At(0, 1));
  EXPECT_EQ(paths.TakeHappenings(), (List<WheelPaths::Happening>{{Kind::TurnedBack, At(0, 2)}}));
  EXPECT_EQ(paths[At(0, 2)].marked, -1);
  EXPECT_EQ(paths.LastWheel(), At(0, 1));
  // The drag now goes round by the second row and back up over the freed (0, 2), which gives 6
  // wheels: (0, 0), (0, 1), (1, 1), (1, 2), (0, 2) and (0, 3).
  paths.Enter(At(1, 1));
  paths.Enter(At(1, 2));
  paths.Enter(At(0, 2));
  paths.Enter(At(0, 3));
  EXPECT_TRUE(paths.IsConnected(0));
  EXPECT_EQ(paths.PathFrom(At(0, 0)).Count(), 6);
}

// A's path runs along the top to its pair; B's drag comes up through its middle.
TEST(WheelPathsTest, CrossingAConnectedPathCutsItAndThePieceOnTheOtherEndStaysTurnedRound) {
  WheelPaths paths = Grid({"A...A", ".....", "..B..", "....B"});
  Drag(paths, {At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4)});
  paths.TakeHappenings();
  ASSERT_EQ(paths.PressOn(At(2, 2)), Press::Started);
  paths.Enter(At(1, 2));
  // B takes (0, 2) out of A's path of five. Each remaining piece still hangs on an end wheel and
  // so survives, and the far one must now be read from (0, 4) towards (0, 3), against the way it
  // was drawn.
  paths.Enter(At(0, 2));
  const List<WheelPaths::Happening> happened = paths.TakeHappenings();
  EXPECT_TRUE(Has(happened, Kind::Broken, 0));
  EXPECT_FALSE(paths.IsConnected(0));
  EXPECT_EQ(paths.PathFrom(At(0, 0)), (List<int>{At(0, 0), At(0, 1)}));
  EXPECT_EQ(paths.PathFrom(At(0, 4)), (List<int>{At(0, 4), At(0, 3)}));
  EXPECT_EQ(paths[At(0, 2)].marked, 1) << "the crossed wheel is B's now";
  EXPECT_EQ(paths[At(0, 3)].marked, 0);
  // The crossed wheel's link must lead back along B's drag, not to its old neighbour in A's path.
  EXPECT_EQ(paths[At(0, 2)].previous, At(1, 2));
}

TEST(WheelPathsTest, CrossingAPathThatHangsOnNoSpecialWheelBeyondTheCutFreesThatPiece) {
  WheelPaths paths = Grid({"A....", "..B.A", "....B"});
  Drag(paths, {At(0, 0), At(0, 1), At(0, 2), At(0, 3)});
  ASSERT_EQ(paths.PressOn(At(1, 2)), Press::Started);
  paths.TakeHappenings();
  // A's path never reached its pair at (1, 4). The cut leaves (0, 3) with no end wheel on either
  // side, so it is freed, while the piece from (0, 0) stays.
  paths.Enter(At(0, 2));
  const List<WheelPaths::Happening> happened = paths.TakeHappenings();
  EXPECT_TRUE(Has(happened, Kind::TurnedBack, At(0, 3)));
  EXPECT_FALSE(Has(happened, Kind::Broken, 0)) << "it was not connected";
  EXPECT_EQ(paths[At(0, 3)].marked, -1);
  EXPECT_EQ(paths.PathFrom(At(0, 0)), (List<int>{At(0, 0), At(0, 1)}));
}

// B's own piece from its other end runs left from (2, 4) to (2, 1) and on up to (1, 1).
TEST(WheelPathsTest, MeetingThePieceDrawnFromTheOtherEndJoinsItAndFreesWhatLiesBeyond) {
  WheelPaths paths = Grid({"B....", ".....", "....B"});
  Drag(paths, {At(2, 4), At(2, 3), At(2, 2), At(2, 1), At(1, 1)});
  paths.TakeHappenings();
  ASSERT_EQ(paths.PressOn(At(0, 0)), Press::Started);
  paths.Enter(At(1, 0));
  paths.Enter(At(2, 0));
  // (2, 1) already belongs to B's other piece, so entering it connects the pair and ends the drag.
  // The run from (2, 1) to (2, 4) is turned round to give one path of 7 from (0, 0), and (1, 1),
  // which lay past the meeting point, is dropped.
  paths.Enter(At(2, 1));
  EXPECT_TRUE(paths.IsConnected(1));
  EXPECT_EQ(paths.Dragged(), -1);
  EXPECT_EQ(paths.PathFrom(At(0, 0)),
            (List<int>{At(0, 0), At(1, 0), At(2, 0), At(2, 1), At(2, 2), At(2, 3), At(2, 4)}));
  EXPECT_EQ(paths[At(1, 1)].marked, -1) << "beyond the joined wheel";
  EXPECT_TRUE(Has(paths.TakeHappenings(), Kind::TurnedBack, At(1, 1)));
}

TEST(WheelPathsTest, APressOnAPathDrawsOnFromThereAndOnAnEndWheelErasesItsPath) {
  WheelPaths paths = Grid({"A...A", "B...B"});
  Drag(paths, {At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4)});
  paths.TakeHappenings();
  // A press in the middle of a connected path cuts it there and drags on from its original start
  // wheel, (0, 0), so the wheels up to (0, 2) are kept.
  ASSERT_EQ(paths.PressOn(At(0, 2)), Press::Started);
  EXPECT_EQ(paths.StartWheel(), At(0, 0));
  EXPECT_TRUE(Has(paths.TakeHappenings(), Kind::Broken, 0));
  EXPECT_EQ(paths.PathFrom(At(0, 0)).Count(), 3) << "shortened to end at the pressed wheel";
  EXPECT_EQ(paths[At(0, 3)].marked, -1);
  paths.Enter(At(0, 3));
  paths.Enter(At(0, 4));
  ASSERT_TRUE(paths.IsConnected(0));
  // A press on an end wheel keeps nothing: the whole path goes, including the link at the far end,
  // and the new drag starts from the pressed wheel.
  ASSERT_EQ(paths.PressOn(At(0, 4)), Press::Started) << "its pair, whose path it was";
  EXPECT_EQ(paths[At(0, 1)].marked, -1);
  EXPECT_EQ(paths[At(0, 0)].next, -1);
  EXPECT_EQ(paths.StartWheel(), At(0, 4));
}

TEST(WheelPathsTest, APressOnAFreeWheelOrAPieceThatHangsOnNothingStartsNoDrag) {
  // The wheels are linked by hand: 1 and 2 carry group 0's mark and point to each other, but
  // neither leads to an end wheel. A press there counts as a click, while one on an unmarked wheel
  // is ignored.
  List<WheelPaths::Wheel> wheels = {{{0, 0}, 0}, {{0, 1}}, {{0, 2}}, {{0, 3}, 0}};
  wheels[1].marked = wheels[2].marked = 0;
  wheels[1].next = 2;
  wheels[2].previous = 1;
  WheelPaths paths(std::move(wheels), 1);
  EXPECT_EQ(paths.PressOn(2), Press::Clicked);
  EXPECT_EQ(paths.Dragged(), -1);
  WheelPaths grid = Grid({"A...A"});
  EXPECT_EQ(grid.PressOn(At(0, 2)), Press::Ignored);
}

TEST(WheelPathsTest, AResetFreesEveryPathUnlessItIsWon) {
  WheelPaths paths = Grid({"A...A", "B..B."});
  Drag(paths, {At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4)});
  // B's path stops short of its pair at (1, 3). The reset must free it too, but Broken is reported
  // only for A, which was connected.
  Drag(paths, {At(1, 0), At(1, 1)});
  paths.TakeHappenings();
  paths.Reset();
  const List<WheelPaths::Happening> happened = paths.TakeHappenings();
  EXPECT_TRUE(Has(happened, Kind::Broken, 0));
  EXPECT_FALSE(Has(happened, Kind::Broken, 1));
  for (int wheel = 0; wheel < paths.Count(); ++wheel) {
    EXPECT_EQ(paths[wheel].marked, -1);
    EXPECT_EQ(paths[wheel].next, -1);
  }
  // Drawing both paths again shows that the reset left no stale links, and it wins the board, so
  // the second reset must change nothing.
  Drag(paths, {At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4)});
  Drag(paths, {At(1, 0), At(1, 1), At(1, 2), At(1, 3)});
  ASSERT_TRUE(paths.IsFinished());
  paths.Reset();
  EXPECT_TRUE(paths.IsConnected(0));
}

}  // namespace
}  // namespace tests
