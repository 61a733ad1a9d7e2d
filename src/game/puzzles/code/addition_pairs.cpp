/*
 * Passes taps on number buttons to PairSumRules and shows the outcome in glows. A tap goes from
 * Pressed to ButtonCheck, which takes the number and lights its glow; the tap that makes the last
 * pair goes on to CheckWin, which either wins or schedules ResetGane. The rules own the state, and
 * Mirror copies it into the fields after a change. canClick closes taps while one is handled, and
 * InputManager closes input for the set durations.
 */
#include "game/puzzles/code/addition_pairs.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::PzSpriteFader;
using level::InputManager;

void PzAdditionPairs::NumberButtons::Describe(Type<NumberButtons>& type) {
  type.Fields(FIELD(button), FIELD(number), FIELD(isSelected));
}

void PzAdditionPairs::Describe(Type<PzAdditionPairs>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(additionResultNumber), FIELD(results), FIELD(currentPairRound),
              FIELD(currentPair), FIELD(pairsAmount), FIELD(numberButtons), FIELD(onClick),
              FIELD(incorrect), FIELD(completed), FIELD(clickBlockDuration),
              FIELD(incorrectBlockDuration))
      .Expects([](const PzAdditionPairs& self, Expectations& expect) {
        // The glow holder, with a glow for each pair by its index.
        for (const NumberButtons& each : self.numberButtons) {
          expect.Children(each.button.Get(), 1);
          if (each.button && each.button->ChildCount() > 0) {
            expect.Children(each.button->Child(0).Get(), self.pairsAmount);
          }
        }
      });
}

namespace {

Ref<Node> GlowHolder(const Ref<Node>& button) {
  return button && button->ChildCount() > 0 ? button->Child(0) : nullptr;
}

}  // namespace

void PzAdditionPairs::OnStart() {
  List<float> numbers;
  // The rules know a button by its place in this list, so numbers, taken and numberButtons share
  // one index.
  for (const NumberButtons& each : numberButtons) numbers.Add(each.number);
  rules = PairSumRules(numbers, pairsAmount, additionResultNumber);
  Mirror();
}

void PzAdditionPairs::Mirror() {
  results = rules.results;
  currentPairRound = rules.round;
  currentPair = rules.inPair;
  for (int index = 0; index < numberButtons.Count(); ++index) {
    numberButtons[index].isSelected = rules.taken[index];
  }
}

void PzAdditionPairs::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  canClick = false;
  ButtonCheck(hit.GetNode());
}

void PzAdditionPairs::ButtonCheck(const Ref<Node>& tapped) {
  for (int index = 0; index < numberButtons.Count(); ++index) {
    const NumberButtons& each = numberButtons[index];
    // The search goes on after a match, and a node that is no button falls through to the end,
    // where canClick is set again.
    if (each.button != tapped) continue;
    onClick.InvokeEvents();
    BlockClickFor(clickBlockDuration);
    // A button taken already in this attempt changes nothing more.
    const std::optional<int> pair = rules.Take(index);
    if (!pair) continue;
    Mirror();
    // The pair's index picks the glow: the third number taken belongs to pair 1 and lights child 1
    // of its button's holder.
    if (const Ref<Node> holder = GlowHolder(each.button)) {
      if (*pair < holder->ChildCount()) holder->Child(*pair)->SetActive(true);
      if (const auto fader = holder->Get<PzSpriteFader>()) fader->FadeIn(false);
    }
    Log("Stisnut je broj {}", each.number);
  }
  if (rules.AllMade()) return CheckWin();
  canClick = true;
}

// A delayed call rather than a routine, so that input comes back even if the close-up shuts.
// Blocks may overlap, and each frees input at its end.
void PzAdditionPairs::BlockClickFor(float seconds) {
  InputManager::instance->DisableInputs();
  After(seconds, [] { InputManager::instance->EnableInputs(); });
}

void PzAdditionPairs::CheckWin() {
  // With a target of 10, the pairs 4 + 6 and 3 + 7 win, while 4 + 3 and 6 + 7 give 7 and 13 and
  // start over, though the numbers are the same.
  if (rules.IsSolved()) {
    rules.round = rules.inPair = 0;
    Mirror();
    canClick = false;
    return Win(&completed);
  }
  // Taps stay shut until the attempt starts again.
  After(clickBlockDuration, &PzAdditionPairs::ResetGane);
}

void PzAdditionPairs::ResetGane() {
  incorrect.InvokeEvents();
  BlockClickFor(incorrectBlockDuration);
  for (const NumberButtons& each : numberButtons) {
    const Ref<Node> holder = GlowHolder(each.button);
    const auto fader = holder ? holder->Get<PzSpriteFader>() : nullptr;
    if (fader) fader->FadeOut(false);
  }
  // The glows are switched off only after clickBlockDuration, which leaves the fade time to show.
  // DisableGlows puts out every glow, so the input block above has to last at least as long to
  // keep the new attempt's glows lit.
  After(clickBlockDuration, &PzAdditionPairs::DisableGlows);
  rules.StartAgain();
  Mirror();
  canClick = true;
}

void PzAdditionPairs::DisableGlows() {
  for (const NumberButtons& each : numberButtons) {
    const Ref<Node> holder = GlowHolder(each.button);
    for (int glow = 0; holder && glow < holder->ChildCount(); ++glow) {
      holder->Child(glow)->SetActive(false);
    }
  }
}

}  // namespace game::kit
