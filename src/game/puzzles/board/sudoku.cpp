/*
 * Deals a Latin square onto slot nodes, lets numbers be swapped by dragging, and wins when the
 * lines are right. OnStart measures the board and SetMatrix fills it; Pressed, Holding and
 * Released then lead to BeginDrag, Drag and EndDrag. EndDrag swaps both the nodes and the cells of
 * square, which must stay in step, and closes canSwap. WinCheck runs SingleCheck or MultiCheck
 * over selectedIndex and newIndex, which set the lamps and either win or open canSwap again. A
 * slot's number is found as its child 0, so anything else in the slot must come after it.
 */
#include "game/puzzles/board/sudoku.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/puzzles/board/made_pieces.h"

namespace game::kit {

void PzSudoku::Index::Describe(engine::Type<Index>& type) {
  type.Fields(FIELD(canMove), FIELD(number), FIELD(row), FIELD(col));
}

void PzSudoku::FixedSlots::Describe(engine::Type<FixedSlots>& type) { type.Fields(FIELD(index)); }

void PzSudoku::Lamp::Describe(engine::Type<Lamp>& type) { type.Fields(FIELD(lamp1), FIELD(lamp2)); }

// Either node may be null, so a default Lamp accepts a state without effect. OnStart relies on
// this when it fills an empty list.
void PzSudoku::Lamp::SetState(bool state) const {
  for (const Ref<Node>& lamp : {lamp1, lamp2}) {
    if (lamp) lamp->SetActive(state);
  }
}

void PzSudoku::Describe(engine::Type<PzSudoku>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(multipleSolutions), FIELD(numbersContainer), FIELD(slotsContainer),
              FIELD(addLayerOrder), FIELD(useRandomFixedSlots), FIELD(numOfFixed),
              FIELD(fixedSlots), FIELD(showAllRandomized), FIELD(travelBackSpeed), FIELD(inactive),
              FIELD(add), FIELD(covered), FIELD(lampsHorizontal), FIELD(lampsVertical),
              FIELD(haveMinipanel), FIELD(bigBoard), FIELD(minipanelBoard),
              FIELD(mpNumbersContainer), FIELD(mpSlotsContainer), FIELD(mpInactive),
              FIELD(mpLampsHorizontal), FIELD(mpLampsVertical), FIELD(onClick), FIELD(onBeginDrag),
              FIELD(onEndDrag), FIELD(onFinish), FIELD(canSwap))
      .Operations(OPERATION(MarkNextSwap))
      .Expects([](const PzSudoku& self, Expectations& expect) {
        // A template for each number, by its index, and the slots of a square.
        if (!self.slotsContainer) return;
        const int count = self.slotsContainer->ChildCount();
        const int n = static_cast<int>(std::lround(std::sqrt(count)));
        // 16 slots give n = 4 and pass; 15 also round to 4, but 4 * 4 is not 15, so the mistake is
        // reported.
        if (n * n != count) expect.Mistake(fmt::format("{} slots make no square", count));
        expect.Children(self.numbersContainer.Get(), n);
        if (!self.haveMinipanel) return;
        expect.Children(self.mpSlotsContainer.Get(), count);
        expect.Children(self.mpNumbersContainer.Get(), n);
      });
}

void PzSudoku::OnStart() {
  n = static_cast<int>(std::lround(std::sqrt(slotsContainer->ChildCount())));
  square.n = n;
  slots = slotsContainer->Children();
  if (haveMinipanel) {
    for (int i = 0; i < slots.Count(); ++i) mpSlots.Add(mpSlotsContainer->Child(i));
  }
  numbersList = numbersContainer->Children();
  // ShowLamps indexes these lists by row and column without a range check, so a board without
  // lamps still needs n entries in each.
  if (lampsHorizontal.empty()) lampsHorizontal.assign(n, {});
  if (lampsVertical.empty()) lampsVertical.assign(n, {});
  // After a failed deal the solution stays empty, which WinCheck and MarkNextSwap test before they
  // touch the board.
  if (!SetMatrix()) return;
  if (minipanelBoard && bigBoard) {
    // Width of the small board over that of the big one: 2 against 8 gives 0.25, the factor Drag
    // applies to local offsets.
    aspect = minipanelBoard->LocalBounds().Size().x / bigBoard->LocalBounds().Size().x;
  }
}

