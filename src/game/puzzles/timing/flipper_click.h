#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// While the handle is held a pointer swings up and down its scale; letting go while the pointer
// is inside the marked band wins.
class PzFlipperClick : public KitPuzzle {
 public:
  static void Describe(Type<PzFlipperClick>& type);

  void StarMove();
  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }

  // Up and down again, until a release stops it.
  Routine Swing();
  Routine PutPointerDown();
  void CheckClickPoint();

  Ref<Node> pointer;
  Ref<Node> clickHandle;
  float yUp = 1;
  float yDown = -1;
  float yUpRed = 0.5f;
  float yDownRed = 0;
  Vec3 upPos, downPos;
  float poitnerMoveTime = 1;  // seconds for one climb or one fall
  bool isMoving = false;
  bool isWon = false;
  PzEventSystem goodHit, badHit, completed;
  bool canclick = true;
  float disableClickDuration = 1;  // seconds
};

}  // namespace game::kit
