#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_m {

using namespace level_puzzles;

// A wireless that hisses while it is open, until its tuning slider is dragged into the station's
// window; the win comes during the drag.
class Level_5_RadioMG : public LevelPuzzle {
 public:
  Level_5_RadioMG();
  static void Describe(Type<Level_5_RadioMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void CheckIfFinished();

  Ref<Node> slider;
  Ref<Node> tempObject;
  Vec2 winPosX{1.8f, 2.1f};  // the station's window of the slider's x, both ends included
  // How far the slider goes, from and to. Like the window, it is in the slider's parent's space,
  // since a close-up moves and changes its size.
  Vec2 maxDistance;
  Vec3 pickupPosition;  // the slider's, in the world, at the press
  Vec3 startMousePos;   // the finger's, on the screen
  bool finished = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnWon() override;
  void OnSkipped() override;
};

}  // namespace game::world_m
