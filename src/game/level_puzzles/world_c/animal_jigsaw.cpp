/*
 * Runs a swap puzzle whose places start empty and are filled one by one. Deal numbers the places
 * and makes them untouchable, and PlaceElementOnEmptyPlace fills the first empty one. Once none is
 * empty, CheckAllPartsDroped opens the places to touch, makes the rules and checks for a win. The
 * swapping itself is left to SwapPuzzle.
 */
#include "game/level_puzzles/world_c/animal_jigsaw.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_c {

JigsawMGController_C_1::JigsawMGController_C_1() { traits.logs.win = {}; }

void JigsawMGController_C_1::Describe(Type<JigsawMGController_C_1>& type) {
  type.Base<SwapPuzzle>()
      .Fields(FIELD(flagTypes))
      .Operations(OPERATION(PlaceElementOnEmptyPlace), OPERATION(CheckAllPartsDroped));
}

void JigsawMGController_C_1::Deal() {
  for (int slot = 0; slot < allBlocks.Count(); ++slot) {
    allBlocks[slot].As<JigsawPart_C_1>()->SetUpColliders(false);
    allBlocks[slot]->currentPosition = slot;
  }
}

void JigsawMGController_C_1::PlaceElementOnEmptyPlace(const std::string& animal) {
  const std::optional<AnimalType> kind = ParseEnum<AnimalType>(animal);
  // None would switch off every child, so the place would still count as empty. An unknown name is
  // ignored too.
  if (!kind || *kind == AnimalType::None) return;
  for (const Ref<SwapPart>& part : allBlocks) {
    const Ref<JigsawPart_C_1> place = part.As<JigsawPart_C_1>();
    if (!place->CheckFieldISEmpty()) continue;
    place->SetUpAnimal(*kind);
    PlaySound(SoundItem::C2LockButton);
    return;
  }
}

void JigsawMGController_C_1::CheckAllPartsDroped() {
  Log("CheckAllPartsDroped");
  for (const Ref<SwapPart>& part : allBlocks) {
    if (part.As<JigsawPart_C_1>()->CheckFieldISEmpty()) return;
  }
  for (const Ref<SwapPart>& part : allBlocks) part.As<JigsawPart_C_1>()->SetUpColliders(true);
  // Must be set before the check below, which returns at once while it is false.
  filled = true;
  // Waits for the last animal because AcceptedSlots compares animalType, which is None on an
  // unfilled place.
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
  // If flagTypes is Bat, Snake, Bat, either bat may lie in slot 0 or 2.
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
  for (int child = 0; child < node->ChildCount(); ++child) {
    if (node->Child(child)->IsActive()) return false;
  }
  return true;
}

void JigsawPart_C_1::SetUpAnimal(JigsawMGController_C_1::AnimalType animal) {
  // None has no child, so Koala, the first kind after it, is child 0 and Kangoo child 4.
  const int shown = static_cast<int>(animal) - 1;
  for (int child = 0; child < node->ChildCount(); ++child)
    node->Child(child)->SetActive(child == shown);
  animalType = animal;
}

void JigsawPart_C_1::SetSpriteRenderer() { DrawAboveTheRestWhileMoving(*this); }

}  // namespace game::world_c
