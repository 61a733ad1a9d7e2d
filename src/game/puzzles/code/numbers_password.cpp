/*
 * Takes digits from a keypad, judges the entry and plays the events for a right or wrong code. The
 * rules object holds the real state; each change to it is followed by Mirror, which copies it into
 * the described fields, and then Show draws from those. A tap shuts both canClick and the input
 * manager. FreeTaps opens both together, while a judged entry opens the inputs at once and
 * canClick after the restart delay.
 */
#include "game/puzzles/code/numbers_password.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/common/digit_display.h"

namespace game::kit {

using level::InputManager;

void PzNumbersPassword::Numbers::Describe(Type<Numbers>& type) {
  type.Fields(FIELD(numberContainer), FIELD(onReset), FIELD(onCorrect), FIELD(correctNumber),
              FIELD(currentNumber), FIELD(startNumberId));
}

void PzNumbersPassword::Describe(Type<PzNumbersPassword>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(fillAllNumbers), FIELD(confirmInput), FIELD(clearInput), FIELD(button),
              FIELD(numbers), FIELD(combination), FIELD(additionalCombinations),
              FIELD(restartDelay), FIELD(onClick), FIELD(onRestart), FIELD(onFinish),
              FIELD(onClear), FIELD(onConfirm), FIELD(canClick), FIELD(numberDisplayPosition))
      .Expects([](const PzNumbersPassword& self, Expectations& expect) {
        // Each place shows the digit of every button by the child of that index.
        for (const Numbers& place : self.numbers) {
          expect.Children(place.numberContainer.Get(), self.button.Count());
        }
      });
}

// Every code is to be found, the combination first.
void PzNumbersPassword::OnStart() {
  // From here on the list holds the combination too, and Mirror shortens it as codes are found.
  additionalCombinations.insert(additionalCombinations.begin(), combination);
  const List<int> digits = WrittenDigits(combination, numbers.Count());
  // The first entry may begin part way along the display. Later ones begin at the first place,
  // because StartAgain sets next to 0.
  rules = PasswordRules{.codes = additionalCombinations, .next = numberDisplayPosition};
  for (int place = 0; place < numbers.Count(); ++place) {
    Numbers& each = numbers[place];
    // The digits the display shows at the start serve both as the first entry and as what
    // StartAgain brings back.
    each.currentNumber = each.startNumberId = ShownDigit(each.numberContainer);
    // A combination shorter than the display leaves -1 in the last places: 42 over three places
    // gives 4, 2, -1.
    each.correctNumber = digits[place];
    rules.shown.Add(each.currentNumber);
  }
  rules.start = rules.shown;
}

// Must run after a change to the rules and before Show, which reads currentNumber.
void PzNumbersPassword::Mirror() {
  numberDisplayPosition = rules.next;
  additionalCombinations = rules.codes;
  for (int place = 0; place < numbers.Count(); ++place) {
    numbers[place].currentNumber = rules.shown[place];
  }
}

void PzNumbersPassword::Show(int place) {
  const Ref<Node>& container = numbers[place].numberContainer;
  if (container) ShowDigit(container->Children(), numbers[place].currentNumber);
}

void PzNumbersPassword::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  canClick = false;
  InputManager::instance->DisableInputs();
  const Ref<Node> tapped = hit.GetNode();
  // Confirm and clear are looked at before the test for a full display, or a full entry could be
  // neither confirmed nor cleared.
  if (!fillAllNumbers) {
    if (confirmInput && tapped == confirmInput) {
      (onConfirm.events.empty() ? onClick : onConfirm).InvokeEvents();
      return Judge();
    }
    if (clearInput && tapped == clearInput) {
      (onClear.events.empty() ? onClick : onClear).InvokeEvents();
      return ClearAll();
    }
    if (rules.IsFull()) return FreeTaps();
  }
  const int digit = button.IndexOf(tapped);
  if (digit >= 0) {
    onClick.InvokeEvents();
    // Write moves next on, so the place to redraw has to be noted first.
    const int place = rules.next;
    if (rules.Write(digit)) {
      Mirror();
      Show(place);
    }
    // Asked after each digit; until the last place is written the verdict is Incomplete and taps
    // are freed again.
    if (fillAllNumbers) return Judge();
  }
  FreeTaps();
}

void PzNumbersPassword::FreeTaps() {
  canClick = true;
  InputManager::instance->EnableInputs();
}

void PzNumbersPassword::ClearAll() {
  rules.StartAgain();
  Mirror();
  for (int place = 0; place < numbers.Count(); ++place) Show(place);
  FreeTaps();
}

void PzNumbersPassword::Judge() {
  using Verdict = PasswordRules::Verdict;
  // At the confirm button a short entry is judged as it stands, so 4, 2 and a blank matches the
  // code 42.
  const Verdict verdict = rules.Judge(fillAllNumbers);
  Mirror();
  if (verdict == Verdict::Incomplete) return FreeTaps();
  if (verdict == Verdict::Wrong) return RestartNumbers();
  // This comes before the verdicts part, so that the last code also plays its onCorrect events and
  // has its entry cleared later.
  CorrectRestartNumbers();
  InputManager::instance->EnableInputs();
  // Every code found plays it, the last one too.
  if (verdict == Verdict::Found) return onFinish.InvokeEvents();
  // The delayed restart sets canClick again after the win; canPlay is then what still turns taps
  // away.
  canPlay = false;
  Win(&onFinish);
}

void PzNumbersPassword::RestartNumbers() {
  InputManager::instance->EnableInputs();
  // The places before next are the written ones, so this has to run before StartAgain puts next
  // back to 0.
  for (int place = 0; place < rules.next; ++place) numbers[place].onReset.InvokeEvents();
  onRestart.InvokeEvents();
  StartAgainAfterDelay();
}

void PzNumbersPassword::CorrectRestartNumbers() {
  InputManager::instance->EnableInputs();
  for (int place = 0; place < rules.next; ++place) numbers[place].onCorrect.InvokeEvents();
  StartAgainAfterDelay();
}

// The entry stays to be seen, and takes no tap, for the delay. A delayed call rather than a
// routine, so that taps come back even if the close-up shuts meanwhile.
void PzNumbersPassword::StartAgainAfterDelay() {
  // Although the inputs are on again by now, canClick stays false until this call ends, so no
  // digit can land in the entry on show.
  After(restartDelay, [this] {
    rules.StartAgain();
    Mirror();
    for (int place = 0; place < numbers.Count(); ++place) Show(place);
    canClick = true;
  });
}

}  // namespace game::kit
