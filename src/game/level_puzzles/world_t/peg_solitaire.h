#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_t/peg_board_rules.h"

namespace game::world_t {

using namespace level_puzzles;

// Marks a ball of the peg board.
class Cell_T_1_BallObject : public Component {
 public:
  static void Describe(Type<Cell_T_1_BallObject>& type);
};

// A peg board: a ball dragged to a free hole a jump away, straight or on a diagonal, takes off the
// board every ball that it passes over. Won when one ball is left. The restart button puts every
// ball back into its own hole.
class Cell_T_1_Balls : public LevelPuzzle {
 public:
  Cell_T_1_Balls();
  static void Describe(Type<Cell_T_1_Balls>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  bool CheckIfStarted() const;
  void Restart();
  void CheckIfFinished();

  List<Ref<Cell_T_1_BallObject>> ballObjects;  // those still on the board
  List<Ref<Node>> ballPositions;               // the holes; hole i is ball i's own
  Ref<Node> mainPoint;
  Ref<Cell_T_1_BallObject> heldObject;
  bool finished = false;
  bool started = false;
  bool restarting = false;
  List<Ref<Cell_T_1_BallObject>> cachedBalls;  // every ball, in order

 protected:
  void OnDisable() override;

 private:
  void SetUp() override;
  Vec2 Here(Vec3 world) const { return Vec2(node->ToLocal(world)); }
  void Release_Ball();
  // The free hole nearest to where the held ball was let go, or none.
  Ref<Node> GetClosestFreePoint(const Node& held) const;
  bool IsPointValid(Vec2 point, const Node& held) const;
  void CalculateMove(Vec3 from, Vec3 to, const Ref<Cell_T_1_BallObject>& ball);
  void Settle(const Ref<Node>& ball, Vec3 target);

  DragByOffset drag;
  Vec2 lastPoint;  // the held ball's hole, in the puzzle's space
  static constexpr std::string_view kRestartButton = "T-1-Restart_Button";
};

}  // namespace game::world_t