// Solves first and deals afterwards: the designer's cells constrain the solution, the givens are
// drawn from it, and the remaining cells are shuffled last, if they are shown at all. Returns
// false when no solution fits the designer's cells.
bool PzSudoku::SetMatrix() {
  List<LatinSquare::Fixed> fixed;
  for (const Index& cell : fixedSlots.index) {
    fixed.Add({cell.row, cell.col, cell.number, cell.canMove});
  }
  square.solution = LatinSquare::Generate(n, fixed, Random());
  if (square.solution.empty()) {
    LogError("PZ: Can't find solution.");
    return false;
  }
  const List<int> givens =
      square.DealGivens(fixed, useRandomFixedSlots ? std::max(numOfFixed, 0) : 0, Random());
  for (const Index& cell : fixedSlots.index) ShowFixed(cell);
  for (const int cell : givens) MakeGiven(cell);
  if (showAllRandomized) {
    for (const int cell : square.ShuffleRest(Random())) SetNumber(cell, square.shown[cell]);
  }
  // With newIndex at -1 the checks look at one cell, so this loop sets the lamps cell by cell.
  // Cells that show no number are skipped.
  newIndex = -1;
  for (int cell = 0; cell < n * n; ++cell) {
    if (square.shown[cell] < 0) continue;
    selectedIndex = cell;
    multipleSolutions ? MultiCheck() : SingleCheck();
  }
  selectedSlot = nullptr;
  return true;
}

// A designer's cell shows its number in either mode, locked unless it may move; the number is
// always its slot's first child.
void PzSudoku::ShowFixed(const Index& fixed) {
  // Cells run row by row: with n = 4, row 2 and column 1 make cell 9.
  const int cell = fixed.row * n + fixed.col;
  if (!slots.HasIndex(cell)) return;
  selectedSlot = slots[cell];
  SetNumber(cell, square.shown[cell]);
  // The collider is what makes a slot movable: without it no hit leads to the slot, and
  // MarkNextSwap reads its absence as locked.
  if (!fixed.canMove) {
    if (const auto collider = slots[cell]->Get<Collider>()) collider->Destroy();
  }
  if (inactive) DrawAsPartOf(inactive->Clone(slots[cell]), node);
  if (haveMinipanel && mpInactive) mpInactive->Clone(mpSlots[cell]);
}

void PzSudoku::MakeGiven(int cell) {
  if (const auto collider = slots[cell]->Get<Collider>()) collider->Destroy();
  SetNumber(cell, square.shown[cell]);
  // Cloned after SetNumber, so that the number keeps its place as the slot's first child.
  if (inactive) DrawAsPartOf(inactive->Clone(slots[cell]), node);
  if (haveMinipanel && mpInactive) mpInactive->Clone(mpSlots[cell]);
}

void PzSudoku::SetNumber(int cell, int number) {
  // Numbers count from 0, as they index the templates directly; one without a template leaves the
  // slot empty.
  if (!numbersList.HasIndex(number)) return;
  const Ref<Node> shown = numbersList[number]->Clone(slots[cell]);
  shown->SetActive(true);
  shown->SetLocalPosition({0, 0, -0.01f});
  DrawAsPartOf(shown, node);
  if (haveMinipanel && mpNumbersContainer && mpNumbersContainer->ChildCount() > number) {
    const Ref<Node> mini = mpNumbersContainer->Child(number)->Clone(mpSlots[cell]);
    mini->SetActive(true);
    mini->SetLocalPosition({0, 0, -0.01f});
  }
  selectedSlot = nullptr;
}

int PzSudoku::GetIndex(const Ref<Node>& object) const {
  for (int i = 0; object && i < slots.Count(); ++i) {
    if (slots[i] == object) return i;
  }
  return -1;
}

