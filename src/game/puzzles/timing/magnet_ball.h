#pragma once

#include "engine/physics/collider.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A ball in a labyrinth that slides straight towards the magnet that the player taps. A wall sends
// it back to its last checkpoint, and the finish wins. It sits on the ball itself.
class PzMagnetBall : public KitPuzzle, public ContactListener {
 public:
  PzMagnetBall() { canPlay = false; }
  static void Describe(Type<PzMagnetBall>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  // The ball is a part of the board, whose minigame it finishes.
  Ref<level::MinigameObject> WonMinigame() const override;
  void OnContactEnter(const Contact& contact) override;

  Routine moveTowardsMagnet();
  bool IsMagnet(const Ref<Node>& object) const;

  Ref<Node> checkPointsParentObject;
  Ref<Node> finishPoint;
  Vec3 spawnLocation;  // local
  Ref<PolygonCollider> labyrinth;
  Ref<Node> magnetParentObject;
  Ref<Node> activeMagnet;
  float moveSpeed = 4;  // world units a second
  float distance = 0;
  RoutineHandle moving;
  bool canClick = true;
  PzEventSystem completed, startedMoving, stoppedMoving, hitEdge, magnetClick;
};

}  // namespace game::kit
