/*
 * Spells out a key from button taps and checks it against the wanted key a letter at a time. A
 * press only pushes the button down; the release adds a letter to currentKey, moves counter on to
 * it and has CheckGameFinished either win or light a lamp through SetUpLights. Between steps
 * counter is the index of currentKey's last letter, or -1 while the key is empty, so the two must
 * change together.
 */
#include "game/level_puzzles/world_e/gamepad.h"

namespace game::world_e {
namespace {

constexpr float kLightSeconds = 0.5f;

Ref<GamePad_E_1_Button> ButtonOf(const Hit& hit) {
  return hit ? hit.GetNode()->Get<GamePad_E_1_Button>() : nullptr;
}

}  // namespace

void GamePad_E_1_Button::Describe(Type<GamePad_E_1_Button>& type) {
  type.Fields(FIELD(flagID), FIELD(buttonPresed)).Operations(OPERATION(SetButtonState));
}

GamePad_E_1_Controller::GamePad_E_1_Controller() : LevelPuzzle({.logs = kLogGameFinished}) {}

void GamePad_E_1_Controller::Describe(Type<GamePad_E_1_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(finalKey), FIELD(up_green), FIELD(up_red), FIELD(right_green), FIELD(right_red),
              FIELD(down_green), FIELD(down_red), FIELD(left_green), FIELD(left_red),
              FIELD(currentKey), FIELD(mg_finished), FIELD(counter))
      .Operations(OPERATION(TurnOfAllLights), OPERATION(CheckGameFinished), OPERATION(SetUpLights))
      .Expects([](const GamePad_E_1_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::E1GamepadButton});
      });
}

List<Ref<Node>> GamePad_E_1_Controller::Lights() const {
  return {up_green, up_red, right_green, right_red, down_green, down_red, left_green, left_red};
}

void GamePad_E_1_Controller::TurnOfAllLights() {
  for (const Ref<Node>& light : Lights()) {
    if (light) light->SetActive(false);
  }
}

void GamePad_E_1_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (mg_finished) return;
  tempBlock = ButtonOf(hit);
  if (tempBlock) tempBlock->SetButtonState(true);
}

// Wherever the finger is let go, the pressed button comes up again.
void GamePad_E_1_Controller::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mg_finished) return;
  // Emptying tempBlock here means that a release with no button pressed before it enters nothing.
  const Ref<GamePad_E_1_Button> pressed = std::exchange(tempBlock, nullptr);
  if (!pressed) return;
  pressed->SetButtonState(false);
  // The letter comes from the button under the release, not the one pressed: press "u", slide to
  // "r" and let go, and "r" is entered.
  const Ref<GamePad_E_1_Button> button = ButtonOf(hit);
  if (!button) return;
  currentKey += button->flagID;
  ++counter;
  CheckGameFinished();
  PlaySound(SoundItem::E1GamepadButton);
}

void GamePad_E_1_Controller::CheckGameFinished() {
  // With finalKey "urd", "u" and "ur" match at 0 and 1 and light green, then "urd" wins; "ul"
  // fails at 1. One letter is enough to compare, since a wrong step has already emptied the key.
  if (currentKey == finalKey) return Win();
  const auto letter = [this](const std::string& key) {
    return counter >= 0 && counter < static_cast<int>(key.size()) ? key[counter] : '\0';
  };
  SetUpLights(letter(currentKey) != '\0' && letter(currentKey) == letter(finalKey));
}

void GamePad_E_1_Controller::OnWon() {
  mg_finished = true;
  currentKey = finalKey;
  SetUpLights(true);
}

void GamePad_E_1_Controller::SetUpLights(bool state) {
  // Read before the reset below, which would leave no letter to choose a lamp by.
  const char letter =
      counter >= 0 && counter < static_cast<int>(currentKey.size()) ? currentKey[counter] : '\0';
  Log("SetUpLights: {} : {}", BoolText(state), letter ? std::string(1, letter) : "");
  const auto show = [state](const Ref<Node>& green, const Ref<Node>& red) {
    if (green) green->SetActive(state);
    if (red) red->SetActive(!state);
  };
  if (letter == 'u') show(up_green, up_red);
  if (letter == 'r') show(right_green, right_red);
  if (letter == 'd') show(down_green, down_red);
  if (letter == 'l') show(left_green, left_red);
  if (!state) {
    counter = -1;
    currentKey.clear();
  }
  // Each step's lights go out half a second after it, whatever came since.
  After(kLightSeconds, &GamePad_E_1_Controller::TurnOfAllLights);
}

}  // namespace game::world_e
