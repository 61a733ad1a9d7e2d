#pragma once

#include <utility>

#include "engine/core/list.h"

namespace game::rules {

using engine::List;

// The rules of a board whose pieces stand in slots, one in each, and change places two at a time.
// It is solved when every piece stands in one of the slots that it accepts.
class SwapRules {
 public:
  SwapRules() = default;
  // `startSlots[piece]` is where each piece stands at first, `accepted[piece]` where it may end.
  SwapRules(List<int> startSlots, List<List<int>> accepted);

  // Each piece accepts its own slot alone.
  static List<List<int>> OwnSlots(const List<int>& home);
  // Each piece accepts every slot that wants its kind, for pieces that look alike.
  static List<List<int>> SlotsOfKind(const List<int>& kindOfPiece, const List<int>& kindOfSlot);

  int Count() const { return slotOf.Count(); }
  int SlotOf(int piece) const { return slotOf[piece]; }
  // The piece that stands in `slot`, or -1.
  int PieceIn(int slot) const { return slotOf.IndexOf(slot); }
  bool IsInPlace(int piece) const { return accepted[piece].Contains(slotOf[piece]); }
  bool IsSolved() const;

  // Says whether there were two pieces to exchange.
  bool Swap(int first, int second);
  // Moves the piece of each `from` slot to its `to` slot, all at once, as a button that turns a
  // ring of slots does. A step from a slot that holds no piece moves nothing. Gives the pieces
  // that moved, step by step, or -1.
  List<int> Move(const List<std::pair<int, int>>& fromTo);

 private:
  List<int> slotOf;
  List<List<int>> accepted;
};

// Whether every row of `columns` slots, and every column, adds up to `sum`; `valueOfSlot` is
// the value of the piece in each slot, row by row.
bool RowsAndColumnsAddUpTo(const List<int>& valueOfSlot, int columns, int sum);

}  // namespace game::rules