void PzSudoku::Pressed(Vec3, const Hit& hit) {
  if (!TakesInput() || !hit) return;
  BeginDrag(hit.GetNode());
}

void PzSudoku::Holding(Vec3 position) {
  if (canPlay) Drag(position);
}

void PzSudoku::Released(Vec3, bool, const Hit& hit) {
  if (canPlay) EndDrag(hit);
}

// Adds to the present order, so each raise needs one matching call with the negative amount: 10
// goes to 60 and back with an amount of 50. Inactive sprites are included so that hiding one
// between the two calls can't unbalance it.
void PzSudoku::RaiseOrder(const Ref<Node>& piece, int amount) const {
  if (!piece) return;
  for (const Ref<Sprite>& sprite : piece->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->order += amount;
  }
}

// A slot that shows no number gives nothing to lift.
void PzSudoku::BeginDrag(const Ref<Node>& object) {
  // canSwap is false from a drop until the check that follows it, and selected keeps a second
  // press from replacing the held number.
  if (!canSwap || selected) return;
  const int index = GetIndex(object);
  if (index < 0 || !slots[index]->ChildCount()) return;
  selectedIndex = index;
  onClick.InvokeEvents();
  onBeginDrag.InvokeEvents();
  selected = true;
  // Stays -1 unless EndDrag makes a swap, so after a failed drop the check looks at the source
  // cell alone.
  newIndex = -1;
  selectedSlot = slots[index];
  selectedChild = selectedSlot->Child(0);
  mpSelectedChild =
      haveMinipanel && mpSlots[index]->ChildCount() ? mpSlots[index]->Child(0) : nullptr;
  if (add) emptySlot = add->Clone(selectedSlot);
  if (emptySlot) DrawAsPartOf(emptySlot, node);
  // Attached to the number before RaiseOrder runs, so its sprites are raised together with it.
  if (covered) coveredChild = covered->Clone(selectedChild);
  if (coveredChild) DrawAsPartOf(coveredChild, node);
  RaiseOrder(selectedChild, addLayerOrder);
  RaiseOrder(mpSelectedChild, addLayerOrder);
}

void PzSudoku::Drag(Vec3 position) {
  if (!canSwap || !selected || !selectedChild) return;
  selectedChild->SetPositionXY(Camera::Main()->ScreenToWorld(position));
  if (mpSelectedChild) {
    // The offset from the slot's centre is scaled, not the world position: (2, 1) at an aspect of
    // 0.25 becomes (0.5, 0.25) in the small slot.
    const Vec3 local = selectedChild->LocalPosition() * aspect;
    mpSelectedChild->SetLocalPosition({local.x, local.y, mpSelectedChild->LocalPosition().z});
  }
}

// A drop on a slot without a number, or on a given, is a drop outside the slots.
void PzSudoku::EndDrag(const Hit& hit) {
  if (!canSwap || !selected) return;
  onEndDrag.InvokeEvents();
  canSwap = false;
  selected = false;
  const int target = hit ? GetIndex(hit.GetNode()) : -1;
  const float z = selectedChild->LocalPosition().z;
  BlockInputForMove();
  if (target < 0 || !slots[target]->ChildCount()) {
    return TravelToParent(selectedChild, mpSelectedChild, {0, 0, z});
  }
  const Ref<Node> other = slots[target]->Child(0);
  RaiseOrder(other, addLayerOrder);
  // Taken while the other number is still in its own slot; it will have the same local place in
  // the slot it moves to.
  const Vec3 otherPlace = other->LocalPosition();
  Ref<Node> mpOther;
  if (haveMinipanel && mpSlots[target]->ChildCount()) {
    mpOther = mpSlots[target]->Child(0);
    RaiseOrder(mpOther, addLayerOrder);
    if (mpSelectedChild) {
      // The other copy must take over this parent before the dragged copy leaves it in the next
      // step.
      mpOther->SetParent(mpSelectedChild->Parent());
      mpSelectedChild->SetParent(mpSlots[target]);
    }
  }
  // Both become their new slots' first children.
  selectedChild->SetParent(slots[target]);
  // The slots may hold further children, such as emptySlot, and Child(0) must go on finding the
  // number.
  selectedChild->SetSiblingIndex(0);
  other->SetParent(selectedSlot);
  other->SetSiblingIndex(0);
  if (mpOther && mpSelectedChild) {
    mpSelectedChild->SetSiblingIndex(0);
    mpOther->SetSiblingIndex(0);
  }
  newIndex = target;
  // The cells change at once, while the nodes still glide. From here square already describes the
  // board as it will be after landing.
  square.Swap(selectedIndex, target);
  TravelToParent(selectedChild, mpSelectedChild, {0, 0, z});
  TravelToParent(other, mpOther, otherPlace);
}

