/*
 * Runs two separate puzzles: a guitar to be played in the right order and a sink with two handles
 * to be set. In both, Pressed looks for a part on the node that was hit, lets that part act, then
 * compares the new state with the goal. A win clears canClick, and from then on taps are ignored.
 */
#include "game/level_puzzles/world_m/guitar_sink.h"

#include "engine/animation/skeleton.h"

namespace game::world_m {
namespace {

constexpr int kPositions = 8;
constexpr float kTurnDegrees = -45;
constexpr float kTurnSeconds = 0.1f;

}  // namespace

void M_3_MG_String::Describe(Type<M_3_MG_String>& type) {
  type.Fields(FIELD(ID), FIELD(soundItem), FIELD(skeletonAnimation), FIELD(wireAnim))
      .Operations(OPERATION(PlayStringSound))
      .Expects([](const M_3_MG_String& self, Expectations& expect) {
        shell::Plays(expect, self.soundItem);
      });
}

// The string vibrates once from the start of its animation, however it was vibrating before.
void M_3_MG_String::PlayStringSound() {
  if (skeletonAnimation) {
    skeletonAnimation->timeScale = 1;
    skeletonAnimation->SetAnimation(0, NameOf(wireAnim), false);
  }
  PlaySound(soundItem);
}

M_3_MG_GuitarController::M_3_MG_GuitarController()
    : LevelPuzzle({.id = "Cell_M3_guitar", .mutesMusic = true}) {}

void M_3_MG_GuitarController::Describe(Type<M_3_MG_GuitarController>& type) {
  type.Base<LevelPuzzle>().Fields(FIELD(currentString), FIELD(order), FIELD(stringCount),
                                  FIELD(canClick));
}

void M_3_MG_GuitarController::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick) return;
  currentString = hit ? hit.GetNode()->Get<M_3_MG_String>() : nullptr;
  if (!currentString) return;
  ++stringCount;
  currentString->PlayStringSound();
  // The count already includes this pluck, so its note is at stringCount - 1, and the test against
  // Count comes first to keep that index in range. A wrong pluck is not taken as a new first note:
  // with the default order, 2 then 2 leaves the count at 0, and 2 must be plucked again.
  if (stringCount > order.Count() || currentString->ID != order[stringCount - 1]) {
    Log("Greska u sviranju : {}", currentString->ID);
    stringCount = 0;
    return;
  }
  if (stringCount == order.Count()) {
    canClick = false;
    Win();
  }
}

void M_3_MG_SinkButton::Describe(Type<M_3_MG_SinkButton>& type) {
  type.Fields(FIELD(targetValue), FIELD(currentValue))
      .Operations(OPERATION(Turn), OPERATION(RotateHandle), OPERATION(Correct));
}

void M_3_MG_SinkButton::OnCreate() { restAngle = node->LocalAngle(); }

void M_3_MG_SinkButton::Turn() {
  currentValue = currentValue == kPositions ? 1 : currentValue + 1;
  RotateHandle();
}

// The handle turns on from wherever a turn left it, to the angle of its position, so that a quick
// tap never leaves it between two of them.
void M_3_MG_SinkButton::RotateHandle() {
  turning.Kill();
  // Position 1 is the rest angle, position 3 lies at -90 degrees from it and position 8 at -315.
  // Turn changes currentValue before the tween starts, so Correct does not wait for the handle to
  // arrive.
  turning = TweenLocalAngle(node, restAngle + kTurnDegrees * static_cast<float>(currentValue - 1),
                            kTurnSeconds);
}

M_3_MG_SinkController::M_3_MG_SinkController() : LevelPuzzle({.id = "Cell_M3_sink"}) {}

void M_3_MG_SinkController::Describe(Type<M_3_MG_SinkController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(blueButton), FIELD(redButton), FIELD(currentButton), FIELD(canClick))
      .Expects([](const M_3_MG_SinkController&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void M_3_MG_SinkController::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick) return;
  currentButton = hit ? hit.GetNode()->Get<M_3_MG_SinkButton>() : nullptr;
  if (!currentButton) return;
  currentButton->Turn();
  // Both handles are tested after each turn, so they can be set in either order.
  if (blueButton && redButton && blueButton->Correct() && redButton->Correct()) {
    canClick = false;
    Win();
    return;
  }
  PlaySound(SoundItem::C2LockButton);
}

}  // namespace game::world_m
