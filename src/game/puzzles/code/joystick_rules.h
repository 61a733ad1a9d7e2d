#pragma once

#include <array>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// A code entered with a four-way joystick: each code object takes two directions in turn, each
// lighting its mark, and after the last object the lit marks are compared with the right ones.
// Sides are left 0, right 1, up 2 and down 3.
struct JoystickRules {
  struct Mark {
    int object = -1;
    int side = -1;
  };
  struct Tap {
    bool taken = false;
    int object = -1;  // whose mark lights
    bool checked = false;
    bool won = false;
  };

  JoystickRules(int objects, List<Mark> correct) : lit(objects), correct(std::move(correct)) {}

  // The same side twice in a row counts once.
  Tap Press(int side);
  // Back to the first object, once a wrong code has gone out; its marks go out at once.
  void Restart();
  bool IsLit(Mark mark) const { return lit.HasIndex(mark.object) && lit[mark.object][mark.side]; }

  List<std::array<bool, 4>> lit;
  List<Mark> correct;
  int lastSide = -1;
  int activeCodeObject = 0;
  int clickAmount = 0;
};

}  // namespace game::kit
