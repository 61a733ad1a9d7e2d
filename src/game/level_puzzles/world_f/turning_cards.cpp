/*
 * Turns cards when a slot is tapped and wins once each listed card has its target count. A release
 * over a slot goes to RotateCard, which advances both the visible angle and the CardState count,
 * and CheckFinish then compares the counts alone, not the angles.
 */
#include "game/level_puzzles/world_f/turning_cards.h"

#include <algorithm>
#include <numeric>

#include "game/level_puzzles/common/mechanics.h"

namespace game::world_f {

// Counts wrap at four: 3 + 1 and 2 + 2 give 0, and 3 + 2 gives 1. The step must be 1 or 2.
int NextCardState(int state, int step) {
  const int sum = state + step;
  if (sum <= 3) return sum;
  return step == 2 && sum == 5 ? 1 : 0;
}

void CardState::Describe(Type<CardState>& type) {
  type.Fields(FIELD(cardState), FIELD(finalState)).Operations(OPERATION(CheckFinish));
}

void CardSlot::ObjData::Describe(Type<ObjData>& type) {
  type.Fields(FIELD(objTransform), FIELD(objCardState), FIELD(objRotation), FIELD(stepAngle));
}

void CardSlot::Describe(Type<CardSlot>& type) {
  type.Fields(FIELD(objsList)).Operations(OPERATION(RotateCard));
}

// Each card turns from its whole degrees, cut toward zero.
void CardSlot::RotateCard() {
  for (const ObjData& card : objsList) {
    // The angle and the count come from separate fields, so objRotation has to amount to 90
    // degrees for each quarter turn in stepAngle, or the picture and the win would disagree.
    if (card.objTransform) {
      card.objTransform->SetAngle(std::trunc(card.objTransform->LocalAngle()) +
                                  static_cast<float>(card.objRotation));
    }
    if (card.objCardState) {
      card.objCardState->cardState = NextCardState(card.objCardState->cardState, card.stepAngle);
    }
  }
}

CardsController::CardsController()
    : LevelPuzzle({.logs = kLogSkipByName, .winEndsOwnMinigame = true}) {}

void CardsController::Describe(Type<CardsController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(numbers), FIELD(slotName), FIELD(finished), FIELD(cardClicked))
      .Operations(OPERATION(CheckFinish), OPERATION(SolvePuzzle))
      .Expects([](const CardsController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

// A drag that ends over a slot turns it as a tap does.
void CardsController::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished || !HitNameHas(hit, slotName)) return;
  const Ref<CardSlot> slot = hit.GetNode()->Get<CardSlot>();
  if (!slot) return;
  Log("Click : {} : {}", BoolText(isClick), HitName(hit));
  cardClicked = slot;
  slot->RotateCard();
  PlaySound(SoundItem::C2LockButton);
  CheckFinish();
}

void CardsController::CheckFinish() {
  finished = true;
  for (const Ref<CardState>& card : numbers) {
    // Null entries are skipped. While finished is true, Released turns no more cards.
    if (card && !card->CheckFinish()) {
      finished = false;
      break;
    }
  }
  Log("<color=green> Finished: {}</color>", BoolText(finished));
  if (finished) Win();
}

}  // namespace game::world_f
