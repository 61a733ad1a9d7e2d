/*
 * Runs two puzzles: one where buttons must be tapped set numbers of times, and one where toggled
 * lamps must spell words in turn. The first builds ClickCountRules from its fields for each
 * counted tap or submit and writes the counts back with Mirror, so the fields hold the state. The
 * second keeps its LampWordRules from OnStart on and copies the results out after each toggle. In
 * both, canClick closes taps for a while after a move.
 */
#include "game/puzzles/code/click_counts.h"

#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/puzzles/code/order_puzzle.h"

namespace game::kit {

using level::InputManager;

void PzClickSequence::ClickObjects::Describe(Type<ClickObjects>& type) {
  type.Fields(FIELD(button), FIELD(correctClickAmount), FIELD(currentClickAmount),
              FIELD(onClickEvenet), FIELD(onClickEventDuration));
}

void PzClickSequence::Describe(Type<PzClickSequence>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(canClick), FIELD(checkWinAfterClick), FIELD(resetClickAmmount), FIELD(onResetEvent),
      FIELD(currentAmmountOfClicks), FIELD(clickObjects), FIELD(submitButton),
      FIELD(submitButtonClickEvent), FIELD(submitButtonClickEventDuration),
      FIELD(clickObjectsParentFolder), FIELD(completed));
}

ClickCountRules PzClickSequence::Rules() const {
  ClickCountRules rules{.resetAfter = resetClickAmmount,
                        .resetOnWrong = checkWinAfterClick,
                        .total = currentAmmountOfClicks};
  // The rules' buttons take the order of clickObjects, which lets Mirror write each count back by
  // index.
  for (const ClickObjects& each : clickObjects) {
    rules.buttons.Add({each.correctClickAmount, each.currentClickAmount});
  }
  return rules;
}

void PzClickSequence::Mirror(const ClickCountRules& rules) {
  currentAmmountOfClicks = rules.total;
  for (int index = 0; index < clickObjects.Count(); ++index) {
    clickObjects[index].currentClickAmount = rules.buttons[index].current;
  }
}

void PzClickSequence::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  const Ref<Node> tapped = hit.GetNode();
  // Counted buttons must lie in clickObjectsParentFolder, or be it; with no folder set, no tap is
  // counted. The submit button is looked up apart and may lie elsewhere.
  const bool inFolder = clickObjectsParentFolder && (tapped == clickObjectsParentFolder ||
                                                     tapped->IsWithin(*clickObjectsParentFolder));
  const int index = inFolder ? FindMember(clickObjects, tapped,
                                          [](const ClickObjects& each) { return each.button; })
                             : -1;
  if (index >= 0) {
    ClickCountRules rules = Rules();
    const ClickCountRules::Result result = rules.Tap(index);
    // The counts are written back before the events fire, so that whatever they start finds the
    // new state.
    Mirror(rules);
    clickObjects[index].onClickEvenet.InvokeEvents();
    BlockClickFor(clickObjects[index].onClickEventDuration);
    if (result == ClickCountRules::Result::Complete) Complete();
    if (result == ClickCountRules::Result::Reset) onResetEvent.InvokeEvents();
  }
  if (submitButton && tapped == submitButton) SubmitCheckWin();
}

// A delayed call rather than a routine, so that taps come back even if the close-up shuts. Blocks
// may overlap, and each frees taps at its end.
void PzClickSequence::BlockClickFor(float seconds) {
  canClick = false;
  InputManager::instance->DisableInputs();
  After(seconds, [this] {
    InputManager::instance->EnableInputs();
    canClick = true;
  });
}

void PzClickSequence::SubmitCheckWin() {
  submitButtonClickEvent.InvokeEvents();
  BlockClickFor(submitButtonClickEventDuration);
  ClickCountRules rules = Rules();
  const bool right = rules.Submit();
  Mirror(rules);
  if (right) Complete();
}

void PzClickSequence::Complete() {
  // The delayed end of BlockClickFor still sets canClick to true after a win, so it is canPlay
  // that keeps taps out.
  canPlay = false;
  Win(&completed);
}

void PzLampLetterSequence::Lamp::Describe(Type<Lamp>& type) {
  type.Fields(FIELD(lamp), FIELD(active), FIELD(onActivate), FIELD(onDeactivate));
}

void PzLampLetterSequence::LampSequence::Describe(Type<LampSequence>& type) {
  type.Fields(FIELD(correctLampId), FIELD(onCorrect));
}

void PzLampLetterSequence::Describe(Type<PzLampLetterSequence>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(sequence), FIELD(lamp), FIELD(onClick), FIELD(onLampToggle),
              FIELD(currentSequnce), FIELD(canClick), FIELD(clickNumber))
      .Operations(OPERATION(ToggleLamp));
}

void PzLampLetterSequence::OnStart() {
  // Play starts from the word and the lamps set in the fields, so a puzzle can begin with some
  // lamps lit.
  rules = LampWordRules{.word = currentSequnce, .clickNumber = clickNumber};
  for (const Lamp& each : lamp) rules.lit.Add(each.active);
  for (const LampSequence& word : sequence) rules.words.Add(word.correctLampId);
}

void PzLampLetterSequence::ToggleLamp(Ref<Node> go) {
  if (!canPlay || !canClick || IsOver()) return;
  const int index = FindMember(lamp, go, [](const Lamp& each) { return each.lamp; });
  if (index < 0) return;
  // Shut until WinCheck opens it again, which it does unless the last word was spelled.
  canClick = false;
  onClick.InvokeEvents();
  Lamp& toggled = lamp[index];
  toggled.active = rules.Toggle(index);
  clickNumber = rules.clickNumber;
  (toggled.active ? toggled.onActivate : toggled.onDeactivate).InvokeEvents();
  WinCheck();
}

void PzLampLetterSequence::WinCheck() {
  onLampToggle.InvokeEvents();
  // Judge may move rules.word on, and onCorrect belongs to the word just spelled, so its index is
  // kept first.
  const int word = rules.word;
  if (!rules.Judge()) {
    canClick = true;
    return;
  }
  clickNumber = rules.clickNumber;
  currentSequnce = rules.word;
  sequence[word].onCorrect.InvokeEvents();
  if (rules.IsLastWord()) {
    FinishOnce();
    level::MinigameController::instance->Finish();
    return;
  }
  // Input waits until the lamps are out; a toggle in between would be undone by the delayed call.
  InputManager::instance->DisableInputs();
  LateDeactivateAllLamps();
  canClick = true;
}

// A delayed call rather than a routine, so that input comes back even if the close-up shuts.
void PzLampLetterSequence::LateDeactivateAllLamps() {
  After(0.2f, [this] {
    for (Lamp& each : lamp) {
      // Only lit lamps get onDeactivate. The rules keep their own list of lit lamps, so PutOut has
      // to follow for the two to agree.
      if (!each.active) continue;
      each.onDeactivate.InvokeEvents();
      each.active = false;
    }
    rules.PutOut();
    InputManager::instance->EnableInputs();
  });
}

}  // namespace game::kit
