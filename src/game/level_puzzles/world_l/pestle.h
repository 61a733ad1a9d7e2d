#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_l {

using namespace level_puzzles;

// The pestle that the player grinds with; it has nothing of its own.
class PastlePart_L_1 : public Component {
 public:
  static void Describe(Type<PastlePart_L_1>& type);

  // Glides it back to a world position.
  void MoveToPosition(Vec3 position);
};

// A pestle dragged over the mortar. Let go on it, it raises "make_black_poweder" and stays there,
// as often as that is done; let go anywhere else, it glides back. It finishes nothing itself and
// takes a skip as any puzzle does, but does not close: the room's reactions do both.
class PastleController_L_1 : public LevelPuzzle {
 public:
  PastleController_L_1() : LevelPuzzle({.exitDelay = 0.45f, .logs = kLogSkipLoudly}) {}
  static void Describe(Type<PastleController_L_1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void GlideBack(const Ref<Node>& pestle, Vec3 target);

 private:
  void OnDisable() override;

  Ref<Collider> mortarCollider;  // the drop area
  Ref<PastlePart_L_1> tempBlock;
  DragByOffset drag;
};

}  // namespace game::world_l
