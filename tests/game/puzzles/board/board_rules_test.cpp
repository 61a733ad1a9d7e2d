// The rules of the board puzzles, on plain grids, with no World.
#include <gtest/gtest.h>

#include "game/puzzles/board/box_pushing.h"
#include "game/puzzles/board/colour_tubes.h"
#include "game/puzzles/board/latin_square.h"
#include "game/puzzles/board/nonogram.h"
#include "game/puzzles/board/pipe_grid.h"
#include "game/puzzles/board/token_tracks.h"

namespace tests {
namespace {

using namespace game::kit;
using engine::List;
using engine::RandomSource;
using engine::Vec3;

// A grid of nodes linked to the four cells beside them; '#' cells are left out and 'x' are locked.
List<PzNode> Grid(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
  List<PzNode> nodes;
  std::map<int, int> index;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      if (rows[r][c] == '#') continue;
      index[r * width + c] = nodes.Count();
      nodes.Add(PzNode(Vec3(c, -r, 0)));
      nodes.back().Index = r * width + c;
      nodes.back().isLocked = rows[r][c] == 'x';
    }
  }
  for (PzNode& node : nodes) {
    const int r = node.Index / width, c = node.Index % width;
    for (const auto [dr, dc] : {std::pair{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
      const auto next = index.find((r + dr) * width + c + dc);
      if (r + dr >= 0 && r + dr < height && c + dc >= 0 && c + dc < width && next != index.end()) {
        node.neighbours.Add(next->second);
      }
    }
  }
  return nodes;
}

List<int> Cells(const List<PzNode>& nodes, const List<int>& route) {
  List<int> cells;
  for (const int node : route) cells.Add(nodes[node].Index);
  return cells;
}

TEST(PathFinder, FindsTheShortestRouteRoundWallsTheSameEveryTime) {
  List<PzNode> nodes = Grid({"...",  //
                             ".#.",  //
                             "..."});
  const PzPathFinder& finder = PzPathFinder::Instance();
  // From the top left to the bottom right: two routes of four steps; the search order picks one.
  const List<int> route = Cells(nodes, finder.FindPath(nodes, 0, 7, true));
  EXPECT_EQ(route, (List<int>{1, 2, 5, 8}));
  EXPECT_EQ(Cells(nodes, finder.FindPath(nodes, 2, 5, true)), (List<int>{1, 0, 3, 6}));
  // The nodes are not cleared between searches, and need not be.
  EXPECT_EQ(Cells(nodes, finder.FindPath(nodes, 0, 7, true)), route);
  EXPECT_TRUE(finder.FindPath(nodes, 4, 4, true).empty());
  EXPECT_TRUE(finder.FindPath(nodes, 4, 4, false).empty());
}

TEST(PathFinder, ALockedOrWalledOffTargetGivesNothingOrEveryCellReached) {
  List<PzNode> nodes = Grid({"..x.",  //
                             "..#."});
  const PzPathFinder& finder = PzPathFinder::Instance();
  EXPECT_TRUE(finder.FindPath(nodes, 0, 2, true).empty());  // locked
  EXPECT_TRUE(finder.FindPath(nodes, 0, 3, true).empty());  // behind the locked cell
  List<int> reached = Cells(nodes, finder.FindPath(nodes, 0, 3, false));
  std::sort(reached.begin(), reached.end());
  EXPECT_EQ(reached, (List<int>{1, 4, 5}));
  nodes[0].isLocked = true;
  EXPECT_TRUE(finder.FindPath(nodes, 0, 1, true).empty());
}

bool IsLatin(const List<int>& square, int n) {
  for (int i = 0; i < n; ++i) {
    std::set<int> row, col;
    for (int j = 0; j < n; ++j) {
      row.insert(square[i * n + j]);
      col.insert(square[j * n + i]);
    }
    if (row.size() != std::size_t(n) || col.size() != std::size_t(n) || *row.begin() != 0 ||
        *row.rbegin() != n - 1 || *col.begin() != 0 || *col.rbegin() != n - 1) {
      return false;
    }
  }
  return true;
}

TEST(LatinSquare, CompletesAnySquareAroundTheFixedCellsOrSaysThatNoneExists) {
  const List<LatinSquare::Fixed> fixed{{0, 0, 2}, {1, 2, 0}, {3, 3, 1, true}};
  for (int seed = 1; seed <= 200; ++seed) {
    RandomSource random(seed);
    for (const int n : {1, 3, 4, 6}) {
      const List<int> square =
          LatinSquare::Generate(n, n == 4 ? fixed : List<LatinSquare::Fixed>{}, random);
      ASSERT_TRUE(IsLatin(square, n)) << seed << " " << n;
      if (n == 4) {
        EXPECT_TRUE(square[0] == 2 && square[6] == 0 && square[15] == 1);
      }
    }
  }
  RandomSource random(1);
  // Two 1s in one row; and a diagonal that no square of two has, found only by search.
  EXPECT_TRUE(LatinSquare::Generate(3, {{0, 0, 1}, {0, 2, 1}}, random).empty());
  EXPECT_TRUE(LatinSquare::Generate(2, {{0, 0, 0}, {1, 1, 1}}, random).empty());
  EXPECT_TRUE(IsLatin(LatinSquare::Generate(3, {{0, 1, 2}, {1, 0, 2}}, random), 3));
}

TEST(LatinSquare, DealsNoMoreGivensThanThereAreFreeCellsAndShufflesTheRest) {
  RandomSource random(3);
  LatinSquare square{4, LatinSquare::Generate(4, {{1, 1, 3}}, random), {}};
  EXPECT_EQ(square.DealGivens({{1, 1, 3}}, 5, random).Count(), 5);
  EXPECT_EQ(square.At(1, 1), 3);
  EXPECT_EQ(std::count(square.shown.begin(), square.shown.end(), -1), 10);
  // More givens than free cells: every cell is shown, and the deal ends.
  EXPECT_EQ(square.DealGivens({{1, 1, 3}}, 40, random).Count(), 15);
  EXPECT_TRUE(square.Solved());

  square.DealGivens({}, 6, random);
  const List<int> filled = square.ShuffleRest(random);
  EXPECT_EQ(filled.Count(), 10);
  List<int> shown = square.shown, solution = square.solution;
  std::sort(shown.begin(), shown.end());
  std::sort(solution.begin(), solution.end());
  EXPECT_EQ(shown, solution);
}

TEST(LatinSquare, JudgesLinesByTheSolutionOrByRepeatsWithEmptyCellsAsValues) {
  LatinSquare square{3, {0, 1, 2, 1, 2, 0, 2, 0, 1}, {0, 1, 2, 2, 0, 1, 1, 2, 0}};
  EXPECT_TRUE(square.RowSolved(0));
  EXPECT_FALSE(square.RowSolved(1));
  EXPECT_FALSE(square.ColSolved(0));
  // Another square: no repeat anywhere, yet not the solution.
  for (int line = 0; line < 3; ++line) EXPECT_TRUE(square.RowClean(line) && square.ColClean(line));
  square.Swap(1, 4);
  EXPECT_FALSE(square.RowClean(0));
  EXPECT_FALSE(square.RowClean(1));
  EXPECT_TRUE(square.ColClean(1));
  square.shown = {-1, -1, 2, 1, 2, 0, 2, 0, 1};
  EXPECT_FALSE(square.RowClean(0));
  EXPECT_TRUE(square.ColClean(0));
  square.shown = square.solution;
  EXPECT_TRUE(square.Solved());
}

List<bool> Bits(std::string_view cells) {
  List<bool> bits;
  for (const char cell : cells) bits.Add(cell == '1');
  return bits;
}

List<bool> RandomPicture(RandomSource& random, int rows, int cols) {
  List<bool> picture;
  for (int cell = 0; cell < rows * cols; ++cell) picture.Add(random.Below(2) == 1);
  return picture;
}

TEST(Nonogram, EveryRandomPictureUpToTenByTenGivesAPictureThatFitsItsCluesWithinTheBound) {
  RandomSource random(11);
  std::map<NonogramSolver::Way, int> ways;
  for (int i = 0; i < 1'000; ++i) {
    const int rows = random.Int(1, 11), cols = random.Int(1, 11);
    const NonogramClues clues = NonogramClues::Of(RandomPicture(random, rows, cols), rows, cols);
    const NonogramSolver::Answer answer = NonogramSolver::Solve(clues);
    ASSERT_TRUE(clues.Fit(answer.picture)) << rows << "x" << cols << " at " << i;
    ASSERT_LE(answer.steps, NonogramSolver::kStepLimit);
    ++ways[answer.way];
  }
  // The shifting search gives up, or gets clues wrong, often enough that both ways are main paths.
  EXPECT_GT(ways[NonogramSolver::Way::Shifting], 100);
  EXPECT_GT(ways[NonogramSolver::Way::Complete], 100);
}

TEST(Nonogram, CluesThatNoPictureFitsAreSaidToHaveNone) {
  for (const NonogramClues& clues : {
           NonogramClues{{{1}, {}}, {{}, {}}},             // a filled cell that no column has
           NonogramClues{{{2}, {2}}, {{1}, {1}}},          // totals that differ
           NonogramClues{{{1}, {1}, {1}}, {{3}, {1, 1}}},  // columns that cannot be met
       }) {
    const NonogramSolver::Answer answer = NonogramSolver::Solve(clues);
    EXPECT_EQ(answer.way, NonogramSolver::Way::NoPicture);
    EXPECT_TRUE(answer.picture.empty());
    EXPECT_LE(answer.steps, NonogramSolver::kStepLimit);
  }
}

TEST(Nonogram, TheShiftingSearchDecidesBetweenPicturesAndTakesEmptyCluesAsZero) {
  // A diagonal either way fits; the second row's block is shifted off the first's column.
  const NonogramClues diagonal{{{1}, {1}}, {{1}, {1}}};
  const NonogramSolver::Answer first = NonogramSolver::Solve(diagonal);
  EXPECT_EQ(first.way, NonogramSolver::Way::Shifting);
  EXPECT_EQ(first.picture, Bits("1001"));
  EXPECT_EQ(NonogramSolver::Solve(diagonal).picture, first.picture);

  // Rows with no runs, between and below others, written both ways.
  const NonogramClues gaps{{{2}, {}, {1}, {0}}, {{1}, {1, 1}, {}}};
  const NonogramSolver::Answer answer = NonogramSolver::Solve(gaps);
  EXPECT_TRUE(gaps.Fit(answer.picture));
  EXPECT_EQ(answer.picture, Bits("110000010000"));

  // Rows that only fit one way need no search.
  const NonogramClues exact{{{3}, {1, 1}}, {{2}, {1}, {2}}};
  const NonogramSolver::Answer forced = NonogramSolver::Solve(exact);
  EXPECT_EQ(forced.steps, 0);
  EXPECT_EQ(forced.picture, Bits("111101"));
}

BoxPushing Level(const std::vector<std::string>& rows) {
  // '#' blocked, '.' free, 'o' target, 'b' box, 'B' box on a target, 'd' the pusher.
  const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
  List<BoxPushing::Field> fields;
  List<int> boxes;
  int dolly = -1;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const char kind = rows[r][c];
      fields.Add({kind == '#', kind == 'o' || kind == 'B', Vec3(c, -r, 0)});
      if (kind == 'b' || kind == 'B') boxes.Add(r * width + c);
      if (kind == 'd') dolly = r * width + c;
    }
  }
  return BoxPushing(height, width, fields, dolly, boxes);
}

