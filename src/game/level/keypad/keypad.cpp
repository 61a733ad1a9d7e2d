/*
 * Runs a lock made of sliding symbol windows. A tap advances a slot's currentIndex at once, and
 * the slide follows over later frames, so the lock can open while symbols are still moving. A slot
 * that becomes correct calls Keypad::Check, which moves an active hint on to the next wrong slot
 * and completes the keypad when none is wrong. The keypad hands out the correct indexes at its
 * start, one code symbol per slot in child order.
 */
#include "game/level/keypad/keypad.h"

#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::level {
namespace {

constexpr float kSlideSpeed = 13;  // units per second

}  // namespace

void KeypadSlot::Describe(Type<KeypadSlot>& type) {
  type.Base<ClickableObject>()
      .Fields(FIELD(reactionId), FIELD(startPos), FIELD(endPos), FIELD(onClickEvent),
              FIELD(currentIndex))
      .Expects([](const KeypadSlot& self, Expectations& expect) {
        expect.Offers(kReactionIds, self.reactionId);
      })
      .Operations(OPERATION(Click), OPERATION(SetCorrectIndex));
}

void KeypadSlot::OnStart() {
  // The list keeps the symbol order, which the child order cannot do once Move starts to reparent
  // symbols. At least one symbol is required.
  elements = node->Child(0)->Children();
  for (const auto& element : elements) element->SetActive(false);
  elements[0]->SetActive(true);
}

void KeypadSlot::SetCorrectIndex(int index) {
  correctIndex = index;
  CheckIfCorrect();
}

void KeypadSlot::InteractableClicked() {
  ClickableObject::InteractableClicked();
  Click();
}

void KeypadSlot::Click() {
  ++currentIndex;
  onClickEvent.InvokeEvents();
  if (currentIndex >= elements.Count()) currentIndex = 0;
  // Must come before the keypad's Check, which reads this flag from its slots. With 10 symbols, a
  // tap at index 9 wraps to 0 and is compared as 0.
  CheckIfCorrect();
  if (correct) node->Parent()->Get<Keypad>()->Check();
  // A tap during a slide only changes currentIndex; CheckIfDone calls Move again until the display
  // has caught up.
  if (!moving) Move();
  if (!reactionId.empty()) RaiseReaction(reactionId);
}

// The outgoing symbol hangs on the incoming one, and so slides away by the same distance.
void KeypadSlot::Move() {
  moving = animatingIndex != currentIndex;
  if (!moving) return;
  const auto outgoing = elements[animatingIndex];
  // One step at a time: with 5 symbols, going from 1 to 3 slides in 2 and then 3, and from 4 the
  // next is 0.
  animatingIndex = (animatingIndex + 1) % elements.Count();
  const auto incoming = elements[animatingIndex];
  // Placed before the outgoing symbol is attached, or this jump would carry that symbol along.
  incoming->SetPosition(startPos->Position());
  outgoing->SetParent(incoming);
  incoming->SetActive(true);
}

void KeypadSlot::OnFrame() {
  if (!moving) return;
  Node& incoming = *elements[animatingIndex];
  const Vec3 rest = endPos->Position();
  const Vec3 next = MoveTowards(incoming.Position(), rest, kSlideSpeed * DeltaTime());
  incoming.SetPosition(next);
  if (next == rest) CheckIfDone();
}

void KeypadSlot::CheckIfDone() {
  // Modulo turns index 0 into the last symbol, where a plain % would leave -1. The symbol goes
  // back under the holder so that later slides do not drag it along.
  Node& outgoing = *elements[Modulo(animatingIndex - 1, elements.Count())];
  outgoing.SetParent(node->Child(0));
  outgoing.SetActive(false);
  Move();
}

void Keypad::Describe(Type<Keypad>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(code), FIELD(hintActive))
      .Operations(OPERATION(Check), OPERATION(ShowHint), OPERATION(CompleteKeypad))
      .Expects([](const Keypad&, Expectations& expect) { expect.Children(1); });
}

void Keypad::OnStart() {
  for (const auto& child : node->Children()) {
    if (const auto slot = child->Get<KeypadSlot>()) slots.Add(slot);
  }
  for (int i = 0; i < slots.Count(); ++i) slots[i]->SetCorrectIndex(GetIntFromString(i));
}

// Letters count from zero in either case, so 'C', 'c' and '2' all give 2. A code shorter than the
// number of slots ends in the Fault, while surplus symbols are not read.
int Keypad::GetIntFromString(int index) const {
  const char symbol = index < std::ssize(code) ? code[index] : '\0';
  if (symbol >= '0' && symbol <= '9') return symbol - '0';
  if (symbol >= 'A' && symbol <= 'Z') return symbol - 'A';
  if (symbol >= 'a' && symbol <= 'z') return symbol - 'a';
  throw Fault(fmt::format("the code \"{}\" has no digit or letter for slot {}", code, index));
}

int Keypad::getFirstWrong() const {
  for (int i = 0; i < slots.Count(); ++i) {
    if (!slots[i]->getCorrect()) return i;
  }
  return -1;
}

void Keypad::Check() {
  // Runs before the completion test so that a solved hint moves on, or clears hintActive when no
  // slot is wrong.
  if (hintActive) ShowHint();
  if (getFirstWrong() >= 0) return;
  Log("<color=green>Code is correct</color>");
  for (const auto& slot : slots) slot->isActive = false;
  CompleteKeypad();
}

void Keypad::CompleteKeypad() { InteractableObjectEvents::instance->completeKeypad(this); }

// With no slot wrong they stay as they are: a keypad that starts on its code still needs its taps.
void Keypad::ShowHint() {
  if (!economy::HintManager::instance->IsHintEnabled()) {
    return Log("<color=yellow>KEYPAD - PRST DOLE NE MOZE HINT</color>");
  }
  economy::HintHandController& hand = *economy::HintHandController::instance;
  hand.StopAllRoutines();
  const int wrong = getFirstWrong();
  hintActive = wrong >= 0;
  if (!hintActive) return Log("<color=blue>Keypad hint done!</color>");

  // Slots that are already right are locked too, so a stray tap cannot spoil them while the hint
  // is on.
  for (int i = 0; i < slots.Count(); ++i) slots[i]->isActive = i == wrong;
  const Node& slot = *slots[wrong]->node;
  Log("Show pointer on slot = {}", slot.name);
  hand.Start(hand.HandCollectedAnimation(slot.Child(0)->Position()));
}

}  // namespace game::level
