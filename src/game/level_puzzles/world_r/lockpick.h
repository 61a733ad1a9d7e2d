#pragma once

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_r {

using namespace level_puzzles;

// A pawl of the lock, whose picture's height shows its size: 4, the longest, then 3, 2 and 1, and
// 4 again after 1.
class R_2_MG_Pawl : public Component {
 public:
  static constexpr int kLongest = 4;

  static void Describe(Type<R_2_MG_Pawl>& type);

  void ChangeSize();
  // The height of the picture at a size: 1 for the longest, 0.3 less for each size shorter.
  static float ScaleOf(int size) { return 1 - 0.3f * static_cast<float>(kLongest - size); }

  Ref<Node> graphics;
  int targetSize = 1;
  int currentSize = kLongest;

 private:
  void OnDisable() override;
  void ShowSize();

  Tween scaling;
};

// The pick under the pawls, which goes to a pawl and lifts it.
class R_2_ZZ_LockPick : public Component {
 public:
  static void Describe(Type<R_2_ZZ_LockPick>&) {}

  void Pick(const R_2_MG_Pawl& pawl);

 private:
  void OnDisable() override;

  Tween move;
};

// Plays the water that runs under the cellar, looping and soft, for as long as it is there.
class R_2_WaterSound : public Component {
 public:
  static void Describe(Type<R_2_WaterSound>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;
};

// A lock of pawls, each tap on one shortening it a size; it opens when every pawl has its size.
class R_2_MG_Lock_Controller : public LevelPuzzle {
 public:
  R_2_MG_Lock_Controller();
  static void Describe(Type<R_2_MG_Lock_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  bool GameCompleted() const;
  void EnableExitFromZZ() { EnableExitZZ(); }

  List<Ref<R_2_MG_Pawl>> pawls;
  Ref<R_2_ZZ_LockPick> lockPick;
  Ref<R_2_MG_Pawl> currentPawl;
  bool canClick = true;

 private:
  static constexpr float kPickSeconds = 0.2f;
  static constexpr float kExitDelaySeconds = 0.45f;

  void OnWon() override { canClick = false; }
  void CheckWin();
};

}  // namespace game::world_r
