/*
 * Runs a timing game: a pointer swings along a track, and a press wins if it is over the green
 * area at that moment. The controller moves the pointer each frame while canClick is true, and
 * contacts with the green area keep the pointer's flag up to date. A miss shakes the slider and
 * holds both pointer and presses until the shake ends; a hit stops them for good and invokes the
 * level's reaction.
 */
#include "game/level_puzzles/world_o/timing_slider.h"

#include "engine/animation/tween.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::world_o {
namespace {

constexpr float kSwing = 5;  // units either way along the track
constexpr float kShakeSeconds = 0.5f;
// Shared by the declaration in Describe and the call on winning, so the two cannot drift apart.
constexpr std::string_view kSolved = "slider_mg_solved";

bool IsGreenArea(const Contact& contact) {
  return contact.other && contact.other->node->Get<O_2_ZZ_GreenArea>();
}

}  // namespace

void O_2_ZZ_Pointer::Describe(Type<O_2_ZZ_Pointer>& type) {
  type.Fields(FIELD(moveSpeed), FIELD(inGreenArea), FIELD(timer))
      .Operations(OPERATION(Oscillate), OPERATION(InGreenArea));
}

// Along the track, in the slider's own space, so that it swings across the close-up wherever the
// close-up stands and however large it is drawn.
void O_2_ZZ_Pointer::Oscillate() {
  // The pointer keeps its own time, which stands still while Oscillate is not called, so after a
  // shake it goes on from where it stopped.
  timer += DeltaTime();
  const Vec3 at = node->LocalPosition();
  // At moveSpeed 2 the pointer reaches x = 5 after about 0.79 seconds and completes a swing in
  // about 3.14.
  node->SetLocalPosition(Vec3(kSwing * std::sin(timer * moveSpeed), at.y, at.z));
}

void O_2_ZZ_Pointer::OnContactEnter(const Contact& contact) {
  if (IsGreenArea(contact)) inGreenArea = true;
}

void O_2_ZZ_Pointer::OnContactExit(const Contact& contact) {
  if (IsGreenArea(contact)) inGreenArea = false;
}

O_2_ZZ_SliderController::O_2_ZZ_SliderController()
    : LevelPuzzle({.logs = {}, .finishedByLevel = true, .skipSound = SoundItem::None}) {}

void O_2_ZZ_SliderController::Describe(Type<O_2_ZZ_SliderController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(pointer), FIELD(canClick))
      .Operations(OPERATION(Shake), OPERATION(Reset))
      .Expects([](const O_2_ZZ_SliderController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::O3MissingTargetMinigame});
        expect.Offers(level::kReactionIds, kSolved);
      });
}

void O_2_ZZ_SliderController::OnFrame() {
  if (canClick && pointer) pointer->Oscillate();
}

void O_2_ZZ_SliderController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit) return;
  // The hit node itself must carry the controller, so a press elsewhere counts neither as a hit
  // nor as a miss.
  slider = hit.GetNode()->Get<O_2_ZZ_SliderController>();
  if (!slider) return;
  if (pointer->InGreenArea()) {
    // Cleared before Win, so no later press can win again.
    canClick = false;
    Win();
    level::ReactionController::instance->InvokeReaction(std::string(kSolved),
                                                        level::CompletionType::Normal);
  } else {
    PlaySound(SoundItem::O3MissingTargetMinigame);
    Shake();
  }
}

// canClick comes back only when the tween ends, so quick tapping cannot start a second shake over
// the first.
void O_2_ZZ_SliderController::Shake() {
  canClick = false;
  TweenShake(node, kShakeSeconds, 1, 10, 90).OnDone(this, [this] { canClick = true; });
}

}  // namespace game::world_o
