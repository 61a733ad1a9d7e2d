/*
 * Pressing the handle starts Swing, and releasing it stops the pointer, judges its height and
 * sends it back down. `isMoving` marks a hold under way, so other releases are ignored. `canclick`
 * bars a new hold until the wait after a miss is over, and it stays off after a win.
 */
#include "game/puzzles/timing/flipper_click.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzFlipperClick::Describe(Type<PzFlipperClick>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(pointer), FIELD(clickHandle), FIELD(yUp), FIELD(yDown), FIELD(yUpRed),
              FIELD(yDownRed), FIELD(poitnerMoveTime), FIELD(isMoving), FIELD(isWon),
              FIELD(goodHit), FIELD(badHit), FIELD(completed), FIELD(canclick),
              FIELD(disableClickDuration))
      .Operations(OPERATION(StarMove));
}

void PzFlipperClick::OnStart() {
  const Vec3 p = pointer->LocalPosition();
  upPos = {p.x, yUp, p.z};
  downPos = {p.x, yDown, p.z};
}

void PzFlipperClick::StarMove() { Start(Swing()); }

void PzFlipperClick::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canclick || !hit || hit.GetNode() != clickHandle || isWon) return;
  // A return that is still running would pull the pointer against the new swing.
  StopAllRoutines();
  canclick = false;
  StarMove();
  isMoving = true;
}

Routine PzFlipperClick::Swing() {
  for (bool climbing = true;; climbing = !climbing) {
    const Vec3 from = climbing ? downPos : upPos, to = climbing ? upPos : downPos;
    // The move time must be above zero, or the outer loop would never wait for a frame. With
    // heights -1 and 1 and one second, the pointer is at -0.5 after a quarter of the climb.
    for (float elapsed = 0; elapsed < poitnerMoveTime;) {
      elapsed += DeltaTime();
      pointer->SetLocalPosition(from + (to - from) * Clamp01(elapsed / poitnerMoveTime));
      co_await NextFrame();
    }
  }
}

void PzFlipperClick::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!isMoving) return;
  // The stop comes first, because CheckClickPoint starts the return, which must go on.
  StopAllRoutines();
  CheckClickPoint();
  isMoving = false;
}

void PzFlipperClick::CheckClickPoint() {
  const float y = pointer->LocalPosition().y;
  // The edges do not count: in a band from 0 to 0.5, 0.25 wins but 0.5 misses.
  if (yDownRed < y && y < yUpRed) {
    isWon = true;
    Win(&completed);
    goodHit.InvokeEvents();
  } else {
    badHit.InvokeEvents();
    // A delayed call, which the close-up shutting does not stop.
    InputManager::instance->DisableInputsForDuration(disableClickDuration);
    After(disableClickDuration, [this] { canclick = true; });
  }
  Start(PutPointerDown());
}

Routine PzFlipperClick::PutPointerDown() {
  co_await Seconds(0.3f);
  const Vec3 from = pointer->LocalPosition();
  for (float elapsed = 0; elapsed < 0.5f;) {
    elapsed += DeltaTime();
    // Doubling the time fits the whole way into half a second.
    pointer->SetLocalPosition(from + (downPos - from) * Clamp01(2 * elapsed));
    co_await NextFrame();
  }
}

// A swing or a return cut short ends with the pointer down, and a hold that was never let go
// counts for nothing.
void PzFlipperClick::OnDisable() {
  KitPuzzle::OnDisable();
  // Equal points mean that there is no swing to undo, so the pointer is left where it is.
  if (!pointer || upPos == downPos) return;
  pointer->SetLocalPosition(downPos);
  if (std::exchange(isMoving, false)) canclick = true;
}

}  // namespace game::kit
