/*
 * Deals pairs of symbols at random onto cards and lets the player turn two at a time until the
 * pairs are found. SetUp hangs the symbols under the cards and tells MemoryPairs which pair each
 * card belongs to; from then on Released asks TurnCard what a tap means and plays the animation
 * that fits. MemoryPairs knows nothing of nodes: a card's index in `cards` is what links the two.
 */
#include "game/level_puzzles/world_d/memory.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"

namespace game::world_d {
namespace {

constexpr float kSymbolsShowSeconds = 0.5f;
constexpr float kSymbolDepth = -0.01f;  // just in front of its card

}  // namespace

MemoryPairs::Turn MemoryPairs::TurnCard(int card) {
  if (card < 0 || card >= pairOfCard.Count() || card == open || IsMatched(card)) {
    return Turn::Ignored;
  }
  if (open < 0) {
    open = card;
    return Turn::Opened;
  }
  // Cleared on a match and a miss alike, so the next tap opens a new turn. With pairs 0, 1, 0, 1,
  // tapping cards 0 and 1 misses, and then 0 and 2 match.
  const int first = std::exchange(open, -1);
  if (pairOfCard[first] != pairOfCard[card]) return Turn::Missed;
  matched.Add(first);
  matched.Add(card);
  ++solvedPairs;
  return Turn::Matched;
}

// Draws without putting back, so no card gets two symbols; draw(n) must return 0 to n - 1. For
// four cards and draws of 2, 0, 1, 0, the cards drawn are 2, 0, 3, 1 and the result is 1, 3, 0, 2.
List<int> DealPairs(int cards, const std::function<int(int)>& draw) {
  List<int> symbolOfCard(cards, -1);
  List<int> left(cards);
  std::iota(left.begin(), left.end(), 0);
  int symbol = 0;
  for (int pair = 0; cards > 1 && pair < cards / 2; ++pair) {
    for (int twice = 0; twice < 2; ++twice) {
      const int drawn = draw(left.Count());
      symbolOfCard[left[drawn]] = symbol++;
      left.RemoveAt(drawn);
    }
  }
  return symbolOfCard;
}

void MemoryBlock_D_3::Describe(Type<MemoryBlock_D_3>& type) {
  type.Fields(FIELD(pairingId))
      .Operations(OPERATION(AnimateToFront), OPERATION(AnimateToBack),
                  OPERATION(AnimateToFrontAndBack));
}

void MemoryBlock_D_3::AnimateToFront() { node->Get<Animator>()->SetBool("FlipFirst", true); }
void MemoryBlock_D_3::AnimateToBack() { node->Get<Animator>()->SetBool("FlipFirst", false); }
void MemoryBlock_D_3::AnimateToFrontAndBack() {
  node->Get<Animator>()->SetTrigger("FlipAndReturn");
}

MemoryController_D_3::MemoryController_D_3()
    : LevelPuzzle({.exitDelay = 0.51f,
                   .logs = {"memory game finished", "MiniGameSkipped !!!!"},
                   .winSound = SoundItem::D3UkonczenieLabiryntu,
                   .skipSound = SoundItem::D3UkonczenieLabiryntu}) {}

void MemoryController_D_3::Describe(Type<MemoryController_D_3>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(symbolsHolder), FIELD(piecesHolder), FIELD(symbolsSpriteRenderers),
              FIELD(previuoslyClicked), FIELD(numberOfSymbols), FIELD(solvedPairs))
      .Operations(OPERATION(EnableSymbolsSprites), OPERATION(CheckFinish))
      .Expects([](const MemoryController_D_3&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

void MemoryController_D_3::SetUp() {
  solvedPairs.clear();
  numberOfSymbols = symbolsHolder->ChildCount();
  List<Ref<Node>> symbols;
  // Listed before any is dealt, because SetParent takes a symbol out of the holder, which would
  // shift the indexes of the rest.
  for (int index = 0; index < numberOfSymbols; ++index) symbols.Add(symbolsHolder->Child(index));
  for (int index = 0; index < piecesHolder->ChildCount(); ++index) {
    if (const auto card = piecesHolder->Child(index)->Get<MemoryBlock_D_3>()) cards.Add(card);
  }
  const List<int> symbolOfCard =
      DealPairs(std::min(numberOfSymbols, cards.Count()), [](int n) { return Random().Below(n); });
  List<int> pairOfCard;
  for (int card = 0; card < cards.Count(); ++card) {
    const int symbol = card < symbolOfCard.Count() ? symbolOfCard[card] : -1;
    if (symbol >= 0) {
      symbols[symbol]->SetParent(cards[card]->node);
      // Symbols 2j and 2j + 1 share a pair: 4 and 5 both give 2.
      cards[card]->pairingId = symbol / 2;
    }
    pairOfCard.Add(cards[card]->pairingId);
    if (cards[card]->node->ChildCount() > 0) {
      cards[card]->node->Child(0)->SetLocalPosition(Vec3(0, 0, kSymbolDepth));
    }
  }
  pairs.emplace(std::move(pairOfCard), numberOfSymbols / 2);
}

void MemoryController_D_3::OnEnable() {
  LevelPuzzle::OnEnable();
  After(kSymbolsShowSeconds, &MemoryController_D_3::EnableSymbolsSprites);
}

void MemoryController_D_3::OnDisable() {
  LevelPuzzle::OnDisable();
  for (const Ref<Sprite>& sprite : symbolsSpriteRenderers) sprite->SetEnabled(false);
}

void MemoryController_D_3::EnableSymbolsSprites() {
  for (const Ref<Sprite>& sprite : symbolsSpriteRenderers) sprite->SetEnabled(true);
}

void MemoryController_D_3::Released(Vec3, bool isClick, const Hit& hit) {
  const int card = isClick ? core::IndexOfHit(cards, hit) : -1;
  if (card >= 0 && pairs) {
    const MemoryPairs::Turn turn = pairs->TurnCard(card);
    if (turn != MemoryPairs::Turn::Ignored) {
      tempBlock = cards[card];
      BlockExit();
    }
    switch (turn) {
      case MemoryPairs::Turn::Ignored:
        break;
      case MemoryPairs::Turn::Opened:
        previuoslyClicked = tempBlock->pairingId;
        tempBlock->AnimateToFront();
        // Kept for a miss, when this card has to be turned back.
        previousBlock = tempBlock;
        break;
      case MemoryPairs::Turn::Matched:
        tempBlock->AnimateToFront();
        CheckFinish(std::exchange(previuoslyClicked, -1));
        break;
      case MemoryPairs::Turn::Missed:
        previousBlock->AnimateToBack();
        // The second card was not opened through FlipFirst, so one trigger shows it and returns
        // it, while the first card goes back by clearing that flag.
        tempBlock->AnimateToFrontAndBack();
        previuoslyClicked = -1;
        break;
    }
    if (turn != MemoryPairs::Turn::Ignored) PlaySound(SoundItem::C2LockButton);
  }
  // Runs at every release, even one that turned no card.
  FreeExitSoon();
}

void MemoryController_D_3::CheckFinish(int pairId) {
  solvedPairs.Add(pairId);
  // With eight symbols, the fourth pair found wins.
  if (solvedPairs.Count() == numberOfSymbols / 2) Win();
}

}  // namespace game::world_d
