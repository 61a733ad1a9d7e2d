/*
 * Collects digits from button presses, shows them on a display and compares them with the code on
 * request. A press only remembers the button; the release enters its digit, or acts on the reset
 * or confirm button if no digit button was held. The number of digits entered picks the next
 * display field, so the entry and the display must be cleared together. While a hint plays, each
 * digit is also judged as it is entered.
 */
#include "game/level_puzzles/keypads/digit_keypad.h"

#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/keypads/keypad_hint.h"

namespace game::keypads {

void Cell_S_4_Keypad_Number_Box::Describe(Type<Cell_S_4_Keypad_Number_Box>& type) {
  type.Fields(FIELD(finishIndex), FIELD(numbers), FIELD(finalFields))
      .Operations(OPERATION(EnableFiled), OPERATION(Reset))
      .Expects([](const Cell_S_4_Keypad_Number_Box& self,
                  Expectations& expect) {  // A field of the display shows each digit by a picture
                                           // of its name.
        for (int digit = 0; !self.numbers.empty() && digit < 10; ++digit) {
          const std::string wanted = fmt::format("A.2.MI-Broj-{}", digit);
          const auto named = [&](const Ref<Node>& picture) {
            return picture && picture->name == wanted;
          };
          if (!self.numbers.Any(named))
            expect.Mistake(fmt::format("needs a picture \"{}\" among its numbers", wanted));
        }
      });
}

// A digit without a picture of that name leaves the field blank, because all other pictures are
// switched off.
void Cell_S_4_Keypad_Number_Box::EnableFiled(int index) {
  const std::string wanted = fmt::format("A.2.MI-Broj-{}", index);
  Log("{} : upali : {}", node->name, wanted);
  for (const auto& picture : numbers) picture->SetActive(picture->name == wanted);
}

void Cell_S_4_Keypad_Number_Box::Reset() {
  for (const auto& picture : numbers) picture->SetActive(false);
}

void Cell_S_4_Keypad_Box::Describe(Type<Cell_S_4_Keypad_Box>& type) {
  type.Base<CodeLock>()
      .Fields(FIELD(numbers), FIELD(listOfClicked), FIELD(finalCode), FIELD(enableField_1))
      .Operations(OPERATION(ResetFields))
      .Expects([](const Cell_S_4_Keypad_Box&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::S4_Incorrect});
        expect.Below("ResetButton");
        expect.Below("ConfirmButton");
      });
}

void Cell_S_4_Keypad_Box::Pressed(Vec3, const Hit& hitObject) {
  if (!IsOver()) tempKeypadNumber = hitObject.Get<Box>();
}

void Cell_S_4_Keypad_Box::Released(Vec3, bool, const Hit& releasedObject) {
  // Cleared before the check for the end, so no button stays held when the puzzle is over.
  const Ref<Box> pressed = std::exchange(tempKeypadNumber, nullptr);
  if (IsOver() || (!pressed && !releasedObject)) return;
  if (pressed) {
    Enter(*pressed);
  } else if (HitName(releasedObject) == "ResetButton") {
    ResetFields();
  } else if (HitName(releasedObject) == "ConfirmButton") {
    Confirm();
  }
  PlaySound(SoundItem::C2LockButton);
}

void Cell_S_4_Keypad_Box::Enter(const Box& pressed) {
  // With four fields full, a fifth digit wipes the entry and becomes the first digit of a new one.
  if (listOfClicked.Count() == numbers.Count()) Refuse();
  numbers[listOfClicked.Count()]->EnableFiled(pressed.finishIndex);
  listOfClicked.Add(pressed.finishIndex);
  CheckForHint(pressed);
}

void Cell_S_4_Keypad_Box::Confirm() {
  // Wrong digits in the right number stay on the display; an entry of another length is wiped.
  if (listOfClicked.Count() == finalCode.Count()) return CheckGameFinished();
  Refuse();
}

void Cell_S_4_Keypad_Box::Refuse() {
  ResetFields();
  PlaySound(SoundItem::S4_Incorrect);
}

void Cell_S_4_Keypad_Box::ResetFields() {
  for (const auto& field : numbers) field->Reset();
  if (!listOfClicked.empty()) ReopenSlots(OwnMinigame());
  listOfClicked.clear();
}

void Cell_S_4_Keypad_Box::CheckGameFinished() {
  Log("<color=green> CheckFinish called </color>");
  const bool right = listOfClicked == finalCode;
  Log("<color=green> Finished : </color>{}", BoolText(right));
  if (right) return Win();
  PlaySound(SoundItem::S4_Incorrect);
}

void Cell_S_4_Keypad_Box::CheckForHint(const Box& pressed) {
  const Ref<level::MinigameObject> hint = PlayingHint();
  if (!hint) return;
  const int place = listOfClicked.Count() - 1;
  // The display may have more fields than the code has digits, and a digit past the code counts as
  // wrong.
  const bool right = finalCode.HasIndex(place) && finalCode[place] == listOfClicked[place];
  Log("ClickedOnField: {} : {}", pressed.node->name, BoolText(right));
  if (right) {
    ReportSlot(place, true);
  } else {
    ResetFields();
    hint->ResetHints();
  }

  // The name is tested first, so only a press on Num_1 uses up the flag. The loop below closes the
  // field again unless it has finalFields set.
  if (pressed.node->name == "Num_1" && std::exchange(enableField_1, false)) {
    SetTouchable(*numbers[0]->node, true);
  }
  for (const auto& field : numbers) {
    if (!field->finalFields) SetTouchable(*field->node, false);
  }
}

}  // namespace game::keypads
