/*
 * Keeps the lamp puzzle's lights as plain booleans in LampPanel and draws them on the buttons. A
 * press travels from the controller to the button's ChangeState, back up to the controller's
 * Press, and into the panel, after which all buttons are redrawn from it. The panel is built in
 * SetUp from the buttons' starting lights, and light, link and button share one index throughout,
 * so the order of `buttons` must not change afterwards.
 */
#include "game/level_puzzles/world_o/lamp_panel.h"

#include "engine/ui/label.h"

namespace game::world_o {

// With links[0] holding 1 and 3, pressing 0 toggles lights 0, 1 and 3, and pressing it again
// undoes that. A button listed among its own links would toggle itself back.
void LampPanel::Press(int button) {
  Toggle(button);
  for (const int linked : links[button]) Toggle(linked);
}

void LampPanel::Toggle(int button) { lit[button] = !lit[button]; }

void LampPanel::TurnOff(int button) { lit[button] = false; }

void LampPanel::Restart() {
  for (int button = 0; button < lit.Count(); ++button) TurnOff(button);
}

int LampPanel::LitCount() const {
  int count = 0;
  for (const bool each : lit) count += each;
  return count;
}

void O_1_MG_Button::Describe(Type<O_1_MG_Button>& type) {
  type.Fields(FIELD(neighbours), FIELD(on))
      .Operations(OPERATION(ChangeState), OPERATION(ChangeSingleState), OPERATION(TurnOff))
      .Expects([](const O_1_MG_Button&, Expectations& expect) { expect.Children(1); });
}

// The lit picture follows the starting light, so that content gives the light once.
void O_1_MG_Button::OnCreate() {
  buttonOn = node->Child(0);
  Show(on);
}

void O_1_MG_Button::Show(bool lit) {
  on = lit;
  buttonOn->SetActive(lit);
}

Ref<O_1_MG_PuzzleController> O_1_MG_Button::Panel() const {
  return node->GetAbove<O_1_MG_PuzzleController>();
}

// The buttons change nothing themselves: the controller above them changes the panel, then shows
// the result through Show.
void O_1_MG_Button::ChangeState() { Panel()->Press(*this, true); }
void O_1_MG_Button::ChangeSingleState() { Panel()->Press(*this, false); }
void O_1_MG_Button::TurnOff() { Panel()->TurnOff(*this); }

O_1_MG_PuzzleController::O_1_MG_PuzzleController() : LevelPuzzle({.id = "Cell_O1_squares"}) {}

void O_1_MG_PuzzleController::Describe(Type<O_1_MG_PuzzleController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(buttons), FIELD(counterText), FIELD(canClick))
      .Operations(OPERATION(GameCompleted), OPERATION(UpdateText), OPERATION(RestartGame))
      .Expects([](const O_1_MG_PuzzleController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

// Turns references to neighbours into indices. A neighbour has to be in `buttons` itself, since
// its index there is what the panel uses to reach its light.
void O_1_MG_PuzzleController::SetUp() {
  List<bool> lit;
  List<List<int>> links;
  for (const Ref<O_1_MG_Button>& button : buttons) {
    lit.Add(button->on);
    List<int> linked;
    for (const Ref<O_1_MG_Button>& neighbour : button->neighbours) {
      linked.Add(buttons.IndexOf(neighbour));
    }
    links.Add(std::move(linked));
  }
  panel.emplace(std::move(lit), std::move(links), kGoal);
}

void O_1_MG_PuzzleController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !panel) return;
  const int index = core::IndexOfHit(buttons, hit);
  if (index >= 0) {
    currentButton = buttons[index];
    currentButton->ChangeState();
    // GameCompleted also writes the counter, so it has to run after every press, not just the
    // winning one.
    if (GameCompleted()) Win();
    PlaySound(SoundItem::C2LockButton);
  } else if (hit && hit.GetNode()->Get<O_1_MG_RestartButton>()) {
    RestartGame();
  }
}

void O_1_MG_PuzzleController::Press(O_1_MG_Button& button, bool withNeighbours) {
  const int index = buttons.IndexOf(Ref<O_1_MG_Button>(&button));
  if (index < 0 || !panel) return;
  if (withNeighbours) {
    panel->Press(index);
  } else {
    panel->Toggle(index);
  }
  ShowLights();
}

void O_1_MG_PuzzleController::TurnOff(O_1_MG_Button& button) {
  const int index = buttons.IndexOf(Ref<O_1_MG_Button>(&button));
  if (index < 0 || !panel) return;
  panel->TurnOff(index);
  ShowLights();
}

// Redraws every button, because one press can change several lights.
void O_1_MG_PuzzleController::ShowLights() {
  for (int index = 0; index < buttons.Count(); ++index) buttons[index]->Show(panel->IsLit(index));
}

bool O_1_MG_PuzzleController::GameCompleted() {
  if (!panel) return false;
  UpdateText(panel->LitCount());
  return panel->IsSolved();
}

void O_1_MG_PuzzleController::UpdateText(int onButtons) {
  // Seven lit lamps read as "7/24".
  if (counterText) counterText->SetText(fmt::format("{}/{}", onButtons, kGoal));
}

void O_1_MG_PuzzleController::RestartGame() {
  if (!panel) return;
  panel->Restart();
  ShowLights();
  // After a restart no light is on, so the counter is written without counting.
  UpdateText(0);
}

}  // namespace game::world_o
