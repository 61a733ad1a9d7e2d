/*
 * Turns a drag across a grid of dot nodes into a wire and lights the dots that the wire takes.
 * OnStart fills initialArray and the lists in the rules with the same row-by-row indices, and
 * later steps rely on that match. Pressed picks a free start dot, and Holding hands the node under
 * the finger to Hover, which aims the arrow and keeps the pending wire in activeList. No dot
 * becomes used before Released finds a good wire, lights it, ends the drag and tests for the win.
 */
#include "game/puzzles/path/wire_dots.h"

#include "engine/graphics/camera.h"
#include "game/puzzles/common/line_between.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::FadeFromCurrent;

void PzWireDots::Dots::Describe(Type<Dots>& type) {
  type.Fields(FIELD(color), FIELD(dotObject), FIELD(isSelected));
}

void PzWireDots::Describe(Type<PzWireDots>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(samplePremolds), FIELD(initialArray), FIELD(gridSize),
              FIELD(isHolding), FIELD(selectedDot), FIELD(endDot), FIELD(selectDotCor),
              FIELD(endDotCor), FIELD(dotObjectsParent), FIELD(restartButton), FIELD(arrowPremold),
              FIELD(onResetClick), FIELD(completed), FIELD(onClick), FIELD(onGlow),
              FIELD(listGenerated), FIELD(oneObjectClicked), FIELD(hitHolder),
              FIELD(objectsTurnedOn), FIELD(arrowObject), FIELD(distanceBetween), FIELD(pos),
              FIELD(lookRotation), FIELD(lookDirection))
      .Expects([](const PzWireDots& self, Expectations& expect) {
        // The content needs one child for each grid cell, and under each dot one child, which Glow
        // fades.
        const Node* dots = self.dotObjectsParent.Get();
        expect.Children(dots, static_cast<int>(self.gridSize.x * self.gridSize.y));
        if (!dots) return;
        for (const Ref<Node>& dot : dots->Children()) expect.Children(dot.Get(), 1);
      });
}

// Each dot takes its colour from the sample that it is named after.
void PzWireDots::OnStart() {
  // Assigning a whole new WireRules also empties its colours and used lists, so the loop at the
  // end fills them from index 0, in step with initialArray.
  rules = {.rows = static_cast<int>(gridSize.x), .columns = static_cast<int>(gridSize.y)};
  const int count = static_cast<int>(gridSize.x * gridSize.y);
  initialArray.assign(std::max(count, 0), {});
  for (int index = 0; dotObjectsParent && index < count; ++index) {
    if (index >= dotObjectsParent->ChildCount()) break;
    const Ref<Node> child = dotObjectsParent->Child(index);
    for (const Dots& sample : samplePremolds) {
      // Samples are matched by name, and a later sample of the same name wins. A child with no
      // match leaves an empty entry with a null node.
      if (sample.dotObject && child->name == sample.dotObject->name) {
        initialArray[index] = {sample.color, child, false};
      }
    }
  }
  for (const Dots& dot : initialArray) {
    rules.colours.Add(dot.color);
    rules.used.Add(false);
  }
}

// Undoes the row-by-row index: with 4 dots in a row, index 6 gives row 1, column 2. A null object
// or one that is no dot gives nullopt.
std::optional<WireRules::Cell> PzWireDots::CellOf(const Ref<Node>& object) const {
  for (int index = 0; object && index < initialArray.Count(); ++index) {
    if (initialArray[index].dotObject == object) {
      return Cell{index / rules.columns, index % rules.columns};
    }
  }
  return std::nullopt;
}

void PzWireDots::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver()) return;
  onClick.InvokeEvents();
  if (restartButton && hit.GetNode() == restartButton) Restart();
  if (!hit) return;
  const std::optional<Cell> start = CellOf(hit.GetNode());
  selectDotCor = start ? Vec2(start->row, start->column) : Vec2(-1);
  // A used dot cannot start a wire, so a lit dot is freed only by Restart.
  if (!start || rules.used[rules.IndexOf(*start)]) return;
  // Until Hover finds a good wire the flag stays true, so a plain tap on a dot lights nothing.
  oneObjectClicked = true;
  selectedDot = At(*start);
  isHolding = true;
}

void PzWireDots::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (!isHolding) return;
  const Hit hit = HitAt(Camera::Main()->ScreenToWorld(position));
  if (hit) Hover(hit.GetNode());
}

