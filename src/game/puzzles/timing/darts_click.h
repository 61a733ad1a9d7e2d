#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace engine {
class Sprite;
}

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A light runs round a ring of ten, faster at each of three stages; a tap while the stage's
// target light is lit moves on to the next stage, and the third hit wins.
class PzDartsClick : public KitPuzzle {
 public:
  PzDartsClick() {
    canPlay = false;
    lights.resize(10);
  }
  static void Describe(Type<PzDartsClick>& type);

  void EnableGameplay();
  void StartIfCan();
  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  struct Stage {
    int light;
    float secondsPerLight;
  };
  static constexpr Stage stages[] = {{4, 0.2f}, {2, 0.1f}, {9, 0.05f}};

  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }

  void CheckStatus();
  void WaitRoutine(float seconds);
  void EndPause();
  Routine ShowCorrect(float time, Ref<Sprite> spriteR);
  Routine DartLightChange(float stayTime);
  void AllLightsOff() const;
  Ref<Sprite> TargetOf(int stage) const;

  List<Ref<Node>> lights;  // in ring order, each active only while lit
  bool clickedRight = false;
  Ref<Node> currentCorrect;
  RoutineHandle activeRoutine;
  int round = 0;
  PzEventSystem startEvents, firstClick, secondClick, thirdClick, incorrect, completed;
  bool canGuess = true;
  float secondsWaitAfterHit = 0.5f;
  float secondsSafe = 0;
  Ref<Sprite> target1, target2, target3;
  Color green{0, 1, 0, 1};
  Color basic{1, 1, 1, 1};

  bool paused = false;  // the inputs are off until the next target shows
};

}  // namespace game::kit
