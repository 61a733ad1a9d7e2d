#pragma once

#include "engine/core/list.h"

namespace game::kit_drag_code_board {

using engine::List;

// Switches that each flip with some others, and the state that each must be in. `correct` counts
// the switches in it; the win compares them one by one.
struct ToggleRules {
  struct Switch {
    bool state = false;
    bool shouldBeActive = false;
    List<int> neighbours;  // switches flipped with this one; -1 for something else
  };

  // Flips `id` and its neighbours that are switches.
  void Flip(int id);
  // Every switch back in `states`, counted again.
  void Reset(const List<bool>& states);
  void Recount();
  bool IsSolved() const;

  List<Switch> switches;
  int correct = 0;

 private:
  void FlipOne(int id);
};

}  // namespace game::kit_drag_code_board
