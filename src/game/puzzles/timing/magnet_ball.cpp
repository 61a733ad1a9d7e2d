/*
 * A tapped magnet draws the ball along a straight line, and the ball's contacts decide the rest:
 * the labyrinth sends it back, a checkpoint changes where it goes back to, and the finish wins.
 * `spawnLocation` is in the space of the ball's parent, like the movement itself.
 */
#include "game/puzzles/timing/magnet_ball.h"

#include "engine/animation/animator.h"
#include "game/level/minigames/minigame_object.h"

namespace game::kit {

void PzMagnetBall::Describe(Type<PzMagnetBall>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(checkPointsParentObject), FIELD(finishPoint),
                                FIELD(labyrinth), FIELD(magnetParentObject), FIELD(moveSpeed),
                                FIELD(distance), FIELD(canClick), FIELD(completed),
                                FIELD(startedMoving), FIELD(stoppedMoving), FIELD(hitEdge),
                                FIELD(magnetClick));
}

void PzMagnetBall::OnStart() { spawnLocation = node->LocalPosition(); }

Ref<level::MinigameObject> PzMagnetBall::WonMinigame() const {
  return node->GetAbove<level::MinigameObject>();
}

bool PzMagnetBall::IsMagnet(const Ref<Node>& object) const {
  // The climb through the parents accepts a tap on any node below the magnets' parent, or on that
  // parent itself.
  for (Node* at = object.Get(); at; at = at->Parent().Get()) {
    if (magnetParentObject && at == magnetParentObject.Get()) return true;
  }
  return false;
}

void PzMagnetBall::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver() || !hit) return;
  const Ref<Node> tapped = hit.GetNode();
  // The magnet that already draws the ball is ignored, so a second tap does not restart the run.
  if (tapped == activeMagnet || !IsMagnet(tapped)) return;
  StopAllRoutines();
  activeMagnet = tapped;
  magnetClick.InvokeEvents();
  if (const auto clip = activeMagnet->Get<ClipPlayer>()) clip->Play();
  stoppedMoving.InvokeEvents();
  startedMoving.InvokeEvents();
  moving = Start(moveTowardsMagnet());
}

// In the board's own units, which stay the same while the close-up moves and grows.
Routine PzMagnetBall::moveTowardsMagnet() {
  const Ref<Node> parent = node->Parent();
  const Vec3 start = node->LocalPosition();
  // Worked out afresh each frame, so the ball follows a magnet that moves; the depth stays the
  // ball's own.
  const auto target = [&] {
    return WithZ(Vec2(parent->ToLocal(activeMagnet->Position())), start.z);
  };
  // The time is fixed at the start: a distance of 3 at speed 1.5 takes 2 seconds. At distance 0
  // the loop is skipped, and nothing divides by zero.
  const float seconds = Distance(Vec2(start), Vec2(target())) / moveSpeed;
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += DeltaTime();
    node->SetLocalPosition(start + (target() - start) * Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
}

void PzMagnetBall::OnContactEnter(const Contact& contact) {
  Log("Trigger enter");
  const Ref<Node> other = contact.other ? contact.other->node : nullptr;
  if (!other || IsOver()) return;
  if (labyrinth && other == labyrinth->node) {
    hitEdge.InvokeEvents();
    stoppedMoving.InvokeEvents();
    // The run must stop before the ball is put back, or its next frame would return the ball to
    // the old line. Clearing the magnet lets the same one be tapped again.
    moving.Stop();
    node->SetLocalPosition(spawnLocation);
    activeMagnet = nullptr;
  }
  if (other == finishPoint) {
    StopAllRoutines();
    canPlay = canClick = false;
    Win(&completed);
  }
  for (Node* at = other.Get(); at && checkPointsParentObject; at = at->Parent().Get()) {
    if (at != checkPointsParentObject.Get()) continue;
    // The touched object's own position is kept, not that of the checkpoints' parent, and the ball
    // rolls on.
    const Vec3 local = node->Parent()->ToLocal(other->Position());
    spawnLocation = WithZ(Vec2(local), node->LocalPosition().z);
    break;
  }
}

}  // namespace game::kit
