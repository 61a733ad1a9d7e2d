/*
 * Each press turns one button of the choice on or off, draws or destroys the lines to its active
 * neighbours, and gives a verdict once the choice is large enough. The choice is a list of indices
 * into obj; a line's copy is listed by both buttons that it joins, and its sprite once in lines.
 * canClick is shut for the length of a press and opens again on each way out but the winning one.
 * A verdict hides objectToActivate but keeps the choice and its coloured lines, which
 * DeactivateSelectedObject clears.
 */
#include "game/puzzles/path/connect_neighbors.h"

#include "engine/graphics/sprite.h"
#include "game/puzzles/common/line_between.h"

namespace game::kit {

void PzConnectNeighbors::Obj::Describe(Type<Obj>& type) {
  type.Fields(FIELD(button), FIELD(objectToActivate), FIELD(objectWrong), FIELD(correct),
              FIELD(neighbor));
}

void PzConnectNeighbors::Describe(Type<PzConnectNeighbors>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(numberOfClicks), FIELD(line), FIELD(lineContainer), FIELD(obj), FIELD(onClick),
              FIELD(onFinish), FIELD(onWrong), FIELD(canClick))
      .Operations(OPERATION(DeactivateSelectedObject));
}

void PzConnectNeighbors::OnStart() {
  lines.clear();
  for (Obj& each : obj) each.lines.clear();
}

// A null button gives -1 without a search, so it cannot match an entry whose own button is null.
int PzConnectNeighbors::IndexOf(const Ref<Node>& button) const {
  for (int index = 0; button && index < obj.Count(); ++index) {
    if (obj[index].button == button) return index;
  }
  return -1;
}

void PzConnectNeighbors::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || IsOver() || !hit) return;
  canClick = false;
  const int index = IndexOf(hit.GetNode());
  if (index < 0) {
    canClick = true;
    return;
  }
  onClick.InvokeEvents();
  Select(index);
}

void PzConnectNeighbors::Select(int index) {
  const Obj& chosen = obj[index];
  const bool beside = indicesOfActiveObj.Any(
      [&](int selected) { return obj[selected].neighbor.Contains(chosen.button); });
  // The first button is free, a chosen one may be pressed again to let it go, and any other must
  // be in the neighbor list of a chosen one.
  if (!indicesOfActiveObj.Contains(index) && !indicesOfActiveObj.empty() && !beside) {
    canClick = true;
    return;
  }
  if (chosen.objectToActivate)
    chosen.objectToActivate->SetActive(!chosen.objectToActivate->IsActive());
  if (chosen.objectWrong) chosen.objectWrong->SetActive(!chosen.objectWrong->IsActive());
  // The state just toggled decides, not the index list: a button hidden by a verdict counts as
  // newly chosen, and its index is added again. Without an objectToActivate the button takes the
  // other branch and never joins the choice.
  if (chosen.objectToActivate && chosen.objectToActivate->IsActive()) {
    AddLines(index);
    indicesOfActiveObj.Add(index);
  } else {
    indicesOfActiveObj.Remove(index);
    for (const Ref<Node>& copy : obj[index].lines) {
      if (copy) copy->DestroyNow();
    }
    obj[index].lines.clear();
    // The filter relies on DestroyNow: the sprites must already test false here, or their entries
    // would stay.
    lines.RemoveIf([](const Ref<Sprite>& sprite) { return !sprite; });
  }
  Judge();
}

void PzConnectNeighbors::AddLines(int index) {
  if (!line || !lineContainer) return;
  for (const Ref<Node>& neighbour : obj[index].neighbor) {
    const int other = IndexOf(neighbour);
    // Goes by what is shown, so a button still in the choice but hidden by a verdict gets no line.
    if (other < 0 || !obj[other].objectToActivate || !obj[other].objectToActivate->IsActive()) {
      continue;
    }
    const Ref<Node> copy = line->Clone(lineContainer);
    copy->SetActive(true);
    const Ref<Sprite> sprite = copy->Get<Sprite>();
    lines.Add(sprite);
    obj[index].lines.Add(copy);
    obj[other].lines.Add(copy);
    // In the container's units, which stay the same while the close-up grows.
    const Vec2 from = Vec2(lineContainer->ToLocal(obj[index].objectToActivate->Position()));
    const Vec2 to = Vec2(lineContainer->ToLocal(obj[other].objectToActivate->Position()));
    const float length = sprite ? sprite->LocalBounds().Size().y : 1;
    LayLineBetween(*copy, from, to, {0, -1}, length, Stretch::All);
  }
}

void PzConnectNeighbors::ColourLines(Color colour) const {
  for (const Ref<Sprite>& sprite : lines) {
    if (sprite) sprite->color = colour;
  }
}

// Right only with as many different buttons as the choice holds, each of the solution: a wrong
// button hidden by an earlier verdict cannot pass.
void PzConnectNeighbors::Judge() {
  List<int> distinct;
  for (const int index : indicesOfActiveObj) {
    if (!distinct.Contains(index)) distinct.Add(index);
  }
  // Repeated indices count once: with numberOfClicks 5, a choice of 2, 4, 2 holds two buttons and
  // waits for more.
  if (distinct.Count() < numberOfClicks) {
    canClick = true;
    return;
  }
  const bool right = distinct.Count() == numberOfClicks &&
                     distinct.All([&](int index) { return obj[index].correct; });
  ColourLines(right ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
  for (const int index : distinct) {
    if (obj[index].objectToActivate) obj[index].objectToActivate->SetActive(false);
  }
  if (!right) {
    onWrong.InvokeEvents();
    canClick = true;
    return;
  }
  Win(&onFinish);
}

void PzConnectNeighbors::DeactivateSelectedObject() {
  // A line between two chosen buttons is met twice; the second time its reference tests false and
  // is skipped.
  for (const int index : indicesOfActiveObj) {
    if (obj[index].objectWrong) obj[index].objectWrong->SetActive(false);
    for (const Ref<Node>& copy : obj[index].lines) {
      if (copy) copy->DestroyNow();
    }
    obj[index].lines.clear();
  }
  lines.clear();
  indicesOfActiveObj.clear();
}

}  // namespace game::kit
