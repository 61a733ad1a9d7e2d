/*
 * Runs a timed sequence driven by currentState: two typed and spoken lines, then the closing
 * scenes, then the switch back to the settings dialog. PlayNextStep moves it on by the clock and
 * SkipStep by a tap, and both begin a line through StartLine. Delayed calls made with After carry
 * it from step to step, so OnDisable has to cancel them along with the routines.
 */
#include "game/shell/intro/intro_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/scriptable_text.h"
#include "game/shell/sound/sound_manager.h"

namespace game::shell {
namespace {

using enum IntroSteps;

// Seconds, timed to the animations.
constexpr float kBeat = 0.5f;
constexpr float kGestureLength = 2.2f;
constexpr float kDoorOpensAt = 0.2f;
constexpr float kDoorShutsAt = 1.4f;
constexpr float kRestLength = 5.7f;

constexpr int kTapsBeforeGivingUp = 3;

}  // namespace

void IntroController::Describe(Type<IntroController>& type) {
  type.Base<Typewriter>()
      .Fields(FIELD(autoPlayNextStep), FIELD(firstText), FIELD(secondText), FIELD(introPanel),
              FIELD(currentState), FIELD(text_1_sound), FIELD(text_2_sound), FIELD(openDoor_sound),
              FIELD(hit_sound), FIELD(introMelody), FIELD(skeletonGraphic), FIELD(scene_1),
              FIELD(scene_2), FIELD(scene_3), FIELD(openDoorAnim))
      .Operations(OPERATION(PlayNextStep), OPERATION(SkipStep), OPERATION(SkipIntroClicked),
                  OPERATION(PlayRest), OPERATION(FinishIntro));
}

void IntroController::OnEnable() {
  scene_1->alpha = 1;
  scene_2->alpha = scene_3->alpha = 0;
  skeletonGraphic->ClearTracks();
  currentState = PreLoad;
  // The first line waits before it speaks, so musicState is set below by the time StartSpeaking
  // reads it.
  PlayNextStep();
  if (!SoundManager::musicOn) return;
  introMelody->Play();
  musicState = true;
  After(0.2f, &IntroController::DisableMusic);
}

void IntroController::OnDisable() {
  RestoreMusic();
  soundsCalled = false;
  StopAllRoutines();
  CancelAll();
  introPanel->Get<Animator>()->SetEnabled(false);
  introMelody->Stop();
  Constants::introFromSettings = false;
  if (openDoorAnim) openDoorAnim->SetActive(false);
}

void IntroController::FinishIntro() {
  RestoreMusic();
  UIManager::instance->SwitchDialog(DialogIDs::IntroDialog, DialogIDs::MainSettings);
}

void IntroController::DisableMusic() {
  if (SoundManager::instance) SoundManager::instance->SetMusicTemporarily(false);
}

// FinishIntro and OnDisable both call this, and the exchange makes a second call do nothing.
// Cancelling first keeps a mute that is still waiting out its 0.2 seconds from landing after the
// music is back.
void IntroController::RestoreMusic() {
  Cancel(&IntroController::DisableMusic);
  if (std::exchange(musicState, false) && SoundManager::instance) {
    SoundManager::instance->SetMusicTemporarily(true);
  }
}

// A Filling state is what FillText leaves when it calls this at a line's natural end, and it gets
// the longer pause of 2 or 1.5 seconds. A Finished state gets half a second.
void IntroController::PlayNextStep() {
  switch (currentState) {
    case PreLoad:
      return StartLine(FillingFirstText, 0.01f);
    case FillingFirstText:
      return StartLine(FillingSecondText, 2);
    case FinishedFirstText:
      return StartLine(FillingSecondText, kBeat);
    case FillingSecondText:
      return PlayRestAfter(1.5f);
    case FinishedSecondText:
      return PlayRestAfter(kBeat);
    case PlayingRest:
      return;
  }
}

void IntroController::SkipStep() {
  Log("SkipStep: {}", NameOf(currentState));
  switch (currentState) {
    case PreLoad:
      return;
    case FillingFirstText:
      return CompleteLine(FinishedFirstText);
    case FinishedFirstText:
      fillTextCoroutine.Stop();
      return PlayNextStep();
    case FillingSecondText:
      return CompleteLine(FinishedSecondText);
    case FinishedSecondText:
      return HurryRest();
    case PlayingRest:
      // With counter at 0, 1 or 2 a tap calls HurryRest, and at 3 it ends the intro. After that,
      // the first tap on the closing scenes of a later showing ends it at once.
      return counter++ < kTapsBeforeGivingUp ? HurryRest() : FinishIntro();
  }
}

const ScriptableText& IntroController::Line() const {
  return firstTextSound ? *firstText : *secondText;
}

SoundSource& IntroController::Voice() const {
  return firstTextSound ? *text_1_sound : *text_2_sound;
}

void IntroController::StartLine(IntroSteps step, float delay) {
  currentState = step;
  // Line and Voice choose by this flag, so it is set before Line is read.
  firstTextSound = step == FillingFirstText;
  fillTextCoroutine = Start(FillText(Line().textData, delay));
}

Routine IntroController::FillText(std::string textToEnter, float delay) {
  co_await GetReady(delay);
  StartSpeaking();
  co_await TypeOut(textToEnter);
  // Has to come before PlayNextStep, which can turn Voice into the second line's sound.
  Voice().Stop();
  if (autoPlayNextStep) PlayNextStep();
  // True only when auto play is off, and then the next tap moves on. Placed before PlayNextStep,
  // it would cut the 2 second pause to half a second.
  if (currentState == FillingFirstText) currentState = FinishedFirstText;
}

void IntroController::StartSpeaking() {
  if (firstTextSound) {
    skeletonGraphic->SetAnimation(0, "Character_Idle_1", false);
  } else {
    skeletonGraphic->SetAnimation(1, "Character_Action_1", false);
    After(kGestureLength, &IntroController::ReturnToIdle);
  }
  if (musicState && !Voice().IsPlaying()) Voice().Play();
  Log("Intro: {} Korak : {} : {}", firstTextSound ? "Prvi" : "Drugi", BoolText(musicState),
      BoolText(Voice().IsPlaying()));
}

void IntroController::ReturnToIdle() { skeletonGraphic->SetAnimation(2, "Character_Idle_2", true); }

// Stopping the routine keeps it from typing over the full text. With auto play, a tapped first
// line leads to the second after 0.5 seconds here plus the 0.5 that PlayNextStep passes to
// StartLine.
void IntroController::CompleteLine(IntroSteps step) {
  currentState = step;
  fillTextCoroutine.Stop();
  ShowWithCursor(Line().textData);
  if (autoPlayNextStep) After(kBeat, &IntroController::PlayNextStep);
  text_1_sound->Stop();
  text_2_sound->Stop();
}

// Both delays count from now: with 1.5, PlayRest runs at 1.5 seconds and FinishIntro at 7.2.
void IntroController::PlayRestAfter(float delay) {
  After(delay, &IntroController::PlayRest);
  After(delay + kRestLength, &IntroController::FinishIntro);
}

void IntroController::HurryRest() {
  PlayRest();
  After(kBeat + kRestLength, &IntroController::FinishIntro);
}

void IntroController::PlayRest() {
  Log("PlayRest");
  currentState = PlayingRest;
  introPanel->Get<Animator>()->SetEnabled(true);
  // Taps and delayed calls can bring several calls in one showing. Only the first schedules the
  // door, until OnDisable clears the flag.
  if (std::exchange(soundsCalled, true)) return;
  After(kDoorOpensAt, &IntroController::EnableOpenDoorSpineAnim);
  After(kDoorShutsAt, &IntroController::PlayHitSound);
}

void IntroController::EnableOpenDoorSpineAnim() {
  Log("EnableOpenDoorSpineAnim : {}", BoolText(musicState));
  if (openDoorAnim) {
    openDoorAnim->SetActive(true);
    if (const auto doors = openDoorAnim->Get<Skeleton>()) {
      doors->ClearTracks();
      doors->SetAnimation(0, "Doors_Action_1", false);
    }
  }
  if (musicState) openDoor_sound->Play();
}

void IntroController::PlayHitSound() {
  Log("PlayHitSound : {}", BoolText(musicState));
  if (musicState) hit_sound->Play();
}

void IntroPanel::Describe(Type<IntroPanel>& type) {
  type.Operations(OPERATION(Screen2Showed), OPERATION(Screen3Showed));
}

}  // namespace game::shell
