/*
 * Judges a jump on the peg board from plain coordinates: its length and its slant decide whether
 * it is allowed, and a separate pass finds the shapes that its straight way meets.
 */
#include "game/level_puzzles/world_t/peg_board_rules.h"

#include "game/level_puzzles/common/maze_helper.h"

namespace game::world_t {
namespace {

constexpr float kShortestJump = 1.8f;
constexpr float kLongestJump = 3.2f;

using level_puzzles::T_3_MazeHelper;

}  // namespace

bool PegBoardRules::IsJumpValid(Vec2 from, Vec2 to) {
  const float length = engine::Distance(from, to);
  // Both limits are exclusive: a jump of 1.8 or 3.2 is refused, while one of (2, 0), 2 long, goes
  // on to the angle check.
  return length > kShortestJump && length < kLongestJump && IsAngleValid(from, to);
}

bool PegBoardRules::IsAngleValid(Vec2 from, Vec2 to) {
  const int angle = T_3_MazeHelper::WholeDegreesOf(to - from);
  const auto within = [angle](int low, int high) {
    return T_3_MazeHelper::IsWithin(angle, low, high);
  };
  return angle == 0 || within(42, 48) || within(67, 70) || within(88, 92) || within(128, 136) ||
         within(178, 180);
}

List<int> PegBoardRules::Crossed(Vec2 from, Vec2 to, const List<Shape>& others) {
  List<int> crossed;
  // The results are indices into others, in rising order.
  for (int ball = 0; ball < others.Count(); ++ball) {
    if (others[ball].Meets(from, to)) crossed.Add(ball);
  }
  return crossed;
}

}  // namespace game::world_t