// Glides the number to its place in its slot, and its mini copy to the centre of its own.
void PzSudoku::TravelToParent(const Ref<Node>& piece, const Ref<Node>& mini, Vec3 target) {
  // A distance of 2 at speed 5 takes 0.4 seconds. The lower bound keeps a speed of zero from
  // dividing by zero.
  const float seconds = Distance(piece->LocalPosition(), target) / std::max(travelBackSpeed, 1e-3f);
  // Undoes the raise from BeginDrag or EndDrag. In a swap this runs for both numbers: the first to
  // land removes coveredChild, and clearing the pointer keeps the second from destroying it again.
  const auto lower = [this, piece] {
    RaiseOrder(piece, -addLayerOrder);
    if (coveredChild) coveredChild->Destroy();
    coveredChild = nullptr;
  };
  MovePiece(piece, piece->Parent()->ToWorld(target), seconds,
            core::Straight(piece, piece->Position()), lower);
  if (!mini) return;
  const Vec3 miniTarget{0, 0, mini->LocalPosition().z};
  // Uses the big number's time rather than its own distance, so both copies land together.
  MovePiece(mini, mini->Parent()->ToWorld(miniTarget), seconds,
            core::Straight(mini, mini->Position()),
            [this, mini] { RaiseOrder(mini, -addLayerOrder); });
}

// Undoes BeginDrag at once, without a glide. The cells of square need no repair, since they are
// swapped in EndDrag and not while a number is held.
void PzSudoku::PutBackHeld() {
  if (!selected) return;
  selected = false;
  if (selectedChild) {
    selectedChild->SetLocalPosition({0, 0, selectedChild->LocalPosition().z});
    RaiseOrder(selectedChild, -addLayerOrder);
  }
  if (mpSelectedChild) {
    mpSelectedChild->SetLocalPosition({0, 0, mpSelectedChild->LocalPosition().z});
    RaiseOrder(mpSelectedChild, -addLayerOrder);
  }
  for (Ref<Node>* made : {&coveredChild, &emptySlot}) {
    if (*made) (*made)->Destroy();
    *made = nullptr;
  }
}

void PzSudoku::OnDisable() {
  KitPuzzle::OnDisable();
  // A drag cut short by disabling gets no release, so its raised order and helper nodes are
  // cleared here.
  PutBackHeld();
}

void PzSudoku::WinCheck() {
  // selectedIndex is negative until a cell has been dealt or lifted, and the checks need a valid
  // one.
  if (selected || IsOver() || square.solution.empty() || selectedIndex < 0) return;
  if (emptySlot) emptySlot->Destroy();
  emptySlot = nullptr;
  multipleSolutions ? MultiCheck() : SingleCheck();
}

// The vertical lamps belong to rows and the horizontal ones to columns. With n = 4, cell 7 is row
// 1, column 3, so it sets lampsVertical[1] and lampsHorizontal[3].
void PzSudoku::ShowLamps(int cell, bool rowLit, bool colLit) {
  const int row = cell / n, col = cell % n;
  lampsVertical[row].SetState(rowLit);
  lampsHorizontal[col].SetState(colLit);
  if (haveMinipanel && mpLampsVertical.HasIndex(row) && mpLampsHorizontal.HasIndex(col)) {
    mpLampsVertical[row].SetState(rowLit);
    mpLampsHorizontal[col].SetState(colLit);
  }
}

