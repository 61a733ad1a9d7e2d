#include "game/level_puzzles/world_t/line_maze_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace tests {
namespace {

using game::world_t::Edge;
using game::world_t::LineMazeRules;

// A diamond of four studs, 1.7 apart along its sides and 2.4 across: four lines, none across.
LineMazeRules Diamond() {
  return LineMazeRules({{0, 0, 0}, {1.2f, 1.2f, 0}, {2.4f, 0, 0}, {1.2f, -1.2f, 0}});
}

TEST(LineMazeRulesTest, IsSolvedWithEveryLineInkedAndNotOneShort) {
  LineMazeRules maze = Diamond();
  EXPECT_EQ(maze.OpenLines(), 4);
  EXPECT_FALSE(maze.Ink(0, 2)) << "across the diamond is no line";
  EXPECT_TRUE(maze.Ink(0, 1));
  EXPECT_TRUE(maze.Ink(2, 1)) << "a line either way round";
  EXPECT_FALSE(maze.Ink(1, 2)) << "a line travelled again inks nothing";
  EXPECT_TRUE(maze.Ink(2, 3));
  EXPECT_FALSE(maze.IsSolved()) << "one line short";
  EXPECT_EQ(maze.OpenLines(), 1);
  EXPECT_TRUE(maze.Ink(3, 0));
  EXPECT_TRUE(maze.IsSolved());
}

TEST(LineMazeRulesTest, ADrawingCanGoOnFromAStudWithALineLeftAndAWipeOpensThemAll) {
  LineMazeRules maze = Diamond();
  maze.Ink(0, 1);
  maze.Ink(1, 2);
  EXPECT_FALSE(maze.CanGoOn(1)) << "both lines of the top stud inked";
  EXPECT_TRUE(maze.CanGoOn(2));
  EXPECT_TRUE(maze.CanGoOn(0)) << "its line down is open, and the line across is none";
  maze.Wipe();
  EXPECT_EQ(maze.OpenLines(), 4);

  // The middle stud halves the line between the other two, which shares its key with no way from
  // the middle: when both its own lines are inked, it is stuck.
  LineMazeRules row({{0, 0, 0}, {0.6f, 0.6f, 0}, {1.2f, 1.2f, 0}});
  row.Ink(0, 1);
  row.Ink(1, 2);
  EXPECT_EQ(row.OpenLines(), 1);
  EXPECT_FALSE(row.CanGoOn(1));
}

TEST(LineMazeRulesTest, AnEdgeIsItsMidpointAndTwoMidpointsThatShareAKeyAreStillTwo) {
  const Edge edge(0, 1, {1.5f, 2.5f, 0});
  EXPECT_EQ(edge, Edge(2, 3, {1.5f, 2.5f, 0}));
  // Flipping bit 2 of x and bit 0 of y leaves the mixed key as it was.
  const auto flip = [](float value, std::uint32_t bit) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) ^ bit);
  };
  const Edge twin(0, 1, {flip(1.5f, 4), flip(2.5f, 1), 0});
  EXPECT_EQ(twin.Id(), edge.Id());
  EXPECT_FALSE(twin == edge);
  EXPECT_EQ(Edge::KeyOf({-0.0f, 0, 0}), Edge::KeyOf({0, 0, 0}));
}

}  // namespace
}  // namespace tests
