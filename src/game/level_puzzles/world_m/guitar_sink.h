#pragma once

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Skeleton;
}

namespace game::world_m {

using namespace level_puzzles;

// One string of the guitar, with its note and the animation of its vibration.
class M_3_MG_String : public Component {
 public:
  // Each names the animation of its string.
  NESTED_ENUM(WireAnim, String1_E, String2_A, String3_G, String4_D, String5_B, String6_E);

  static void Describe(Type<M_3_MG_String>& type);

  void PlayStringSound();

  int ID = 0;
  SoundItem soundItem = SoundItem::None;
  Ref<Skeleton> skeletonAnimation;
  WireAnim wireAnim = WireAnim::String1_E;
};

// A guitar whose strings are plucked in a tune of eight notes. A wrong string starts the tune over;
// the game's music is silent while it is open.
class M_3_MG_GuitarController : public LevelPuzzle {
 public:
  M_3_MG_GuitarController();
  static void Describe(Type<M_3_MG_GuitarController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  Ref<M_3_MG_String> currentString;
  List<int> order = {2, 1, 4, 3, 2, 5, 6, 2};
  int stringCount = 0;
  bool canClick = true;
};

// A tap handle that each tap turns an eighth of a turn clockwise, through eight positions.
class M_3_MG_SinkButton : public Component {
 public:
  static void Describe(Type<M_3_MG_SinkButton>& type);

  void Turn();
  void RotateHandle();
  bool Correct() const { return targetValue == currentValue; }

  int targetValue = 1;
  int currentValue = 1;

 private:
  void OnCreate() override;

  float restAngle = 0;  // of the first position
  Tween turning;
};

// A sink with a blue and a red tap handle, solved when both stand at their positions.
class M_3_MG_SinkController : public LevelPuzzle {
 public:
  M_3_MG_SinkController();
  static void Describe(Type<M_3_MG_SinkController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  Ref<M_3_MG_SinkButton> blueButton, redButton, currentButton;
  bool canClick = true;
};

}  // namespace game::world_m
