/*
 * Gives a family of swap puzzles their own ways to deal the parts, to say which slots are right
 * and to layer the sprites, on top of a shared SwapPuzzle. Deal sets up where the parts begin,
 * AcceptedSlots lists the right slots for each part, and the overridden checks add their own step
 * before handing on to the base. Parts of one kind or group accept the same slots, so more than
 * one arrangement can be right. The jigsaw is filled first, and lets itself be judged only when no
 * place is empty.
 */
#include "game/level_puzzles/worlds_a_k/swap_puzzles.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::worlds_a_k {
namespace {

// Parts of one kind are interchangeable: each accepts every slot that wants its kind.
template <class Part, class Kind>
List<List<int>> SlotsOfKind(const List<Ref<SwapPart>>& parts, Kind Part::*kindOf,
                            const List<Kind>& wantedBySlot) {
  // Both enums become plain numbers, so that one rule serves gems and animals alike. With parts of
  // kinds 1, 2, 1 and slots that want 2, 1, 1, parts 0 and 2 accept slots 1 and 2, and part 1
  // accepts slot 0.
  List<int> kinds, wanted;
  for (const Ref<SwapPart>& part : parts)
    kinds.Add(static_cast<int>(part.As<Part>().Get()->*kindOf));
  for (const Kind kind : wantedBySlot) wanted.Add(static_cast<int>(kind));
  return rules::SwapRules::SlotsOfKind(kinds, wanted);
}

// Every picture of the part, hidden ones too, is drawn over the others while it moves.
void DrawAboveTheRestWhileMoving(const SwapPart& part) {
  for (const auto& sprite : part.node->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->order = part.IsMoving() ? 2 : 1;
  }
}

}  // namespace

void CarToyPart_1_5::SetSpriteRenderer() { node->Get<Sprite>()->order = OrderBySlot(3, 4); }

void CarToyController_1_5::Deal() {
  for (int slot = 0; slot < allBlocks.Count(); ++slot) {
    // The number and the marker are set together, so that the slot on record is the one where the
    // part is seen.
    allBlocks[slot]->currentPosition = slot;
    PutOnMarker(*allBlocks[slot], slot);
  }
}

void BookPart_E_5::SetSpriteRenderer() { node->Get<Sprite>()->order = OrderBySlot(2, 6); }

void BookShelfController_D_1::Deal() {
  // Only places the books; currentPosition is left as it was.
  for (int i = 0; i < allBlocks.Count(); ++i) PutOnMarker(*allBlocks[i], i);
}

GemsMGController_I_4::GemsMGController_I_4() {
  rules.id = "Cell_I4_diamonds";
  rules.winLog = {};
}

void GemsMGController_I_4::Describe(Type<GemsMGController_I_4>& type) {
  type.Base<SwapPuzzle>().Fields(FIELD(finalGemsOrder));
}

void GemsMGController_I_4::CheckGameFinished() {
  // Logged first, so that the line shows the board before the base acts on it.
  Log("Check GAME FINISHED : {}", BoolText(board.IsSolved()));
  SwapPuzzle::CheckGameFinished();
}

// Two gems of one colour are interchangeable.
List<List<int>> GemsMGController_I_4::AcceptedSlots() const {
  // finalGemsOrder is read by slot and not by part: entry 2 is the kind that slot 2 wants.
  return SlotsOfKind(allBlocks, &Gems_Part_I_4::gemsType, finalGemsOrder);
}

JigsawMGController_C_1::JigsawMGController_C_1() { rules.winLog = {}; }

void JigsawMGController_C_1::Describe(Type<JigsawMGController_C_1>& type) {
  type.Base<SwapPuzzle>()
      .Fields(FIELD(flagTypes))
      .Operations(OPERATION(PlaceElementOnEmptyPlace), OPERATION(CheckAllPartsDroped));
}

void JigsawMGController_C_1::Deal() {
  for (int slot = 0; slot < allBlocks.Count(); ++slot) {
    // Matched by the call with true in CheckAllPartsDroped, once every place is filled. The places
    // aren't moved here, only numbered.
    allBlocks[slot].As<JigsawPart_C_1>()->SetUpColliders(false);
    allBlocks[slot]->currentPosition = slot;
  }
}

