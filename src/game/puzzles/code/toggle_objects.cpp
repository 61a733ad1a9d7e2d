/*
 * Lets buttons flip sets of objects that may overlap, with SelectRules holding the states and the
 * scene following them. OnStart gives each distinct object a number through IdOf, so buttons and
 * wanted states that name the same node share one state. A tap changes the rules first, and Show
 * then writes the result to the scene and the buttons.
 */
#include "game/puzzles/code/toggle_objects.h"

#include "game/puzzles/code/order_puzzle.h"

namespace game::kit {

void ToggleButton::Describe(Type<ToggleButton>& type) {
  type.Fields(FIELD(selected), FIELD(isCorrectButton), FIELD(toggleButton), FIELD(objectsToToggle),
              FIELD(selectEvent), FIELD(useDeselectEvent), FIELD(deselectEvent));
}

void ToggledObject::Describe(Type<ToggledObject>& type) {
  type.Fields(FIELD(isCorrect), FIELD(toggledObject));
}

void ResetButton::Describe(Type<ResetButton>& type) {
  type.Fields(FIELD(resetButton), FIELD(resetEvent));
}

void PzToggleObjects::Describe(Type<PzToggleObjects>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(toggleButtons), FIELD(checkToggledObjectsInstedOfButtons),
                                FIELD(correctObjects), FIELD(resetButton), FIELD(finishEvent),
                                FIELD(onClick));
}

// Finds the object's number or gives it the next one. `objects` and `rules.objects` must grow
// together, as one number indexes both. A null reference gets a number too, which starts off and
// which Show passes over.
int PzToggleObjects::IdOf(const Ref<Node>& object) {
  for (int id = 0; id < objects.Count(); ++id) {
    if (objects[id] == object) return id;
  }
  objects.Add(object);
  rules.objects.Add(object && object->IsActive());
  return objects.Count() - 1;
}

void PzToggleObjects::OnStart() {
  rules = SelectRules{.byObjects = checkToggledObjectsInstedOfButtons};
  objects.clear();
  for (const ToggleButton& button : toggleButtons) {
    SelectRules::Button each{.selected = button.selected,
                             .isCorrectButton = button.isCorrectButton};
    for (const Ref<Node>& object : button.objectsToToggle) each.objects.Add(IdOf(object));
    rules.buttons.Add(each);
  }
  for (const ToggledObject& each : correctObjects) {
    rules.wanted.Add({.object = IdOf(each.toggledObject), .active = each.isCorrect});
  }
}

void PzToggleObjects::Show() {
  for (int id = 0; id < objects.Count(); ++id) {
    if (objects[id]) objects[id]->SetActive(rules.objects[id]);
  }
  for (int index = 0; index < toggleButtons.Count(); ++index) {
    toggleButtons[index].selected = rules.buttons[index].selected;
  }
}

void PzToggleObjects::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || IsOver()) return;
  // Fires for a tap that hits nothing as well, hence its place before the test of the hit.
  onClick.InvokeEvents();
  if (!hit) return;
  const Ref<Node> tapped = hit.GetNode();
  // Tested before the toggle buttons, and returns without judging the board, so a reset does not
  // win.
  if (resetButton.resetButton && resetButton.resetButton == tapped) {
    rules.Reset();
    Show();
    resetButton.resetEvent.InvokeEvents();
    return;
  }
  const int index =
      FindMember(toggleButtons, tapped, [](const ToggleButton& each) { return each.toggleButton; });
  if (index < 0) return;
  const ToggleButton& button = toggleButtons[index];
  // Without `useDeselectEvent`, `selectEvent` fires on deselecting too.
  const bool selected = rules.Toggle(index);
  (button.useDeselectEvent && !selected ? button.deselectEvent : button.selectEvent).InvokeEvents();
  Show();
  // Judged after deselecting as well, since by objects that can be the flip that solves it.
  if (rules.IsSolved()) Win(&finishEvent, EventOrder::AfterReport);
}

}  // namespace game::kit