TEST(BoxPushing, WalksRoundBoxesAndPushesOnlyABoxBesideIt) {
  BoxPushing board = Level({"d.b.",  //
                            "..#o",  //
                            "b..."});
  using Kind = BoxPushing::Move::Kind;
  // A box two fields away is no place to walk to.
  EXPECT_EQ(board.Tap(2).kind, Kind::Nothing);
  EXPECT_EQ(board.Dolly(), 0);
  // Round the box below: a walk of three fields to (2, 1).
  BoxPushing::Move walk = board.Tap(9);
  EXPECT_EQ(walk.kind, Kind::Walk);
  EXPECT_EQ(walk.route, (List<int>{4, 5, 9}));
  // The box at (2, 0) is beside it, but the edge stops the push.
  EXPECT_EQ(board.Tap(8).kind, Kind::Nothing);
  // A blocked field does nothing, and neither does the pusher's own.
  EXPECT_EQ(board.Tap(6).kind, Kind::Nothing);
  EXPECT_EQ(board.Tap(9).kind, Kind::Nothing);
  EXPECT_FALSE(board.Won());
}

TEST(BoxPushing, IsWonWhenEveryTargetHoldsABoxAndResetsToItsStart) {
  BoxPushing board = Level({"db.o",  //
                            "..b.",  //
                            "...."});
  EXPECT_EQ(board.Tap(1).kind, BoxPushing::Move::Kind::Push);
  EXPECT_EQ(board.Boxes(), (List<int>{2, 6}));
  board.Tap(5);
  EXPECT_EQ(board.Tap(6).kind, BoxPushing::Move::Kind::Push);  // into (1, 3)
  EXPECT_EQ(board.Boxes(), (List<int>{2, 7}));
  EXPECT_FALSE(board.Won());
  board.Tap(1);
  const BoxPushing::Move push = board.Tap(2);
  EXPECT_EQ(push.direction, BoxPushing::Direction::Right);
  EXPECT_TRUE(board.Won());
  board.Reset();
  EXPECT_EQ(board.Dolly(), 0);
  EXPECT_EQ(board.Boxes(), (List<int>{1, 6}));
  EXPECT_FALSE(board.Won());
  EXPECT_EQ(board.Tap(3).route, (List<int>{4, 5, 9, 10, 11, 7, 3}));
}

