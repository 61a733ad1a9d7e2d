#pragma once

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_o {

using namespace level_puzzles;

// The pointer of the timing slider, swinging from side to side along its track.
class O_2_ZZ_Pointer : public Component, public ContactListener {
 public:
  static void Describe(Type<O_2_ZZ_Pointer>& type);

  // One frame's swing.
  void Oscillate();
  bool InGreenArea() const { return inGreenArea; }

  float moveSpeed = 2;  // radians a second
  bool inGreenArea = false;
  float timer = 0;  // seconds of swinging

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
};

// Marks the green zone of the slider's track.
class O_2_ZZ_GreenArea : public Component {
 public:
  static void Describe(Type<O_2_ZZ_GreenArea>&) {}
};

// A tap on the slider while its pointer is in the green zone raises "slider_mg_solved"; any other
// shakes it, and it stands still for the shake. The room's reactions finish its minigame.
class O_2_ZZ_SliderController : public LevelPuzzle {
 public:
  O_2_ZZ_SliderController();
  static void Describe(Type<O_2_ZZ_SliderController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Shake();
  void Reset() { canClick = true; }

  Ref<O_2_ZZ_Pointer> pointer;
  bool canClick = true;

 private:
  void OnFrame() override;

  Ref<O_2_ZZ_SliderController> slider;
};

}  // namespace game::world_o
