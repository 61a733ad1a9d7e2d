#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_d {

using namespace level_puzzles;

// Three colour sliders of a television, dragged sideways; the picture is right when each stands in
// its colour's window. The test runs only at a release over a slider.
class TV_MG_Controller_D_1 : public LevelPuzzle {
 public:
  TV_MG_Controller_D_1();
  static void Describe(Type<TV_MG_Controller_D_1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckGameFinished();

  Ref<Node> slider_r, slider_g, slider_b;
  std::string sliderName = "TV-Slider";  // a part of the name of every slider

 private:
  void OnWon() override { minigameSolved = true; }
  void OnSkipped() override { minigameSolved = true; }
  bool IsSlider(const Hit& hit) const;

  Vec3 blockStartingPosition;  // in the slider's parent's space
  Vec3 startingMousePosition;  // on the screen
  Ref<Node> tempBlock;
  bool minigameSolved = false;
};

// Whether the sliders' places, along their parent, are in the red, green and blue windows.
bool TelevisionTuned(float red, float green, float blue);

// Answers a tap that begins and ends on one object, any object: a refusal sound, and a shake.
class CustomClickController_D_1 : public level::MiniGameInputController {
 public:
  static void Describe(Type<CustomClickController_D_1>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void SelefClickTrigger();
  void Shake();
  void ShakingStopped();

  std::string clickObjName;
  bool playSound = false;
  Ref<Node> objForAnim;
  float shakeStrength = 0.1f;
  float shakeDecay = 0.005f;  // a frame
  float shake_intensity = 0;

 private:
  Routine ShakeIt();

  Ref<Node> _transform;
  Vec3 originPosition;
  Quat originRotation;
  RoutineHandle shaking;
};

// Raises "spine_suitcase_click" at a tap that begins and ends on one object.
class CustomSpineClickController_D_1 : public level::MiniGameInputController {
 public:
  static void Describe(Type<CustomSpineClickController_D_1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  std::string clickObjName;
  bool playSound = false;
  std::string reaction = "spine_suitcase_click";
};

}  // namespace game::world_d