TokenTracks TwoTracks() {
  // A row of three slots, the last final; and a column of two slots with two finals beside.
  TokenTracks tracks;
  tracks.tracks.Add({{{false, -1, 1}, {false, 0, 2}, {true, 1, -1}}, 0});
  tracks.tracks.Add({{{false, -1, 1, 2}, {true, 0}, {true, -1, -1, -1, 0}}, 0});
  return tracks;
}

TEST(TokenTracks, MovesEveryTokenThatCanAndFreezesThoseThatArrived) {
  TokenTracks tracks = TwoTracks();
  EXPECT_EQ(tracks.Move(TokenTracks::Direction::Down), (List<int>{1}));
  EXPECT_EQ(tracks.tracks[1].token, 2);
  // The second final slot counts as well as the first.
  EXPECT_EQ(tracks.NewlyCorrect(), (List<int>{1}));
  EXPECT_EQ(tracks.Move(TokenTracks::Direction::Right), (List<int>{0}));
  EXPECT_EQ(tracks.Move(TokenTracks::Direction::Up), (List<int>{}));
  EXPECT_TRUE(tracks.NewlyCorrect().empty());
  EXPECT_FALSE(tracks.Won());
  EXPECT_EQ(tracks.Move(TokenTracks::Direction::Right), (List<int>{0}));
  EXPECT_EQ(tracks.NewlyCorrect(), (List<int>{0}));
  EXPECT_TRUE(tracks.Won());
  EXPECT_TRUE(tracks.Move(TokenTracks::Direction::Left).empty());
}

