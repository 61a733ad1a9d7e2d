/*
 * Runs a timing game in which OnFrame swings the needle, contacts with the green area set its
 * inGreenArea flag, and Pressed reads that flag when the button is tapped. A hit counts, swings
 * the axe and speeds up the needle; a miss goes to Shake. canClick ties these together: while it
 * is false, during a shake and after the win, taps are ignored and the needle stands still.
 */
#include "game/level_puzzles/world_m/chopping.h"

#include "engine/physics/body.h"

namespace game::world_m {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressDepth = 0.1f;
constexpr float kChopSeconds = 0.15f;
constexpr float kChopAngle = -90;
constexpr float kShakeSeconds = 0.5f;

}  // namespace

void M_1_MG_GreenArea::Describe(Type<M_1_MG_GreenArea>&) {}

void M_1_MG_Pointer::Describe(Type<M_1_MG_Pointer>& type) {
  type.Fields(FIELD(moveSpeed), FIELD(amplitude), FIELD(inGreenArea), FIELD(displacement))
      .Operations(OPERATION(Oscillate), OPERATION(InGreenArea));
}

void M_1_MG_Pointer::Oscillate() {
  // The phase is added up from frame to frame, so a change of moveSpeed alters the pace from here
  // on without making the needle jump. With amplitude 3.3, a phase of half pi puts it at 3.3 and
  // pi brings it back to 0.
  displacement += DeltaTime() * moveSpeed;
  const Vec3 at = node->LocalPosition();
  const Vec3 to(at.x, std::sin(displacement) * amplitude, at.z);
  const Ref<Body> body = node->Get<Body>();
  if (body && node->Parent()) {
    body->MoveTo(Vec2(node->Parent()->ToWorld(to)));
  } else {
    node->SetLocalPosition(to);
  }
}

void M_1_MG_Pointer::OnContactEnter(const Contact& contact) {
  if (contact.other && contact.other->node->Get<M_1_MG_GreenArea>()) inGreenArea = true;
}

void M_1_MG_Pointer::OnContactExit(const Contact& contact) {
  if (contact.other && contact.other->node->Get<M_1_MG_GreenArea>()) inGreenArea = false;
}

void M_1_MG_Axe::Describe(Type<M_1_MG_Axe>& type) { type.Operations(OPERATION(Chop)); }

// A chop during a chop starts from the angle reached, and always comes back upright.
void M_1_MG_Axe::Chop() {
  swing.Kill();
  swing = TweenSequence(
      {TweenLocalAngle(node, kChopAngle, kChopSeconds), TweenLocalAngle(node, 0, kChopSeconds)});
}

void M_1_MG_ChopButton::Describe(Type<M_1_MG_ChopButton>& type) {
  type.Operations(OPERATION(Press));
}

// The button sinks and comes back to the size that it had at rest, however fast it is pressed.
void M_1_MG_ChopButton::Press() {
  // The size is read while no press is running. Read halfway down, a scale of 0.95 would become
  // the new rest size and the button would shrink a little with each quick tap.
  if (!press.IsRunning() || !restScale) restScale = node->LocalScale();
  press.Kill();
  press = TweenSequence({TweenScale(node, *restScale - Vec3(kPressDepth), kPressSeconds),
                         TweenScale(node, *restScale, kPressSeconds)});
}

M_1_MG_Controller::M_1_MG_Controller() : LevelPuzzle({}) {}

void M_1_MG_Controller::Describe(Type<M_1_MG_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(pointer), FIELD(axe), FIELD(slider), FIELD(chopButton), FIELD(chopCounter),
              FIELD(canClick), FIELD(chopsToWin), FIELD(speedUp))
      .Operations(OPERATION(Shake))
      .Expects([](const M_1_MG_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::M1MinigameChopping, SoundItem::S4_Incorrect});
      });
}

void M_1_MG_Controller::OnFrame() {
  if (canClick && pointer) pointer->Oscillate();
}

void M_1_MG_Controller::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick) return;
  chopButton = hit ? hit.GetNode()->Get<M_1_MG_ChopButton>() : nullptr;
  if (!chopButton) return;
  chopButton->Press();
  if (!pointer->InGreenArea()) {
    Shake();
    PlaySound(SoundItem::S4_Incorrect);
    // A miss costs neither the chops counted so far nor the speed gained.
    return;
  }
  ++chopCounter;
  if (axe) axe->Chop();
  // With the default values the speed goes from 1 to 1.5 and then to 2.25 for the third chop.
  pointer->moveSpeed *= speedUp;
  if (chopCounter >= chopsToWin) {
    canClick = false;
    Win();
    return;
  }
  PlaySound(SoundItem::M1MinigameChopping);
}

// The tween runs on in game time while the close-up is shut, so the taps come back either way.
void M_1_MG_Controller::Shake() {
  canClick = false;
  shake.Kill();
  shake = TweenShake(slider, kShakeSeconds, 1, 10, 90).OnDone(this, &M_1_MG_Controller::ShakeEnded);
}

void M_1_MG_Controller::ShakeEnded() { canClick = true; }

}  // namespace game::world_m
