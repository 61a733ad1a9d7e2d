#pragma once

#include "engine/core/list.h"

namespace game::kit {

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

// Buttons that each flip some objects and are selected or not; solved when every correct button is
// selected, or, judged by the objects, when each listed object is on or off as it should be.
struct SelectRules {
  struct Button {
    bool selected = false;
    bool isCorrectButton = false;
    List<int> objects;
  };
  struct Wanted {
    int object = -1;
    bool active = false;
  };

  // Says whether the button is selected now.
  bool Toggle(int button);
  // No button selected, and every object that a button flips off.
  void Reset();
  bool IsSolved() const;

  List<Button> buttons;
  List<bool> objects;  // on or off
  List<Wanted> wanted;
  bool byObjects = false;
};

}  // namespace game::kit
