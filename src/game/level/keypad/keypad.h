#pragma once

#include "game/level/events/pz_event.h"
#include "game/level/objects/clickable_object.h"

namespace game::level {

// One window of a Keypad: each tap slides the next symbol in. Its first child holds the symbols.
class KeypadSlot : public ClickableObject {
 public:
  static void Describe(Type<KeypadSlot>& type);

  void InteractableClicked() override;
  void Click();
  void SetCorrectIndex(int index);
  void CheckIfCorrect() { correct = currentIndex == correctIndex; }
  bool getCorrect() const { return correct; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void Move();
  void CheckIfDone();

  std::string reactionId;  // raised at every tap
  Ref<Node> startPos;
  Ref<Node> endPos;
  PzEventSystem onClickEvent;

  List<Ref<Node>> elements;
  int correctIndex = -1;
  int currentIndex = 0;
  int animatingIndex = 0;  // on display or sliding in; it catches up with currentIndex
  bool correct = false;
  bool moving = false;
};

// A lock whose direct children are KeypadSlots; it opens when they show its code.
class Keypad : public InteractableObject {
 public:
  static void Describe(Type<Keypad>& type);

  void Check();
  // Points at the first wrong slot, and lets only that one be tapped.
  void ShowHint();
  void CompleteKeypad();
  int getFirstWrong() const;
  int GetIntFromString(int index) const;

 private:
  void OnStart() override;

  std::string code;  // a symbol for each slot: 0 to 9, or A to Z for 0 to 25
  List<Ref<KeypadSlot>> slots;
  bool hintActive = false;
};

}  // namespace game::level
