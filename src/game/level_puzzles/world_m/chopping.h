#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_m {

using namespace level_puzzles;

// Marks the band of the gauge in which a chop lands.
class M_1_MG_GreenArea : public Component {
 public:
  static void Describe(Type<M_1_MG_GreenArea>& type);
};

// The needle that swings up and down the gauge, and knows whether it is over the green band.
class M_1_MG_Pointer : public Component, public ContactListener {
 public:
  static void Describe(Type<M_1_MG_Pointer>& type);

  // One step of the swing, in the gauge's own units, since a close-up moves and changes its size.
  void Oscillate();
  bool InGreenArea() const { return inGreenArea; }

  float moveSpeed = 1;     // radians a second of the swing's phase
  float amplitude = 3.3f;  // how far it swings either way of the gauge's middle
  bool inGreenArea = false;
  float displacement = 0;  // the swing's phase

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
};

class M_1_MG_Axe : public Component {
 public:
  static void Describe(Type<M_1_MG_Axe>& type);
  void Chop();

 private:
  Tween swing;
};

class M_1_MG_ChopButton : public Component {
 public:
  static void Describe(Type<M_1_MG_ChopButton>& type);
  void Press();

 private:
  Tween press;
  std::optional<Vec3> restScale;  // what a press sinks from and comes back to
};

// A timing game: a tap on the button while the needle is on the green band chops the log and makes
// the needle swing faster; a tap beside the band shakes the gauge, and taps wait until it is still.
// Three chops win.
class M_1_MG_Controller : public LevelPuzzle {
 public:
  M_1_MG_Controller();
  static void Describe(Type<M_1_MG_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Shake();

  Ref<M_1_MG_Pointer> pointer;
  Ref<M_1_MG_Axe> axe;
  Ref<Node> slider;  // the gauge, which shakes at a miss
  Ref<M_1_MG_ChopButton> chopButton;
  int chopCounter = 0;
  bool canClick = true;
  int chopsToWin = 3;
  float speedUp = 1.5f;

 private:
  void OnFrame() override;
  void ShakeEnded();

  Tween shake;
};

}  // namespace game::world_m
