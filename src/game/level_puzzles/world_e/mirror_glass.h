#pragma once

#include "game/level_puzzles/common/drag_to_target.h"

// The broken mirror, a drag-to-target puzzle.
namespace game::world_e {

using namespace level_puzzles;

class GlassPart_E_4 : public TargetPiece {
 public:
  void ShowLifted(bool lifted) override;
};

// The shards of a mirror. The last shard's own chime is the only sound of the win.
class MirrorGlassMGController_E_4 : public DragToTargetPuzzle {
 public:
  MirrorGlassMGController_E_4() { traits.winSound = SoundItem::None; }

 private:
  bool TakesTouches() const override { return !IsOver(); }
};

}  // namespace game::world_e
