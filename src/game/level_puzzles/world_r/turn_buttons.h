#pragma once

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_r {

using namespace level_puzzles;

// A button that each tap turns a quarter turn clockwise, through its four sides 0 to 3.
class R_1_ZZ_Button : public Component {
 public:
  static constexpr int kSides = 4;

  static void Describe(Type<R_1_ZZ_Button>& type);

  void Rotate();
  bool Correct() const { return correctPlace == currentPlace; }

  int correctPlace = 0;
  int currentPlace = 0;

 private:
  void OnCreate() override;
  void OnDisable() override;
  float AngleOf(int place) const;

  float restAngle = 0;  // at its starting side
  int startPlace = 0;
  Tween turning;
};

// Four buttons to turn until each shows its right side.
class R_1_ZZ_Controller : public LevelPuzzle {
 public:
  R_1_ZZ_Controller();
  static void Describe(Type<R_1_ZZ_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  bool GameCompleted() const;
  void EnableExitFromZZ() { EnableExitZZ(); }

  List<Ref<R_1_ZZ_Button>> buttons;
  Ref<R_1_ZZ_Button> currentButton;
  bool canClick = true;

 private:
  static constexpr float kCloseSeconds = 0.5f;

  void Completed() { WinWhenOpen(); }
};

}  // namespace game::world_r
