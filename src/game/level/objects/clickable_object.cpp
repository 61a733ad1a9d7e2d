/*
 * Sorts presses into taps and pans, and passes taps on as level events. A press records its place
 * and time, a drag compares itself with them, and a release that counts as a click calls the
 * virtual InteractableClicked, where the subclasses add sound or selection. A drop spot on the
 * same node can claim the tap first, and then no click is reported.
 */
#include "game/level/objects/clickable_object.h"

#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/objects/drop_spot_object.h"
#include "game/shell/sound/sound_manager.h"

namespace game::level {
namespace {

constexpr std::string_view kWiggleRoutine = "wiggle";
constexpr float kWiggleSeconds = 0.42f;
constexpr float kWiggleDegrees = 5;

}  // namespace

void ClickableObject::Describe(Type<ClickableObject>& type) {
  type.Base<InteractableObject>().Operations(OPERATION(InteractableClicked));
}

void ClickableObject::MouseDown(Vec3 position) {
  positionOfMouseDown = position;
  timeOfMouseDown = RealTime();
  clickIsValid = true;
}

void ClickableObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  // Squared lengths are compared, so 2000 means about 45 pixels. A drag of 30 by 30 gives 1800 and
  // is still a tap; 40 by 30 gives 2500 and pans.
  const bool wandered = SquaredLength(position - positionOfMouseDown) > minMagnitude;
  const bool lingered = RealTime() - timeOfMouseDown > minSecounds;
  // Only the next press makes it valid again, so returning to the starting point does not end the
  // pan.
  if (wandered || lingered) clickIsValid = false;
  if (!clickIsValid) ActLikePan();
}

void ClickableObject::MouseUp(Vec3, bool isClick) {
  if (isClick) {
    InteractableClicked();
  } else {
    Log("Invalid click");
  }
}

void ClickableObject::InteractableClicked() {
  if (!CheckDropClickConflict()) InteractableObjectEvents::instance->interactableClicked(this);
}

void ClickableObject::Refuse() {
  // A set restingAngle also marks a wiggle in progress. Starting over now would take a tilted
  // angle for the rest and leave the node crooked.
  if (restingAngle) return;
  restingAngle = node->LocalAngle();
  Start(kWiggleRoutine, Wiggle());
}

// Switched off mid-wiggle, it is put back as it was.
void ClickableObject::OnDisable() {
  if (const auto angle = std::exchange(restingAngle, std::nullopt)) node->SetLocalAngle(*angle);
}

// The swing of a wiggle: out, back past the rest, and settling.
Routine ClickableObject::Wiggle() {
  const float rest = *restingAngle;
  for (float t = 0; t < kWiggleSeconds; t += DeltaTime()) {
    const float share = t / kWiggleSeconds;
    // The sine makes three half swings while the factor before it shrinks to nothing: about 4.2
    // degrees one way at 0.07 s, 2.5 the other way at 0.21 s and 0.8 at 0.35 s.
    node->SetLocalAngle(rest + kWiggleDegrees * (1 - share) * std::sin(share * 3 * kPi));
    co_await NextFrame();
  }
  // The loop ends on a frame short of the full time, so the exact angle is set here.
  node->SetLocalAngle(rest);
  restingAngle.reset();
}

void ClickableObject::ActLikePan() { InputManager::instance->MoveWithInput(); }

// The spot has either delivered the item already or is about to, by the order of the components.
bool ClickableObject::CheckDropClickConflict() {
  const auto spot = node->Get<DropSpotObject>();
  if (!spot) return false;
  // Reading the flag also clears it, so one delivery swallows one click and the next tap counts
  // again.
  return std::exchange(spot->dropspotAndClickableConflict, false) || spot->WantsSelectedItem();
}

void ClickEventObject::Describe(Type<ClickEventObject>& type) {
  type.Base<ClickableObject>()
      .Fields(FIELD(enableClickSound), FIELD(autoClick), FIELD(soundIDZZ), FIELD(delay))
      .Operations(OPERATION(PlaySound))
      .Expects([](const ClickEventObject& self, Expectations& expect) {
        if (self.enableClickSound) shell::Plays(expect, self.soundIDZZ);
      });
}

void ClickEventObject::OnEnable() {
  // The qualified call bypasses the override below, so a click made on appearing plays no sound.
  if (autoClick) ClickableObject::InteractableClicked();
}

void ClickEventObject::InteractableClicked() {
  ClickableObject::InteractableClicked();
  if (enableClickSound) After(delay, &ClickEventObject::PlaySound);
}

void ClickEventObject::PlaySound() { shell::PlaySound(soundIDZZ); }

void SelectableObject::Describe(Type<SelectableObject>& type) {
  type.Base<ClickableObject>().Fields(FIELD(selected));
}

void SelectableObject::InteractableClicked() {
  // The base class is not called, so a selection raises neither a click event nor the check for a
  // drop spot.
  selected = !selected;
  const InteractableObjectEvents& events = *InteractableObjectEvents::instance;
  (selected ? events.interactableSelected : events.interactableDeselected)(this);
}

void DropSpotClickableObject::InteractableClicked() {
  Log("InteractableClicked");
  ClickableObject::InteractableClicked();
}

}  // namespace game::level