TEST(ColourTubes, TakesAnyKindIntoATubeWithRoomAndWinsOnFoursOfOneKind) {
  ColourTubes tubes = ColourTubes::FromPlaces({{"", "red", "red", "blue", "blue"},
                                               {"", "blue", "blue", "red", "red"},
                                               {"", "", "", "", ""}});
  EXPECT_EQ(tubes.capacity, 5);
  EXPECT_EQ(tubes.stacks[0], (List<std::string>{"blue", "blue", "red", "red"}));
  EXPECT_FALSE(tubes.CanLift(2));
  for (const auto [from, to] : {std::pair{0, 2}, {0, 2}, {1, 0}, {1, 0}, {1, 2}}) {
    ASSERT_TRUE(tubes.CanLift(from) && tubes.CanDrop(to));
    tubes.Move(from, to);
  }
  EXPECT_FALSE(tubes.Won());
  tubes.Move(1, 2);
  EXPECT_TRUE(tubes.Won());
  // Four, not the capacity: a full tube of five does not win.
  ColourTubes five = ColourTubes::FromPlaces({{"red", "red", "red", "red", "red"}});
  EXPECT_FALSE(five.CanDrop(0));
  EXPECT_FALSE(five.Won());
}

PipeGrid Grid4(const std::vector<std::string>& layout) {
  // 'A', 'B': end pipes opening up; '|', '-', and the corners 'r' (down-right), '7' (left-down).
  using Side = PipeGrid::Side;
  PipeGrid grid{4, List<PipeGrid::Slot>(16)};
  for (int i = 0; i < 16; ++i) {
    PipeGrid::Slot& slot = grid.slots[i];
    switch (layout[i / 4][i % 4]) {
      case 'A':
        slot = {false, true, "red", Side::up, Side::none, Side::none, "red"};
        break;
      case '|':
        grid.Place(i, Side::up, Side::down);
        break;
      case '-':
        grid.Place(i, Side::left, Side::right);
        break;
      case 'r':
        grid.Place(i, Side::down, Side::right);
        break;
      case '7':
        grid.Place(i, Side::left, Side::down);
        break;
    }
  }
  return grid;
}

