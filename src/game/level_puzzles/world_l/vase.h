#pragma once

#include "game/level_puzzles/common/drag_to_target.h"

namespace game::world_l {

using namespace level_puzzles;

// A shard of the vase, which lights its first child while it is held.
class VasePart_L_4 : public TargetPiece {
 public:
  static void Describe(Type<VasePart_L_4>& type);

  void OnPicked() override { Select(); }
  void ShowLifted(bool lifted) override;

  void Select();
  void Deselect();
  // The shard's sprite takes `order`, its highlight the one above.
  void SetRenderOrder(int order);
};

// The broken vase, whose shards are dragged onto their places in it. It falls silent at the win:
// the last shard's own chime is its sound.
class VaseMGController_L_4 : public DragToTargetPuzzle {
 public:
  VaseMGController_L_4();
  static void Describe(Type<VaseMGController_L_4>& type);

 private:
  bool TakesTouches() const override { return !IsOver(); }
};

}  // namespace game::world_l
