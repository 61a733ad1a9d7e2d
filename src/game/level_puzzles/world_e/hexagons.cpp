/*
 * Deals the hexagons onto shuffled slots and tells the swap puzzle which slots each may end on. A
 * part changes its sprites' order while it moves and shows its highlight when selected.
 */
#include "game/level_puzzles/world_e/hexagons.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_e {

void HexagonPart_1_4::SetSpriteRenderer() {
  // Leaves out the last child, the highlight. ShowSelected finds that child by the fixed index 3,
  // so the two agree only for a hexagon with four children.
  for (int i = 0; i < node->ChildCount() - 1; ++i) {
    node->Child(i)->Get<Sprite>()->order = IsMoving() ? 4 : 3;
  }
}

void HexagonPart_1_4::ShowSelected(bool selected) {
  constexpr int kHighlightChild = 3;
  node->Child(kHighlightChild)->SetActive(selected);
}

HexagonPuzzleController_1_4::HexagonPuzzleController_1_4() {
  traits.logs.skip = "MiniGameSkipped: ";
  swapSound = SoundItem::R1ButtonsPutOnBoard;
}

void HexagonPuzzleController_1_4::Describe(Type<HexagonPuzzleController_1_4>& type) {
  type.Base<SwapPuzzle>().Operations(OPERATION(SolvePuzzle));
}

void HexagonPuzzleController_1_4::Deal() {
  // One slot number for each part, so no two parts are dealt the same slot.
  List<int> slots(allBlocks.size());
  std::iota(slots.begin(), slots.end(), 0);
  Random().Shuffle(slots);
  for (int i = 0; i < allBlocks.Count(); ++i) {
    allBlocks[i]->currentPosition = slots[i];
    PutOnMarker(*allBlocks[i], slots[i]);
  }
}

// Each group's zone, by its first and last slot; slot 7 belongs to both of the first two. A part of
// no group may stand anywhere.
List<List<int>> HexagonPuzzleController_1_4::AcceptedSlots() const {
  constexpr std::pair<int, int> kZones[] = {{0, 7}, {7, 11}, {12, 18}};
  List<List<int>> accepted;
  for (const Ref<SwapPart>& part : allBlocks) {
    // The group is checked before it indexes kZones. Both ends count: group 1 accepts slots 7 to
    // 11, five in all.
    const auto [first, last] = List<int>{0, 1, 2}.Contains(part->flagID)
                                   ? kZones[part->flagID]
                                   : std::pair{0, startingPositions.Count() - 1};
    accepted.Add({});
    for (int slot = first; slot <= last; ++slot) accepted.back().Add(slot);
  }
  return accepted;
}

}  // namespace game::world_e
