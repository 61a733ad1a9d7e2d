#include "game/puzzles/match3/match3_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using game::kit::Match3Rules;
using Index = Match3Rules::Index;
using Mode = Match3Rules::Mode;

// A board drawn as rows of letters, one unit apart, with the token types `names`: S is special (at
// most `specials` on the board), the others are ordinary, and '.' is an empty cell.
Match3Rules Board(Mode mode, std::vector<std::string> rows, int specials = 2,
                  std::string_view names = "ABCDES") {
  engine::List<engine::Vec2> positions;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[0].size()); ++c) {
      positions.Add({static_cast<float>(c), static_cast<float>(-r)});
    }
  }
  Match3Rules rules(mode, static_cast<int>(rows[0].size()), positions, 1, 3);
  for (const char name : names) {
    const bool special = name == 'S';
    rules.types.Add({.name = std::string(1, name), .isSpecial = special, .maxOnField = specials});
  }
  for (int r = 0; r < rules.Rows(); ++r) {
    for (int c = 0; c < rules.Columns(); ++c) {
      const char letter = rows[r][c];
      if (letter == '.') continue;
      rules.At({r, c}).token = rules.TypeOf(std::string(1, letter));
      if (letter == 'S') ++rules.types[rules.TypeOf("S")].currentOnField;
    }
  }
  return rules;
}

std::string Row(const Match3Rules& rules, int r) {
  std::string row;
  for (int c = 0; c < rules.Columns(); ++c) {
    const int token = rules.At({r, c}).token;
    row += token == Match3Rules::Empty ? '.' : rules.types[token].name[0];
  }
  return row;
}

TEST(Match3Rules, AnEmptyBoardFillsOneTokenAColumnAPassFromTheTop) {
  Match3Rules rules = Board(Mode::Swap, {"...", "...", "..."});
  engine::RandomSource random(5);
  for (int pass = 1; pass <= 3; ++pass) {
    const Match3Rules::Pass made = rules.RefillPass(random);
    ASSERT_FALSE(made.full);
    EXPECT_EQ(made.entries.Count(), 3);
    EXPECT_EQ(made.falls.Count(), 3 * (pass - 1));
    EXPECT_EQ(Row(rules, pass - 1).find('.'), std::string::npos) << "pass " << pass;
    if (pass < 3) {
      EXPECT_EQ(Row(rules, pass), "...") << "pass " << pass;
    }
  }
  EXPECT_TRUE(rules.IsFull());
  EXPECT_TRUE(rules.RefillPass(random).full);
}

TEST(Match3Rules, AColumnWithTwoGapsFallsAboveItsLowestGapFirst) {
  Match3Rules rules = Board(Mode::Swap, {"AB", ".C", "DE", ".B"});
  engine::RandomSource random(1);
  const Match3Rules::Pass pass = rules.RefillPass(random);
  ASSERT_EQ(pass.entries.Count(), 1);
  EXPECT_EQ(pass.entries[0].column, 0);
  EXPECT_EQ(Row(rules, 1)[0], 'A');
  EXPECT_EQ(Row(rules, 2)[0], '.');
  EXPECT_EQ(Row(rules, 3)[0], 'D');
  EXPECT_EQ(Row(rules, 0).substr(1), "B");
}

TEST(Match3Rules, ASpecialAtItsLimitIsNotDrawnUntilOneIsRemoved) {
  Match3Rules rules = Board(Mode::Connect, {"..", "SS"}, 2, "ES");
  for (int seed = 0; seed < 50; ++seed) {
    Match3Rules board = rules;
    engine::RandomSource random(seed);
    board.RefillPass(random);
    EXPECT_EQ(Row(board, 0), "EE");
  }
  rules.Remove({{1, 0}});
  EXPECT_EQ(rules.types[1].currentOnField, 1);
  bool drewSpecial = false;
  for (int seed = 0; seed < 50 && !drewSpecial; ++seed) {
    Match3Rules board = rules;
    engine::RandomSource random(seed);
    board.RefillPass(random);
    drewSpecial =
        board.At({1, 0}).token == 1 || board.At({0, 0}).token == 1 || board.At({0, 1}).token == 1;
  }
  EXPECT_TRUE(drewSpecial);
}