void JigsawMGController_C_1::PlaceElementOnEmptyPlace(const std::string& animal) {
  const std::optional<AnimalType> kind = ParseEnum<AnimalType>(animal);
  // None is refused along with unknown names, so that it can't use up a place.
  if (!kind || *kind == AnimalType::None) return;
  for (const Ref<SwapPart>& part : allBlocks) {
    const Ref<JigsawPart_C_1> place = part.As<JigsawPart_C_1>();
    // The first empty place in the order of allBlocks is filled; if none is empty, the call ends
    // without a sound.
    if (!place->CheckFieldISEmpty()) continue;
    place->SetUpAnimal(*kind);
    PlaySound(SoundItem::C2LockButton);
    return;
  }
}

void JigsawMGController_C_1::CheckAllPartsDroped() {
  Log("CheckAllPartsDroped");
  for (const Ref<SwapPart>& part : allBlocks) {
    // One empty place is enough to leave, since the rules are built from each place's animalType,
    // which SetUpAnimal sets as it fills the place.
    if (part.As<JigsawPart_C_1>()->CheckFieldISEmpty()) return;
  }
  for (const Ref<SwapPart>& part : allBlocks) part.As<JigsawPart_C_1>()->SetUpColliders(true);
  // Has to be set before the check below, which otherwise returns at once. The rules are made
  // before it too, so that the board is judged by the animals now in place; a flag filled in the
  // right order can be won here without a swap.
  filled = true;
  MakeRules();
  CheckGameFinished();
}

void JigsawMGController_C_1::CheckGameFinished() {
  if (!filled) return;
  Log("Check GAME FINISHED : {}", BoolText(board.IsSolved()));
  SwapPuzzle::CheckGameFinished();
}

// Two places that show one animal are interchangeable.
List<List<int>> JigsawMGController_C_1::AcceptedSlots() const {
  return SlotsOfKind(allBlocks, &JigsawPart_C_1::animalType, flagTypes);
}

JigsawPart_C_1::JigsawPart_C_1() {
  highlight = "state";
  logsMoves = false;
}

void JigsawPart_C_1::Describe(Type<JigsawPart_C_1>& type) {
  type.Base<SwapPart>()
      .Fields(FIELD(animalType))
      .Operations(OPERATION(SetUpColliders), OPERATION(CheckFieldISEmpty))
      .Expects([](const JigsawPart_C_1&, Expectations& expect) { expect.Children(5); });
}

bool JigsawPart_C_1::CheckFieldISEmpty() const {
  // Empty means that no child is shown, so a place without children counts as empty too.
  for (int child = 0; child < node->ChildCount(); ++child) {
    if (node->Child(child)->IsActive()) return false;
  }
  return true;
}

void JigsawPart_C_1::SetUpAnimal(JigsawMGController_C_1::AnimalType animal) {
  // Animal number 1 shows child 0, and number 3 shows child 2. The loop hides the other children,
  // so an earlier animal doesn't stay in view.
  const int shown = static_cast<int>(animal) - 1;
  for (int child = 0; child < node->ChildCount(); ++child)
    node->Child(child)->SetActive(child == shown);
  animalType = animal;
}

void JigsawPart_C_1::SetSpriteRenderer() { DrawAboveTheRestWhileMoving(*this); }

Gems_Part_I_4::Gems_Part_I_4() {
  highlight = "state";
  logsMoves = false;
}

void Gems_Part_I_4::Describe(Type<Gems_Part_I_4>& type) {
  type.Base<SwapPart>().Fields(FIELD(gemsType));
}

void Gems_Part_I_4::SetSpriteRenderer() { DrawAboveTheRestWhileMoving(*this); }

void MarblePart_H_5::SetSpriteRenderer() {
  // The picture sits on the first child and not on the part itself, which is why Describe puts an
  // expectation on each marble's children.
  node->Child(0)->Get<Sprite>()->order = OrderBySlot(3, 4);
}

