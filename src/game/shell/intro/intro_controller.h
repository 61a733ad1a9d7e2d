#pragma once

#include "game/shell/intro/typed_text.h"

namespace engine {
class CanvasGroup;
class Skeleton;
}  // namespace engine

namespace game::shell {

ENUM(IntroSteps, PreLoad, FillingFirstText, FinishedFirstText, FillingSecondText,
     FinishedSecondText, PlayingRest);

// Replays the game's opening from the settings: the apprentice speaks two lines, and then the doors
// open and fall shut again. A tap hurries each step along.
class IntroController : public Typewriter {
 public:
  static void Describe(Type<IntroController>& type);

  void PlayNextStep();
  void SkipStep();
  void SkipIntroClicked() { FinishIntro(); }
  void PlayRest();
  void FinishIntro();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DisableMusic();
  void RestoreMusic();

  void StartLine(IntroSteps step, float delay);
  Routine FillText(std::string textToEnter, float delay);
  void StartSpeaking();
  void ReturnToIdle();
  void CompleteLine(IntroSteps step);
  const ScriptableText& Line() const;
  SoundSource& Voice() const;

  void PlayRestAfter(float delay);
  void HurryRest();
  void EnableOpenDoorSpineAnim();
  void PlayHitSound();

  bool autoPlayNextStep = false;
  Ref<ScriptableText> firstText, secondText;
  Ref<Node> introPanel;  // its animator is switched on to play the closing scenes
  Ref<SoundSource> text_1_sound, text_2_sound, openDoor_sound, hit_sound, introMelody;
  Ref<Skeleton> skeletonGraphic;
  Ref<CanvasGroup> scene_1, scene_2, scene_3;
  Ref<Node> openDoorAnim;

  IntroSteps currentState = IntroSteps::PreLoad;
  RoutineHandle fillTextCoroutine;
  bool musicState = false;  // the music was on; without it the whole intro is silent
  bool firstTextSound = true;
  bool soundsCalled = false;
  int counter = 0;  // taps on the closing scenes, over all showings
};

// Hears the events of the intro's closing animation.
class IntroPanel : public Component {
 public:
  static void Describe(Type<IntroPanel>& type);

  void Screen2Showed() { Log("Intro: Treci Korak"); }
  void Screen3Showed() { Log("Intro: Cetvrti Korak"); }
};

}  // namespace game::shell