TEST(Match3Rules, ADrawWithEveryTypeExhaustedEndsTheRefillAndChangesNothing) {
  Match3Rules rules = Board(Mode::Connect, {"S.", "SS"}, 3, "S");
  engine::RandomSource random(2);
  const Match3Rules::Pass pass = rules.RefillPass(random);
  EXPECT_TRUE(pass.drawFailed);
  EXPECT_TRUE(pass.entries.empty());
  EXPECT_EQ(Row(rules, 0), "S.");
  EXPECT_EQ(rules.types[0].currentOnField, 3);
}

TEST(Match3Rules, TheLineSearchFindsLinesOfThreeAndTheSpecialsBesideThemInTheBottomRow) {
  struct Case {
    std::vector<std::string> rows;
    Index start;
    int removed;  // distinct cells
  } cases[] = {
      {{"AAB", "BCC", "CBB"}, {0, 0}, 0},  // two in a row
      {{"AAA", "BCB", "CBC"}, {0, 1}, 3},  // three, from the middle
      {{"ABC", "ABC", "ADD"}, {2, 0}, 3},  // a column, from its foot
      {{"AAA", "ABC", "ACB"}, {0, 0}, 5},  // an L: both lines, the corner once
      {{"BCB", "AAA", "CSB"}, {1, 1}, 4},  // a special below, in the bottom row
      {{"BSB", "AAA", "CBC"}, {1, 1}, 3},  // a special above is not taken
      {{"SAA", "ABC", "ACB"}, {0, 1}, 0},  // a special starts nothing
  };
  for (const Case& c : cases) {
    Match3Rules rules = Board(Mode::Swap, c.rows);
    const engine::List<Index> found = rules.LineSearch(c.start);
    EXPECT_EQ(rules.Remove(found).Count(), c.removed) << c.rows[0] << "/" << c.rows[1];
  }
}

TEST(Match3Rules, RemovalCountsForTheFirstGoalOfTheNameAndFreesASpecialsPlace) {
  Match3Rules rules = Board(Mode::Swap, {"AAA", "BSB"});
  rules.goals = {
      {.name = "A", .amount = 2}, {.name = "A", .amount = 0}, {.name = "S", .amount = 1}};
  rules.Remove({{0, 0}, {0, 1}, {0, 2}, {0, 1}, {1, 1}});
  EXPECT_EQ(rules.goals[0].currentAmount, 3);
  EXPECT_EQ(rules.goals[1].currentAmount, 0);
  EXPECT_FLOAT_EQ(rules.goals[0].Progress(), 1);
  EXPECT_EQ(rules.types[rules.TypeOf("S")].currentOnField, 0);
  EXPECT_TRUE(rules.GoalsReached());
}

TEST(Match3Rules, TheGoalsAreReachedOnlyWhenEveryOneHasItsWholeAmount) {
  Match3Rules rules = Board(Mode::Connect, {"AAAAA", "ABBBA"});
  rules.goals = {{.name = "A", .amount = 6}, {.name = "B", .amount = 3}};
  rules.Remove({{1, 1}, {1, 2}, {1, 3}});
  rules.Remove({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  EXPECT_FALSE(rules.GoalsReached()) << "a chain of five, one short of six";
  rules.Remove({{1, 0}});
  EXPECT_TRUE(rules.GoalsReached());

  Match3Rules unmet = Board(Mode::Connect, {"AAAAAA", "BB...."});
  unmet.goals = {{.name = "A", .amount = 6}, {.name = "B", .amount = 3}};
  unmet.Remove({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}});
  EXPECT_FALSE(unmet.GoalsReached()) << "the first goal met, the second one short";
}

TEST(Match3Rules, APossibleMoveIsFoundInBothModes) {
  struct Case {
    Mode mode;
    std::vector<std::string> rows;
    bool hasMove;
  } cases[] = {
      {Mode::Swap, {"ABA", "CAC", "DBD"}, true},  // A drops into the top row's gap
      {Mode::Swap, {"AAB", "CDB", "DCA"}, false},
      {Mode::Swap, {"ABAA", "CDCD"}, true},        // one to the left, two to the right
      {Mode::Swap, {"SSA", "SSA", "BBC"}, false},  // specials never make a line
      {Mode::Connect, {"AB", "BA"}, false},        // each name twice
      {Mode::Connect, {"AB", "BA", "CA"}, true},   // A, A, A along a diagonal
      {Mode::Connect, {"ABA", "CDC"}, false},      // the two As are not neighbours
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Board(c.mode, c.rows).HasMove(), c.hasMove) << c.rows[0] << "/" << c.rows[1];
  }
}

