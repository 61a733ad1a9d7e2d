/*
 * Runs a card-sorting board in which a slot holds its card as a child node, so moving a card means
 * changing its parent. Pressed turns each tap into selecting, flipping, swapping or moving, and
 * after a change has CheckGameCompleted compare the slot pairs with the cards lying in them.
 * selectedCard carries the choice from one tap to the next, while currentCard and currentSlot are
 * set afresh by each tap that is let through. No tap gets through before Drop_Cards has run or
 * after the win.
 */
#include "game/level_puzzles/world_m/animal_cards.h"

#include "engine/ui/label.h"
#include "game/puzzles/board/made_pieces.h"

namespace game::world_m {
namespace {

constexpr float kSelectedShrink = 1.1f;
// In front of its slot, and no further, so that nothing else of the board is hidden behind it.
constexpr float kCardDepth = -0.05f;

Ref<M_2_MG_Card> CardIn(const Ref<M_2_MG_Slot>& slot) {
  if (!slot) return nullptr;
  for (const Ref<Node>& child : slot->node->Children()) {
    if (const Ref<M_2_MG_Card> card = child->Get<M_2_MG_Card>()) return card;
  }
  return nullptr;
}

}  // namespace

void M_2_MG_Slot::Describe(Type<M_2_MG_Slot>&) {}

void M_2_MG_SlotPair::Describe(Type<M_2_MG_SlotPair>& type) {
  type.Fields(FIELD(ID), FIELD(top), FIELD(bottom));
}

void M_2_MG_Card::Describe(Type<M_2_MG_Card>& type) {
  type.Fields(FIELD(ID), FIELD(stacked), FIELD(flipValue), FIELD(countText))
      .Operations(OPERATION(Select), OPERATION(Deselect), OPERATION(Flip), OPERATION(SetScale),
                  OPERATION(UpdateText))
      .Expects([](const M_2_MG_Card&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::M2ShiftingCards, SoundItem::C2LockButton});
      });
}

void M_2_MG_Card::OnStart() {
  // The flip is read from how the card is placed: a negative y scale gives flipValue -1, and
  // SetScale later builds the scale from that.
  flipValue = node->LocalScale().y < 0 ? -1.f : 1.f;
  if (!countText) countText = node->GetBelow<Label>();
  UpdateText();
}

// Dividing keeps the sign of y, so an upside-down card goes from -1 to about -0.91 and stays
// upside down; SetScale later restores the full size.
void M_2_MG_Card::Select() { node->SetLocalScale(node->LocalScale() / kSelectedShrink); }

void M_2_MG_Card::SetScale() { node->SetLocalScale(Vec3(1, flipValue, 1)); }

void M_2_MG_Card::Flip() {
  flipValue = -flipValue;
  SetScale();
  PlaySound(SoundItem::M2ShiftingCards);
}

void M_2_MG_Card::MoveToSlot(const Ref<M_2_MG_Slot>& slot) {
  node->SetParent(slot->node);
  node->SetLocalPosition(Vec3(0, 0, kCardDepth));
  // This shows the card upright whatever its flipValue; for a single card, the DeselectCard that
  // ends the tap puts its flip back through SetScale.
  node->SetLocalScale(Vec3(1));
  PlaySound(SoundItem::C2LockButton);
}

void M_2_MG_Card::UpdateText() {
  if (countText) countText->SetText(stacked ? "2/2" : "");
}

M_2_MG_BoardController::M_2_MG_BoardController() : LevelPuzzle({.id = "Cell_M2_animals"}) {}

void M_2_MG_BoardController::Describe(Type<M_2_MG_BoardController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(slotPairs), FIELD(selectedCard), FIELD(currentCard), FIELD(currentSlot),
              FIELD(canClick), FIELD(cardsDropped))
      .Operations(OPERATION(Drop_Cards), OPERATION(SelectCard), OPERATION(DeselectCard),
                  OPERATION(SwapCards), OPERATION(CheckGameCompleted), OPERATION(GameCompleted))
      .Expects([](const M_2_MG_BoardController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::M2ShiftingCards, SoundItem::C2LockButton});
      });
}

void M_2_MG_BoardController::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick || !cardsDropped) return;
  currentCard = hit ? hit.GetNode()->Get<M_2_MG_Card>() : nullptr;
  currentSlot = hit ? hit.GetNode()->Get<M_2_MG_Slot>() : nullptr;
  if (currentCard) {
    if (!selectedCard) {
      SelectCard();
    } else if (currentCard == selectedCard) {
      // A double card cannot be turned over; the tap only lets it go.
      if (!selectedCard->stacked) {
        selectedCard->Flip();
        CheckGameCompleted();
      }
      DeselectCard();
    } else {
      SwapCards();
      CheckGameCompleted();
    }
  }
  if (currentSlot && selectedCard && currentSlot->IsEmpty()) {
    MoveSelectedTo(currentSlot);
    CheckGameCompleted();
    DeselectCard();
  }
}

void M_2_MG_BoardController::SelectCard() {
  currentCard->Select();
  selectedCard = currentCard;
  PlaySound(SoundItem::C2LockButton);
}

void M_2_MG_BoardController::DeselectCard() {
  if (selectedCard) selectedCard->Deselect();
  selectedCard = nullptr;
  currentCard = nullptr;
}

// A double card leaves an upright copy of itself in the slot, and both are single from then on.
void M_2_MG_BoardController::MoveSelectedTo(const Ref<M_2_MG_Slot>& slot) {
  if (!selectedCard->stacked) return selectedCard->MoveToSlot(slot);
  const Ref<Node> copy = selectedCard->node->Clone(slot->node);
  kit::DrawAsPartOf(copy, node);
  const Ref<M_2_MG_Card> card = copy->Get<M_2_MG_Card>();
  card->MoveToSlot(slot);
  card->stacked = false;
  // MoveToSlot has just set the copy's scale upright, so flipValue must say the same even if the
  // original lies upside down with -1.
  card->flipValue = 1;
  card->UpdateText();
  selectedCard->stacked = false;
  selectedCard->UpdateText();
}

void M_2_MG_BoardController::SwapCards() {
  // Both parents are read before either card moves; read after the first move, they would be the
  // same slot and both cards would end up in it.
  const Ref<Node> there = currentCard->node->Parent();
  const Ref<Node> here = selectedCard->node->Parent();
  for (const auto& [card, parent] :
       {std::pair{selectedCard, there}, std::pair{currentCard, here}}) {
    card->node->SetParent(parent);
    card->node->SetLocalPosition(Vec3(0, 0, kCardDepth));
    card->SetScale();
  }
  // SetScale has already undone the shrink of the selected card, so the selection is simply
  // cleared.
  selectedCard = nullptr;
  currentCard = nullptr;
  PlaySound(SoundItem::M2ShiftingCards);
}

bool M_2_MG_BoardController::GameCompleted() const {
  // Both slots of each pair must hold a card: a pair with ID 3 wants a card of ID 3 with flipValue
  // 1 on top and another with -1 below. An empty list of pairs is no win.
  return !slotPairs.empty() && slotPairs.All([](const M_2_MG_SlotPair& pair) {
    const Ref<M_2_MG_Card> top = CardIn(pair.top), bottom = CardIn(pair.bottom);
    return top && bottom && top->ID == pair.ID && bottom->ID == pair.ID && top->flipValue == 1 &&
           bottom->flipValue == -1;
  });
}

void M_2_MG_BoardController::CheckGameCompleted() {
  if (!GameCompleted()) return;
  canClick = false;
  Win();
}

}  // namespace game::world_m
