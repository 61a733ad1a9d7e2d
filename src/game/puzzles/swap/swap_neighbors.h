#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::kit {

// Slots that hold a piece each, and buttons that each move the pieces of some of them a step: a
// pair exchanged, or a ring turned. Content calls Swap with the pressed button. It is won when
// every slot holds its own piece.
class PzSwapNeighbors : public KitPuzzle {
 public:
  struct SlotConnection {
    static void Describe(Type<SlotConnection>& type);
    Ref<Node> Child() const { return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr; }

    Ref<Node> slot;          // whose piece moves
    Ref<Node> neighborSlot;  // where it goes
  };

  struct SlotSolution {
    static void Describe(Type<SlotSolution>& type);
    Ref<Node> Child() const { return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr; }

    Ref<Node> slot;
    Ref<Node> correctChild;
    PzEventSystem onCorrect, onWrong;
    bool isCorrect = false;
  };

  struct Button {
    static void Describe(Type<Button>& type);

    Ref<Node> button;
    List<SlotConnection> slot;  // in order
  };

  static void Describe(Type<PzSwapNeighbors>& type);
  PzSwapNeighbors() { canPlay = false; }

  // The move of `pressed`; an unknown button makes the move of the first.
  void Swap(Ref<Node> pressed);

 private:
  void OnStart() override;
  void EndMove() override;
  void WinCheck() override;

  int SlotIndex(const Ref<Node>& slot);

  float swapTime = 0.25f;
  List<SlotSolution> solution;
  List<Button> button;
  PzEventSystem onClick, onSwapStart, onSwapEnd;
  bool canClick = false;

  rules::SwapRules board;
  List<Ref<Node>> slots, pieces;  // of the rules
};

}  // namespace game::kit
