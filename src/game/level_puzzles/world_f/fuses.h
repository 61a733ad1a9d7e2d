#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The fuses, a select-and-swap puzzle.
namespace game::world_f {

using namespace level_puzzles;

class FuseSingleState : public SwapPart {
 public:
  FuseSingleState() { logsMoves = false; }
  static void Describe(Type<FuseSingleState>& type);

  void SetSpriteRenderer() override;
  void ShowState(bool correct);

 private:
  Ref<Node> correctState;
  Ref<Node> wrongState;
};

// Fuses that light up, and can no longer be moved, once they are in their own slot.
class FuseMiniGameController : public SwapPuzzle {
 public:
  void CheckGameFinished() override;

 private:
  void ShowRules() override;
};

}  // namespace game::world_f