TEST(PipeGrid, ColourClimbsAnyDistanceAndJoinsTheEndsOfAChain) {
  PipeGrid grid = Grid4({"r-7.",  //
                         "|.|.",  //
                         "|.|.",  //
                         "A.A."});
  // Each sweep takes colours only one slot up, so two sweeps leave the top row dry.
  PipeGrid once = grid;
  once.SweepOnce();
  once.SweepOnce();
  EXPECT_FALSE(once.ConnectsFrom(12, "red"));
  EXPECT_TRUE(once.slots[0].currentColor.empty());

  grid.Sweep();
  for (const int slot : {0, 1, 2, 4, 6, 8, 10}) EXPECT_EQ(grid.slots[slot].currentColor, "red");
  EXPECT_TRUE(grid.ConnectsFrom(12, "red"));
  EXPECT_TRUE(grid.ConnectsFrom(14, "red"));
  grid.Clear();
  EXPECT_FALSE(grid.slots[0].isTaken);
  EXPECT_EQ(grid.slots[12].currentColor, "red");
}

TEST(PipeGrid, AChainWithAGapOrAPieceOpenToTheEdgeConnectsNothing) {
  PipeGrid grid = Grid4({"r-..",  //
                         "|.|.",  //
                         "|.|.",  //
                         "A.A."});
  grid.Sweep();
  EXPECT_FALSE(grid.ConnectsFrom(12, "red"));
  EXPECT_FALSE(grid.ConnectsFrom(14, "red"));
  grid.Place(2, PipeGrid::Side::left, PipeGrid::Side::up);  // open to the top edge
  grid.Sweep();
  EXPECT_FALSE(grid.ConnectsFrom(12, "red"));
}

}  // namespace
}  // namespace tests