// The finish reports the minigame before its events.
void PzSudoku::SingleCheck() {
  // A swap can change just the lines through its two cells; the other lamps keep their state.
  for (const int cell : {selectedIndex, newIndex}) {
    if (cell >= 0) ShowLamps(cell, square.RowSolved(cell / n), square.ColSolved(cell % n));
  }
  if (square.Solved()) return Win(&onFinish, EventOrder::AfterReport);
  // Not reached on a win, so a solved board takes no further drag.
  canSwap = true;
}

// Accepts any arrangement whose lines are clean, not just the dealt solution. Only the lines
// through the touched cells are computed; for the others the lamps serve as the record, so nothing
// else should switch them.
void PzSudoku::MultiCheck() {
  bool clean = true;
  for (const int cell : {selectedIndex, newIndex}) {
    if (cell < 0) continue;
    const bool rowClean = square.RowClean(cell / n), colClean = square.ColClean(cell % n);
    ShowLamps(cell, rowClean, colClean);
    clean = clean && rowClean && colClean;
  }
  const auto lit = [](const Lamp& lamp) { return lamp.lamp1 && lamp.lamp1->IsActive(); };
  if (clean && lampsVertical.All(lit) && lampsHorizontal.All(lit)) {
    return Win(&onFinish, EventOrder::AfterReport);
  }
  canSwap = true;
}

void PzSudoku::MarkNextSwap() {
  if (square.solution.empty()) return;
  const auto numberAt = [this](int cell) {
    return slots[cell]->ChildCount() ? slots[cell]->Child(0) : nullptr;
  };
  // Gives every number a plain name again, which clears the "Lift" and "Onto" of the call before.
  for (int cell = 0; cell < n * n; ++cell) {
    if (const Ref<Node> shown = numberAt(cell))
      shown->name = fmt::format("Number{}", square.shown[cell]);
  }
  const auto movable = [this](int cell) { return bool(slots[cell]->Get<Collider>()); };
  // The swaps still needed, each putting the first wrong cell right.
  LatinSquare trial = square;
  List<std::pair<int, int>> swaps;
  for (int cell = 0; cell < n * n; ++cell) {
    if (trial.shown[cell] == trial.solution[cell]) continue;
    int from = -1;
    // Earlier cells are already right, so the wanted number is sought further on, among movable
    // cells that are themselves wrong.
    for (int other = cell + 1; other < n * n; ++other) {
      const bool wanted = trial.shown[other] == trial.solution[cell];
      if (!wanted || trial.shown[other] == trial.solution[other] || !movable(other)) continue;
      // Prefers a cell that wants the number now shown here, as one swap then settles both: shown
      // 1, 0 against a solution of 0, 1 needs a single swap.
      if (from < 0 || trial.solution[other] == trial.shown[cell]) from = other;
    }
    if (from < 0) break;
    swaps.Add({from, cell});
    trial.Swap(from, cell);
  }
  // Counts this call too. With n = 4 and 3 swaps needed, the first 12 calls are spent on locked
  // drops and the last 3 make the swaps.
  const int callsLeft = n * n - 1 - marks++;
  int lift = -1, onto = -1;
  if (!swaps.empty() && swaps.Count() >= callsLeft) {
    std::tie(lift, onto) = swaps.front();
  } else {
    // A drop on a locked number changes nothing.
    for (int cell = 0; cell < n * n; ++cell) {
      if (movable(cell) && lift < 0) lift = cell;
      if (!movable(cell) && onto < 0) onto = cell;
    }
  }
  if (lift >= 0 && numberAt(lift)) numberAt(lift)->name = "Lift";
  if (onto >= 0 && numberAt(onto)) numberAt(onto)->name = "Onto";
}

}  // namespace game::kit