TEST(Match3Rules, AChainTakesNearCellsAndGivesBackItsLastLinkOnly) {
  const Match3Rules rules = Board(Mode::Connect, {"AAAAA", "BBBBB"});
  Match3Rules::Chain chain;
  using Step = Match3Rules::Chain::Step;
  EXPECT_EQ(chain.Extend(rules, {0, 0}, 3), Step::Added);
  EXPECT_EQ(chain.Extend(rules, {0, 4}, 3), Step::Nothing);  // four units away
  EXPECT_EQ(chain.Extend(rules, {0, 3}, 3), Step::Added);    // three
  EXPECT_EQ(chain.Extend(rules, {0, 2}, 3), Step::Added);
  EXPECT_EQ(chain.Extend(rules, {0, 0}, 3), Step::Nothing);  // an earlier link
  EXPECT_EQ(chain.Extend(rules, {0, 3}, 3), Step::TookBackLast);
  EXPECT_EQ(chain.links, (engine::List<Index>{{0, 0}, {0, 3}}));
}

TEST(Match3Rules, ASwapTargetsTheNeighbourTowardsTheFingerRowsFirst) {
  EXPECT_EQ(Match3Rules::SwapTarget({2, 2}, {0, 4}), (Index{1, 2}));
  EXPECT_EQ(Match3Rules::SwapTarget({2, 2}, {2, 0}), (Index{2, 1}));
  EXPECT_EQ(Match3Rules::SwapTarget({2, 2}, {3, 2}), (Index{3, 2}));
}

// Plays a board as the puzzle does between two moves: refill passes until it is full, then
// reshuffles or redraws until it has a move, removing the lines that a reshuffle makes.
int Settle(Match3Rules& rules, engine::RandomSource& random) {
  for (int step = 1; step < 10'000; ++step) {
    const Match3Rules::Pass pass = rules.RefillPass(random);
    if (pass.drawFailed) return -step;
    if (!pass.full) continue;
    const Match3Rules::Remedy remedy = rules.RemedyForFullBoard(random);
    using Kind = Match3Rules::Remedy::Kind;
    if (remedy.kind == Kind::None) return step;
    if (remedy.kind == Kind::GaveUp) return -step;
    if (rules.GetMode() == Mode::Swap) rules.Remove(rules.AllMatches());
  }
  return -10'000;
}

TEST(Match3Rules, ABoardThatNoArrangementMakesPlayableIsDrawnAnewAfterSomeReshuffles) {
  // Each name at most twice: no line of three can form, however the tokens lie.
  Match3Rules rules = Board(Mode::Swap, {"ABC", "DEA", "BCD"});
  engine::RandomSource random(3);
  using Kind = Match3Rules::Remedy::Kind;
  for (int k = 0; k < Match3Rules::reshufflesBeforeRedraw; ++k) {
    ASSERT_EQ(rules.RemedyForFullBoard(random).kind, Kind::Reshuffled);
  }
  const Match3Rules::Remedy redraw = rules.RemedyForFullBoard(random);
  ASSERT_EQ(redraw.kind, Kind::Redrawn);
  EXPECT_EQ(redraw.redrawn.Count(), 9);
  EXPECT_GT(Settle(rules, random), 0);
  EXPECT_TRUE(rules.HasMove());
}

TEST(Match3Rules, EveryDealSettlesWithAMoveAfterAnyNumberOfMovesAndNeverLoops) {
  for (int seed = 0; seed < 1000; ++seed) {
    const Mode mode = seed % 2 ? Mode::Swap : Mode::Connect;
    // Two names on a small board, or five on a wide one, so that redraws are needed too.
    Match3Rules rules = seed % 3 ? Board(mode, {"......", "......", "......", "......"}, 1)
                                 : Board(mode, {"...", "...", "..."}, 1, "ABS");
    engine::RandomSource random(seed);
    for (int move = 0; move < 6; ++move) {
      const int steps = Settle(rules, random);
      ASSERT_GT(steps, 0) << "seed " << seed << ", move " << move;
      ASSERT_TRUE(rules.HasMove()) << "seed " << seed;
      // Take out a random cell's lines, or any three cells, as a player's move would.
      engine::List<Index> taken = rules.AllMatches();
      for (int k = 0; k < 3; ++k) {
        taken.Add({random.Below(rules.Rows()), random.Below(rules.Columns())});
      }
      rules.Remove(taken);
    }
  }
}

}  // namespace
}  // namespace tests
