/*
 * Takes a code button by button and answers with a red or a green lamp. A press only changes how
 * the button looks; the release adds a `flagID` to `currentKey`, which is then compared with
 * `finalKey`. An entry that can no longer become the key is dropped at once, while a full match
 * wins and leaves the green lamp lit.
 */
#include "game/level_puzzles/keypads/button_safe.h"

namespace game::keypads {
namespace {

constexpr float kRedLampSeconds = 0.5f;

}  // namespace

void Safe_D_4_Button::Describe(Type<Safe_D_4_Button>& type) {
  type.Fields(FIELD(flagID), FIELD(buttonPresed), FIELD(buttonReleased))
      .Operations(OPERATION(SetButtonState));
}

void Safe_D_4_Button::SetButtonState(bool pressed) {
  buttonPresed->SetActive(pressed);
  buttonReleased->SetActive(!pressed);
}

Safe_D_4_Controller::Safe_D_4_Controller() { traits = {.logs = kLogGameFinished}; }

void Safe_D_4_Controller::Describe(Type<Safe_D_4_Controller>& type) {
  type.Base<CodeLock>()
      .Fields(FIELD(currentKey), FIELD(finalKey), FIELD(greenLight), FIELD(redLight))
      .Operations(OPERATION(SetUpLights), OPERATION(TurnOfLights))
      .Expects([](const Safe_D_4_Controller&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void Safe_D_4_Controller::Pressed(Vec3, const Hit& hitObject) {
  tempBlock = hitObject.Get<Safe_D_4_Button>();
  if (tempBlock) tempBlock->SetButtonState(true);
}

// It is the button under the release that counts, whichever was pressed.
void Safe_D_4_Controller::Released(Vec3, bool, const Hit& releasedObject) {
  if (!tempBlock) return;
  std::exchange(tempBlock, nullptr)->SetButtonState(false);
  const auto button = releasedObject.Get<Safe_D_4_Button>();
  if (!button) return;
  currentKey += button->flagID;
  if (!finished) CheckGameFinished();
  PlaySound(SoundItem::C2LockButton);
}

void Safe_D_4_Controller::CheckGameFinished() {
  if (currentKey == finalKey) return Win();
  // With the key "412", "4" may go on, but "44" lights the red lamp and clears the entry. The
  // second 4 does not count as a new start.
  if (!finalKey.starts_with(currentKey)) SetUpLights(false);
}

void Safe_D_4_Controller::OnWon() {
  CodeLock::OnWon();
  SetUpLights(true);
}

void Safe_D_4_Controller::SetUpLights(bool correct) {
  greenLight->SetActive(correct);
  redLight->SetActive(!correct);
  // A timer still running from an earlier mistake would put the new lamp out too soon: after a
  // second mistake 0.4 s later, red would last only 0.1 s.
  Cancel(&Safe_D_4_Controller::TurnOfLights);
  if (correct) return;
  currentKey.clear();
  After(kRedLampSeconds, &Safe_D_4_Controller::TurnOfLights);
}

void Safe_D_4_Controller::TurnOfLights() {
  greenLight->SetActive(false);
  redLight->SetActive(false);
}

}  // namespace game::keypads
