#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::shell {
class BezierCurveTransformAnimation;
}

namespace game::kit {

// Numbered tokens in a grid of slots, `coll` to a row, that change places two at a time until
// every row and every column adds up to `sum`. Content calls Swap with the tapped slot.
class PzMathSwap : public KitPuzzle {
 public:
  struct Index {
    static void Describe(Type<Index>& type);
    int row = 0, col = 0;
  };

  struct Token {
    static void Describe(Type<Token>& type);

    Ref<Node> token;
    int tokenValue = 0;
    PzEventSystem onSelect, onDeselect;
  };

  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<Node> Token() const { return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr; }

    Ref<Node> slot;  // its first child is its token
    Index index;
  };

  struct Bezier {
    static void Describe(Type<Bezier>& type);

    Ref<Node> slotStart, slotEnd;
    Ref<shell::BezierCurveTransformAnimation> bezier;
  };

  static void Describe(Type<PzMathSwap>& type);
  PzMathSwap() { canPlay = false; }

  // The first call selects the slot, the second exchanges the tokens of the two, even when it is
  // the same slot again.
  void Swap(Ref<Node> tapped);
  int GetSlotID(const Ref<Node>& object) const;
  int GetTokenID(const Ref<Node>& object) const;
  int GetBezierID(const Ref<Node>& start, const Ref<Node>& end) const;

 private:
  void OnStart() override;
  void EndMove() override;
  void WinCheck() override;

  void SwapSlots(int first, int second);
  void Raise(int piece, int amount) const;

  int sum = 15;
  int coll = 3;
  float linearMovementTime = 0;
  int addLayerToFirst = 0, addLayerToSecond = 0;
  List<Slot> slot;
  List<Token> token;
  List<Bezier> bezier;
  PzEventSystem onClick, onSwapStart, onSwapEnd;
  bool canSwap = true;
  int selectedSlotId = -1, selectedTokenId = -1;

  rules::SwapRules board;
  List<Ref<Node>> pieces;  // of the rules
  std::pair<int, int> moving{-1, -1};
};

}  // namespace game::kit
