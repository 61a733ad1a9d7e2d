#pragma once

#include "game/prelude.h"

namespace game::level {

// A sign that the room goes on past one side of the screen. Once the view has been to that side's
// end, it shrinks away for good.
class PanCue : public Component {
 public:
  static void Describe(Type<PanCue>& type);

  int side = 1;  // -1 the left end, 1 the right

 private:
  void OnFrame() override;
  Routine ShrinkAway();

  bool seen = false;
};

}  // namespace game::level
