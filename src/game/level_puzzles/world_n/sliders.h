#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_n {

using namespace level_puzzles;

// Knobs dragged sideways in their tracks; won when each stands within a tolerance of its place.
// Places and the track's ends are along the knobs' parent, so that they hold however the close-up
// is moved or scaled.
class Cell_N_3_MG1 : public LevelPuzzle {
 public:
  Cell_N_3_MG1();
  static void Describe(Type<Cell_N_3_MG1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckIfFinished();

  List<Ref<Node>> sliders;
  List<float> winPosX;  // each knob's place
  float winThreshold = 0.2f;
  Vec2 maxDistance{-2, 2};  // the lowest and the highest place of a knob
  bool finished = false;

 private:
  void OnWon() override { finished = true; }

  Ref<Node> heldObj;
  Vec3 pickupPosition;  // in the parent's space
  Vec3 startMousePos;   // on the screen
};

}  // namespace game::world_n
