#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The toy car, a select-and-swap puzzle whose deal other rooms' boards share.
namespace game::level_puzzles {

class CarToyPart_1_5 : public SwapPart {
 public:
  void SetSpriteRenderer() override;
};

// A toy whose parts start in the order in which they are listed.
class CarToyController_1_5 : public SwapPuzzle {
  void Deal() override;
};

}  // namespace game::level_puzzles
