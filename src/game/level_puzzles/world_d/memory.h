#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_d {

using namespace level_puzzles;

// Cards face down, in pairs, of which two are turned at a time.
class MemoryPairs {
 public:
  enum class Turn { Ignored, Opened, Matched, Missed };

  // `pairOfCard` gives each card's pair; `pairs` of them are dealt.
  MemoryPairs(List<int> pairOfCard, int pairs) : pairOfCard(std::move(pairOfCard)), pairs(pairs) {}

  // The card that is open stays so, and matched cards are done with: a tap on either is ignored.
  Turn TurnCard(int card);
  int OpenCard() const { return open; }
  bool IsMatched(int card) const { return matched.Contains(card); }
  bool IsSolved() const { return solvedPairs == pairs; }

 private:
  List<int> pairOfCard;
  int pairs;
  int open = -1;  // the card turned first, if one is
  List<int> matched;
  int solvedPairs = 0;
};

// For each of `cards` cards, the index of the symbol that it gets, from symbols that come in
// adjacent pairs: `draw(n)` picks one of n places that are left. With an odd number, one card
// gets none (-1).
List<int> DealPairs(int cards, const std::function<int(int)>& draw);

class MemoryBlock_D_3 : public Component {
 public:
  static void Describe(Type<MemoryBlock_D_3>& type);

  void AnimateToFront();
  void AnimateToBack();
  void AnimateToFrontAndBack();

  int pairingId = 0;
};

// Pairs of symbols dealt face down onto cards; two cards of a pair stay face up, others turn back.
// Won when every pair is found.
class MemoryController_D_3 : public LevelPuzzle {
 public:
  MemoryController_D_3();
  static void Describe(Type<MemoryController_D_3>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void EnableSymbolsSprites();
  void CheckFinish(int pairId);

  Ref<Node> symbolsHolder;  // the symbols' pictures, children 2j and 2j+1 alike
  Ref<Node> piecesHolder;   // the cards, as many as symbols, with nothing below them
  List<Ref<Sprite>> symbolsSpriteRenderers;

 private:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

  List<Ref<MemoryBlock_D_3>> cards;
  std::optional<MemoryPairs> pairs;
  Ref<MemoryBlock_D_3> tempBlock, previousBlock;
  int previuoslyClicked = -1;
  int numberOfSymbols = 0;
  List<int> solvedPairs;
};

}  // namespace game::world_d
