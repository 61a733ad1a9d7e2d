#pragma once

#include "game/prelude.h"

namespace game::kit {

// A square grid on which pieces that open to two sides are laid between pairs of fixed end pipes
// of one colour. Colours flow from the end pipes through the pieces that open to each other, and
// a colour is connected once a chain of them joins its two end pipes. Slots are row-major.
struct PipeGrid {
  enum class Side { none, up, down, left, right };
  struct Slot {
    bool isTaken = false;
    bool isEnd = false;
    std::string color;  // of an end pipe
    Side endSide = Side::none;
    Side sideA = Side::none, sideB = Side::none;
    std::string currentColor;  // "" for none

    bool Opens(Side side) const;
  };
  struct Flow {
    int slot = 0;
    std::string color;
    bool fromEnd = false;  // straight from an end pipe, not through a piece
    Side from = Side::none;
  };

  static Side Opposite(Side side);

  // The slot beside `slot` on that side, -1 off the grid.
  int Beside(int slot, Side side) const;
  void Place(int slot, Side a, Side b);
  // Lets the colours flow in sweeps over the slots in order, until a sweep gives no slot its first
  // colour. Gives every colour given, in order.
  List<Flow> Sweep();
  // One sweep: each taken slot takes the colour of the first neighbour, of left, right, up and
  // down, that opens to it and has one.
  List<Flow> SweepOnce();
  // Follows the chain from the end pipe at `slot`; true when it reaches the other end pipe of
  // `color`.
  bool ConnectsFrom(int slot, const std::string& color) const;
  void Clear();

  int n = 0;
  List<Slot> slots;
};

}  // namespace game::kit
