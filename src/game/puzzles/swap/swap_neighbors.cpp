/*
 * Each press moves pieces both on a SwapRules board and in the node tree, where a piece is a child
 * of its slot. OnStart gives slots and pieces the numbers that the board uses, and Swap and
 * WinCheck rely on them. `canClick` is off from the press until the move has ended, and stays off
 * after the win.
 */
#include "game/puzzles/swap/swap_neighbors.h"

namespace game::kit {

void PzSwapNeighbors::SlotConnection::Describe(Type<SlotConnection>& type) {
  type.Fields(FIELD(slot), FIELD(neighborSlot));
}

void PzSwapNeighbors::SlotSolution::Describe(Type<SlotSolution>& type) {
  type.Fields(FIELD(slot), FIELD(correctChild), FIELD(onCorrect), FIELD(onWrong), FIELD(isCorrect));
}

void PzSwapNeighbors::Button::Describe(Type<Button>& type) {
  type.Fields(FIELD(button), FIELD(slot));
}

void PzSwapNeighbors::Describe(Type<PzSwapNeighbors>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(swapTime), FIELD(solution), FIELD(button), FIELD(onClick), FIELD(onSwapStart),
              FIELD(onSwapEnd), FIELD(canClick))
      .Operations(OPERATION(Swap));
}

// The slots of the rules are those of the solution, then any other that a button names.
int PzSwapNeighbors::SlotIndex(const Ref<Node>& slot) {
  if (!slots.Contains(slot)) slots.Add(slot);
  return slots.IndexOf(slot);
}

void PzSwapNeighbors::OnStart() {
  // The solution's slots are numbered first, so that entry 2 of the solution is also slot 2, as
  // WinCheck expects; this needs each slot listed there once.
  for (const SlotSolution& entry : solution) SlotIndex(entry.slot);
  for (const Button& each : button) {
    for (const SlotConnection& step : each.slot) {
      SlotIndex(step.slot);
      SlotIndex(step.neighborSlot);
    }
  }
  List<int> starts;
  for (int slot = 0; slot < slots.Count(); ++slot) {
    // Empty slots give no piece, so the numbers differ: with only slots 0 and 2 filled, pieces 0
    // and 1 start at {0, 2}.
    if (!slots[slot] || slots[slot]->ChildCount() == 0) continue;
    pieces.Add(slots[slot]->Child(0));
    starts.Add(slot);
  }
  // A piece that no slot asks for may stand anywhere.
  List<int> anywhere;
  for (int slot = 0; slot < slots.Count(); ++slot) anywhere.Add(slot);
  List<List<int>> accepted(pieces.Count(), anywhere);
  for (int piece = 0; piece < pieces.Count(); ++piece) {
    for (int entry = 0; entry < solution.Count(); ++entry) {
      if (solution[entry].correctChild == pieces[piece]) accepted[piece] = {entry};
    }
  }
  board = rules::SwapRules(std::move(starts), std::move(accepted));
  // Pieces already at home are marked now, so that the first WinCheck does not announce them as
  // newly correct.
  for (SlotSolution& entry : solution) entry.isCorrect |= entry.Child() == entry.correctChild;
  canClick = true;
}

void PzSwapNeighbors::Swap(Ref<Node> pressed) {
  if (!canClick || !TakesInput() || button.empty()) return;
  canClick = false;
  onClick.InvokeEvents();
  onSwapStart.InvokeEvents();
  const Button* chosen = &button.front();
  for (const Button& each : button) {
    if (each.button == pressed) {
      chosen = &each;
      break;
    }
  }
  List<std::pair<int, int>> steps;
  for (const SlotConnection& step : chosen->slot) {
    steps.Add({slots.IndexOf(step.slot), slots.IndexOf(step.neighborSlot)});
  }
  // The result runs parallel to `chosen->slot`, which is why the loop below can use one index for
  // both.
  const List<int> moved = board.Move(steps);
  for (int step = 0; step < moved.Count(); ++step) {
    if (moved[step] < 0) continue;
    BlockInputForMove();
    const Ref<Node> piece = pieces[moved[step]], to = chosen->slot[step].neighborSlot;
    piece->SetParent(to);
    // The goal is the middle of the new slot, at the piece's own depth within it.
    MovePiece(piece, to->ToWorld(Vec3(0, 0, piece->LocalPosition().z)), swapTime,
              core::Straight(piece, piece->Position()));
  }
  // If every step began at an empty slot, no move will end later, so the closing calls are made
  // here; otherwise `canClick` would stay off.
  if (IsMoving()) return;
  EndMove();
  WinCheck();
}

void PzSwapNeighbors::EndMove() { canClick = !IsOver(); }

void PzSwapNeighbors::WinCheck() {
  onSwapEnd.InvokeEvents();
  bool solved = true;
  for (int entry = 0; entry < solution.Count(); ++entry) {
    SlotSolution& each = solution[entry];
    const int wanted = pieces.IndexOf(each.correctChild);
    const bool correct = wanted >= 0 && board.SlotOf(wanted) == entry;
    solved &= correct;
    // Events mark changes only: a piece that leaves its slot fires `onWrong` once, and later moves
    // that keep it away fire nothing.
    if (correct != each.isCorrect) (correct ? each.onCorrect : each.onWrong).InvokeEvents();
    each.isCorrect = correct;
  }
  if (solved && !IsOver()) {
    canClick = false;
    Win();
  } else {
    canClick = !IsOver();
  }
}

}  // namespace game::kit
