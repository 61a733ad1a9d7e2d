/*
 * Runs two rows of switches in which a flip also throws the neighbours. SwitchRows holds the
 * states and the rule, and the switch components show them. A press finds the switch on the hit
 * node, turns it into a row and a place, flips there, and redraws both rows before the win is
 * checked. The starting states are copied from the switches in SetUp, and from then on the rows
 * decide what is shown.
 */
#include "game/level_puzzles/world_o/switch_panel.h"

#include "engine/graphics/sprite.h"

namespace game::world_o {

// The ends have one neighbour: in a row of three that are off, flipping place 0 gives on, on, off,
// while flipping place 1 turns all three on. Only the neighbours are checked against the ends, so
// `place` itself must lie within the row.
void SwitchRows::Flip(int row, int place) {
  List<bool>& switches = rows[row];
  if (place > 0) switches[place - 1] = !switches[place - 1];
  if (place + 1 < switches.Count()) switches[place + 1] = !switches[place + 1];
  switches[place] = !switches[place];
}

bool SwitchRows::AllOn() const {
  for (const List<bool>& row : rows) {
    for (const bool on : row) {
      if (!on) return false;
    }
  }
  return true;
}

void O_5_MG_Swtich::Describe(Type<O_5_MG_Swtich>& type) {
  type.Fields(FIELD(state))
      .Operations(OPERATION(ChangeState))
      .Expects([](const O_5_MG_Swtich& self, Expectations& expect) {
        expect.Children(1);
        // The inner child can only be asked for when the first child exists.
        if (self.node->ChildCount() > 0) expect.Children(self.node->Child(0).Get(), 1);
      });
}

void O_5_MG_Swtich::OnCreate() {
  onRenderer = node->Child(0)->Get<Sprite>();
  offObject = node->Child(0)->Child(0);
  Show(state);
}

// Changes the picture and `state` but not the controller's rows, so the next ShowRows overwrites
// it.
void O_5_MG_Swtich::ChangeState() { Show(!state); }

void O_5_MG_Swtich::Show(bool on) {
  state = on;
  if (onRenderer) onRenderer->SetEnabled(on);
  offObject->SetActive(!on);
}

O_5_MG_PanelController::O_5_MG_PanelController() : LevelPuzzle({.id = "Cell_O5_switches"}) {}

void O_5_MG_PanelController::Describe(Type<O_5_MG_PanelController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(switches1), FIELD(switches2), FIELD(canClick))
      .Operations(OPERATION(ChangeSwitchState), OPERATION(GameCompleted))
      .Expects([](const O_5_MG_PanelController&, Expectations& expect) {
        shell::Plays(expect, SoundItem::O5ChangingSwitchPosition);
      });
}

void O_5_MG_PanelController::SetUp() {
  List<List<bool>> rows;
  // The order here makes switches1 row 0 and switches2 row 1, as ChangeSwitchState and ShowRows
  // assume.
  for (const auto* row : {&switches1, &switches2}) {
    List<bool> states;
    for (const Ref<O_5_MG_Swtich>& each : *row) states.Add(each->state);
    rows.Add(std::move(states));
  }
  panel.emplace(std::move(rows));
}

// A panel that starts all on is won only by a press that leaves it so.
void O_5_MG_PanelController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentSwitch = hit.GetNode()->Get<O_5_MG_Swtich>();
  if (!currentSwitch) return;
  PlaySound(SoundItem::O5ChangingSwitchPosition);
  ChangeSwitchState(currentSwitch);
  if (GameCompleted()) Win();
}

void O_5_MG_PanelController::ChangeSwitchState(Ref<O_5_MG_Swtich> pressed) {
  if (!panel) return;
  // The first row is searched before the second: the third switch of switches2 becomes row 1,
  // place 2. One found in neither is left alone.
  const int inFirst = switches1.IndexOf(pressed);
  const int row = inFirst >= 0 ? 0 : 1;
  const int place = inFirst >= 0 ? inFirst : switches2.IndexOf(pressed);
  if (place < 0) return;
  panel->Flip(row, place);
  ShowRows();
}

void O_5_MG_PanelController::ShowRows() {
  for (int place = 0; place < switches1.Count(); ++place)
    switches1[place]->Show(panel->IsOn(0, place));
  for (int place = 0; place < switches2.Count(); ++place)
    switches2[place]->Show(panel->IsOn(1, place));
}

bool O_5_MG_PanelController::GameCompleted() const { return panel && panel->AllOn(); }

}  // namespace game::world_o