// Back on the start, the wire is gone, and the next dot hovered is new again.
void PzWireDots::Hover(const Ref<Node>& over) {
  if (over == selectedDot.dotObject) {
    // oneObjectClicked may still be false from the last good wire; the empty list is what makes
    // Released drop it.
    activeList.clear();
    DestroyArrow();
    hitHolder = nullptr;
    return;
  }
  const std::optional<Cell> end = CellOf(over);
  if (!end || !dotObjectsParent || !over->IsWithin(*dotObjectsParent)) return;
  endDotCor = Vec2(end->row, end->column);
  endDot = At(*end);
  if (over != hitHolder) {
    AimArrow(over);
    hitHolder = over;
    // This has to come before the clear, as it walks the list. It cannot free the dots of an
    // earlier wire, because activeList holds only cells that were free when the wire was computed.
    Light(activeList, false);
    activeList.clear();
    listGenerated = false;
  } else if (listGenerated) {
    // While the finger rests on the same dot the wire is already known, so it is not computed
    // again on each call.
    return;
  }
  listGenerated = true;
  const Cell start{static_cast<int>(selectDotCor.x), static_cast<int>(selectDotCor.y)};
  const auto wire = rules.Wire(start, *end);
  // With the dots out of line, activeList stays empty and letting go lights nothing, though the
  // arrow still points at the dot.
  if (!wire) return;
  activeList = *wire;
  // An end on a used dot can still be good: from column 0 to a used column 3 in one row, the free
  // columns 0, 1 and 2 are judged, and pass if all have the start's colour.
  oneObjectClicked = !rules.IsGood(activeList, selectedDot.color);
  if (oneObjectClicked) Light(activeList, false);
}

// A fresh arrow from the start dot to `at`, in the dots' space.
void PzWireDots::AimArrow(const Ref<Node>& at) {
  DestroyArrow();
  if (!arrowPremold || !dotObjectsParent) return;
  arrowObject = arrowPremold->Clone(dotObjectsParent);
  arrowObject->SetActive(true);
  // Both ends are converted to the space of the arrow's new parent, so the line fits however that
  // parent is placed or scaled.
  const Vec2 from = Vec2(dotObjectsParent->ToLocal(selectedDot.dotObject->Position()));
  const Vec2 to = Vec2(dotObjectsParent->ToLocal(at->Position()));
  distanceBetween = Distance(from, to);
  LayLineBetween(*arrowObject, from, to, {1, 0}, 0, Stretch::Drawn);
}

void PzWireDots::DestroyArrow() {
  if (arrowObject) arrowObject->DestroyNow();
  arrowObject = nullptr;
}

void PzWireDots::Glow(const Dots& dot, bool lit) {
  // Empty entries from OnStart reach this through Restart, hence the null test before the child is
  // taken.
  if (dot.dotObject && dot.dotObject->ChildCount() > 0) {
    FadeFromCurrent(dot.dotObject->Child(0), lit);
  }
}

// Keeps the three records of a dot together: used in the rules, isSelected and the glow. Changing
// one alone would let the picture and the win test disagree.
void PzWireDots::Light(const List<Cell>& cells, bool lit) {
  rules.SetUsed(cells, lit);
  for (const Cell& cell : cells) {
    At(cell).isSelected = lit;
    Glow(At(cell), lit);
  }
}

// Only a drag from a dot is let go, and only a wire that lights dots says so.
void PzWireDots::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!isHolding) return;
  // The start dot was free when pressed, so fading its glow here does not darken a dot of a
  // finished wire.
  if (oneObjectClicked || activeList.empty()) {
    Glow(selectedDot, false);
  } else {
    Light(activeList, true);
    objectsTurnedOn = true;
    onGlow.InvokeEvents();
  }
  // EndDrag clears activeList, so it has to follow Light, which reads it.
  EndDrag();
  if (!rules.IsSolved()) return;
  canClick = false;
  Win(&completed);
}

// Leaves selectedDot and selectDotCor as they are, since the next Pressed sets them before a new
// drag begins. With isHolding false, a late Holding or Released does nothing here beyond the base
// class's part.
void PzWireDots::EndDrag() {
  isHolding = false;
  hitHolder = nullptr;
  DestroyArrow();
  activeList.clear();
  listGenerated = false;
}

// A wire half drawn when the close-up shuts is dropped.
void PzWireDots::OnDisable() {
  KitPuzzle::OnDisable();
  if (isHolding) EndDrag();
}

void PzWireDots::Restart() {
  // Covers the whole grid, not just one wire, and does by hand what Light does for a list of
  // cells.
  for (Dots& dot : initialArray) {
    Glow(dot, false);
    dot.isSelected = false;
  }
  for (int index = 0; index < rules.used.Count(); ++index) rules.used[index] = false;
  onResetClick.InvokeEvents();
}

}  // namespace game::kit
