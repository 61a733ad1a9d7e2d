/*
 * Turns a knob after the finger and judges its angle when it is let go. A press decides whether
 * the knob is held, holding turns it, and the release compares it with the next hour in the list.
 * A right stop moves on to the next hour, and the last one wins. A wrong stop blocks the knob and
 * starts a chain of timed calls: red lamp, turn back to upright, unblock.
 */
#include "game/level_puzzles/keypads/dial_safe.h"

#include "engine/graphics/camera.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::keypads {
namespace {

constexpr std::string_view kKnobName = "D.5.AB.ZZ3-Safe-Knob";
// Both ends count. Nine o'clock is -270, the same as 90 degrees, so 70 to 110 passes. Stops are 30
// apart, so neighbouring hours overlap by 10 degrees.
constexpr float kTolerance = 20;  // degrees to either side of an hour

// Where the knob points at an hour, in degrees anticlockwise from upright.
float StopOf(int hour) { return NormalizeAngle(-30.0f * hour); }

// What follows a wrong stop.
constexpr float kRedLampSeconds = 0.3f;
constexpr float kTurnBackSeconds = 0.2f;
constexpr float kUnblockSeconds = 0.25f;  // from the start of the turn

}  // namespace

void Cell_D_5_SafeController::Describe(Type<Cell_D_5_SafeController>& type) {
  type.Base<CodeLock>()
      .Fields(FIELD(knobObj), FIELD(redLight), FIELD(greenLight), FIELD(hours), FIELD(step))
      .Operations(OPERATION(SetUpLights), OPERATION(ResetState), OPERATION(UnBlockRotate))
      .Expects([](const Cell_D_5_SafeController&, Expectations& expect) {
        shell::Plays(expect, SoundItem::D5SafeMechanizam);
        expect.Below(kKnobName);
      });
}

void Cell_D_5_SafeController::Pressed(Vec3, const Hit& hitObject) {
  canRotate = !blockRotate && HitNameHas(hitObject, kKnobName);
}

void Cell_D_5_SafeController::Holding(Vec3 position) {
  if (!canRotate) return;
  const Vec2 toFinger = Vec2(Camera::Main()->ScreenToWorld(position)) - Vec2(knobObj->Position());
  knobObj->SetAngle(SignedAngle({0, 1}, toFinger));
  const float angle = knobObj->LocalAngle();
  // No angle is stored before the first hold, so that one sounds in any case; later a still knob
  // is silent.
  if (std::exchange(previousAngle, angle) != angle) PlaySound(SoundItem::D5SafeMechanizam);
}

void Cell_D_5_SafeController::Released(Vec3, bool, const Hit&) {
  if (!std::exchange(canRotate, false)) return;
  CheckFinish();
  PlaySound(SoundItem::D5SafeMechanizam);
}

void Cell_D_5_SafeController::CheckFinish() {
  const float angle = knobObj->LocalAngle();
  Log("{}", angle);
  // Keeps hours[step] within the list once every stop has been made.
  if (step < hours.Count()) {
    if (std::abs(DeltaAngle(angle, StopOf(hours[step]))) <= kTolerance) {
      ++step;
    } else {
      Refuse();
    }
  }
  Log("CheckFinish: {} : {} : {} : {}", step, BoolText(step > 0), BoolText(step > 1),
      BoolText(step > 2));
  if (step == hours.Count()) Win();
}

void Cell_D_5_SafeController::OnWon() {
  CodeLock::OnWon();
  SetUpLights(true);
}

void Cell_D_5_SafeController::SetUpLights(bool correct) {
  redLight->SetActive(!correct);
  greenLight->SetActive(correct);
}

void Cell_D_5_SafeController::Refuse() {
  blockRotate = true;
  SetUpLights(false);
  After(kRedLampSeconds, &Cell_D_5_SafeController::ResetState);
}

void Cell_D_5_SafeController::ResetState() {
  step = 0;
  Start(Rotate(kTurnBackSeconds));
  After(kUnblockSeconds, &Cell_D_5_SafeController::UnBlockRotate);
}

// The shorter way to upright, but a knob that is upright already makes a whole turn.
Routine Cell_D_5_SafeController::Rotate(float duration) {
  const float start = knobObj->Angle();
  // From 90 the angle falls to 0; from 270 it climbs to 360, which is upright too.
  const float end = start > 0 && start < 180 ? 0 : 360;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += DeltaTime();
    knobObj->SetAngle(NormalizeAngle(Lerp(start, end, elapsed / duration)));
    co_await NextFrame();
  }
}

void Cell_D_5_SafeController::UnBlockRotate() {
  blockRotate = false;
  redLight->SetActive(false);
  greenLight->SetActive(false);
}

}  // namespace game::keypads