void MarbleMGController_H_5::Describe(Type<MarbleMGController_H_5>& type) {
  type.Base<SwapPuzzle>()
      .Fields(FIELD(mgFinished))
      .Operations(OPERATION(MGSolved))
      .Expects([](const MarbleMGController_H_5&, Expectations& expect) {
        const Node* own = expect.GetNode();
        // Without a node the list is empty and nothing is asked; hidden marbles are included, as
        // they need their child as well.
        for (const auto& part : own ? own->GetAllBelow<MarblePart_H_5>(Inactive::Include)
                                    : List<Ref<MarblePart_H_5>>()) {
          expect.Children(part->node, 1);
        }
      });
}

void MarbleMGController_H_5::Deal() {
  // The marbles are neither moved nor renumbered; only their drawing order is brought up to date.
  for (const auto& marble : allBlocks) marble->SetSpriteRenderer();
}

void MarbleMGController_H_5::OnExitFreed() {
  SwapPuzzle::OnExitFreed();
  // The board is checked once more when the exit is freed, after the base has done its own part.
  CheckGameFinished();
}

void FuseSingleState::Describe(Type<FuseSingleState>& type) {
  type.Base<SwapPart>().Fields(FIELD(correctState), FIELD(wrongState));
}

void FuseSingleState::SetSpriteRenderer() { node->Get<Sprite>()->order = IsMoving() ? 2 : 1; }

void FuseSingleState::ShowState(bool correct) {
  correctState->SetActive(correct);
  wrongState->SetActive(!correct);
  // A fuse in its right slot stops taking touches, so it can't be picked up again, while a wrong
  // one stays touchable.
  SetTouchable(*node, !correct);
}

void FuseMiniGameController::CheckGameFinished() {
  // The fuses show their new state before the base handles a possible win.
  ShowRules();
  SwapPuzzle::CheckGameFinished();
}

void FuseMiniGameController::ShowRules() {
  for (int fuse = 0; fuse < allBlocks.Count(); ++fuse) {
    allBlocks[fuse].As<FuseSingleState>()->ShowState(board.IsInPlace(fuse));
  }
}

void HexagonPart_1_4::SetSpriteRenderer() {
  // The last child is left out: with four children, 0 to 2 change order and child 3, the
  // highlight, keeps its own.
  for (int i = 0; i < node->ChildCount() - 1; ++i) {
    node->Child(i)->Get<Sprite>()->order = IsMoving() ? 4 : 3;
  }
}

void HexagonPart_1_4::ShowSelected(bool selected) {
  constexpr int kHighlightChild = 3;
  node->Child(kHighlightChild)->SetActive(selected);
}

HexagonPuzzleController_1_4::HexagonPuzzleController_1_4() {
  rules.skipLog = "MiniGameSkipped: ";
  swapSound = SoundItem::R1ButtonsPutOnBoard;
}

void HexagonPuzzleController_1_4::Describe(Type<HexagonPuzzleController_1_4>& type) {
  type.Base<SwapPuzzle>().Operations(OPERATION(SolvePuzzle));
}

void HexagonPuzzleController_1_4::Deal() {
  List<int> slots(allBlocks.size());
  // Starting from 0, 1, 2 and so on, the shuffle only reorders, so no two parts share a slot. A
  // result of 2, 0, 1 puts part 0 on marker 2, part 1 on marker 0 and part 2 on marker 1.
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
    // The test on flagID also keeps the index inside kZones; any other id gets every starting
    // position, from 0 to the last.
    const auto [first, last] = List<int>{0, 1, 2}.Contains(part->flagID)
                                   ? kZones[part->flagID]
                                   : std::pair{0, startingPositions.Count() - 1};
    accepted.Add({});
    // Both ends count: group 1 gets slots 7 to 11, five in all, and group 2 gets 12 to 18, seven
    // in all.
    for (int slot = first; slot <= last; ++slot) accepted.back().Add(slot);
  }
  return accepted;
}

}  // namespace game::worlds_a_k
