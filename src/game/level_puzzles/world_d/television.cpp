#include "game/level_puzzles/world_d/television.h"

#include "game/level/reactions/reaction_controller.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_d {
namespace {

constexpr float kSliderReach = 2.5f;  // either way from the middle of the sliders' track

}  // namespace

// Two of the lower bounds are compared as doubles, so that a slider on the float nearest 1.4 is
// still short of the red window, and one on the float nearest -1.9 inside the green.
bool TelevisionTuned(float red, float green, float blue) {
  return static_cast<double>(red) >= 1.4 && red < 2.0f && static_cast<double>(green) >= -1.9 &&
         green < -0.9f && blue >= 0.5f && blue < 1.2f;
}

TV_MG_Controller_D_1::TV_MG_Controller_D_1()
    : LevelPuzzle({.logs = kLogGameFinished, .winEndsOwnMinigame = true}) {}

void TV_MG_Controller_D_1::Describe(Type<TV_MG_Controller_D_1>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(slider_r), FIELD(slider_g), FIELD(slider_b), FIELD(sliderName),
              FIELD(minigameSolved))
      .Operations(OPERATION(CheckGameFinished))
      .Expects([](const TV_MG_Controller_D_1& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        for (const Ref<Node>& slider : {self.slider_r, self.slider_g, self.slider_b}) {
          expect.NameHas(slider.Get(), self.sliderName);
        }
      });
}

bool TV_MG_Controller_D_1::IsSlider(const Hit& hit) const { return HitNameHas(hit, sliderName); }

void TV_MG_Controller_D_1::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (minigameSolved || !IsSlider(hit)) return;
  tempBlock = hit.GetNode();
  blockStartingPosition = tempBlock->LocalPosition();
  startingMousePosition = position;
  PlaySound(SoundItem::C2LockButton);
}

// The slider follows the finger sideways, from where it was, along its parent.
void TV_MG_Controller_D_1::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (minigameSolved || !tempBlock) return;
  const Ref<Node> track = tempBlock->Parent();
  const float moved = track->ToLocal(core::FingerAt(position)).x -
                      track->ToLocal(core::FingerAt(startingMousePosition)).x;
  Vec3 at = tempBlock->LocalPosition();
  at.x = std::clamp(blockStartingPosition.x + moved, -kSliderReach, kSliderReach);
  tempBlock->SetLocalPosition(at);
}

void TV_MG_Controller_D_1::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (minigameSolved) return;
  if (IsSlider(hit)) CheckGameFinished();
  tempBlock = nullptr;
}

void TV_MG_Controller_D_1::CheckGameFinished() {
  if (TelevisionTuned(slider_r->LocalPosition().x, slider_g->LocalPosition().x,
                      slider_b->LocalPosition().x)) {
    Win();
  }
}

void CustomClickController_D_1::Describe(Type<CustomClickController_D_1>& type) {
  type.Base<level::MiniGameInputController>()
      .Fields(FIELD(clickObjName), FIELD(playSound), FIELD(objForAnim), FIELD(shakeStrength),
              FIELD(shakeDecay), FIELD(shake_intensity))
      .Operations(OPERATION(SelefClickTrigger), OPERATION(Shake), OPERATION(ShakingStopped))
      .Expects([](const CustomClickController_D_1&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::ButtonNegative});
      });
}

void CustomClickController_D_1::OnEnable() {
  MiniGameInputController::OnEnable();
  if (objForAnim) _transform = objForAnim;
}

// A shake cut short, when the case opens and hides this or its close-up shuts, would leave the
// thing where the last frame threw it, perhaps in front of what lies behind it.
void CustomClickController_D_1::OnDisable() {
  MiniGameInputController::OnDisable();
  if (shake_intensity <= 0) return;
  shake_intensity = 0;
  ShakingStopped();
}

void CustomClickController_D_1::Pressed(Vec3, const Hit& hit) {
  if (hit) clickObjName = hit.GetNode()->name;
}

// Any object will do, and a drag that ends where it began is a tap too.
void CustomClickController_D_1::Released(Vec3, bool, const Hit& hit) {
  if (hit && hit.GetNode()->name == clickObjName) SelefClickTrigger();
}

void CustomClickController_D_1::SelefClickTrigger() {
  if (playSound) PlaySound(SoundItem::ButtonNegative);
  if (objForAnim) Shake();
}

// A tap during a shake starts it over from the pose that it had before it began.
void CustomClickController_D_1::Shake() {
  if (!_transform) _transform = objForAnim;
  if (!shaking.IsRunning()) {
    originPosition = _transform->LocalPosition();
    originRotation = _transform->LocalRotation();
  }
  shake_intensity = shakeStrength;
  if (!shaking.IsRunning()) shaking = Start(ShakeIt());
}

// A tap in the frame after the thing has come to rest shakes it again.
Routine CustomClickController_D_1::ShakeIt() {
  do {
    while (shake_intensity > 0) {
      _transform->SetLocalPosition(originPosition + Random().InUnitSphere() * shake_intensity);
      Quat turned = originRotation;
      for (int i = 0; i < 4; ++i)
        turned[i] += 0.2f * Random().Float(-shake_intensity, shake_intensity);
      _transform->SetLocalRotation(turned);
      shake_intensity -= shakeDecay;
      co_await NextFrame();
    }
    ShakingStopped();
    co_await NextFrame();
  } while (shake_intensity > 0);
}

void CustomClickController_D_1::ShakingStopped() {
  if (!_transform) return;
  _transform->SetLocalPosition(originPosition);
  _transform->SetLocalRotation(originRotation);
}

void CustomSpineClickController_D_1::Describe(Type<CustomSpineClickController_D_1>& type) {
  type.Base<level::MiniGameInputController>()
      .Fields(FIELD(clickObjName), FIELD(playSound), FIELD(reaction))
      .Expects([](const CustomSpineClickController_D_1& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::ButtonNegative});
        expect.Offers(level::kReactionIds, self.reaction);
      });
}

void CustomSpineClickController_D_1::Pressed(Vec3, const Hit& hit) {
  if (hit) clickObjName = hit.GetNode()->name;
}

void CustomSpineClickController_D_1::Released(Vec3, bool, const Hit& hit) {
  if (!hit || hit.GetNode()->name != clickObjName) return;
  level::RaiseReaction(reaction);
  if (playSound) PlaySound(SoundItem::ButtonNegative);
}

}  // namespace game::world_d
