/*
 * Compares what a lock shows with its code. Each wheel holds the index it shows and the index it
 * should show, and a WheelLock wins when every wheel in its list has the two equal. Wheels move
 * their symbols onto anchors and report to the keypad hint through their slot ID.
 */
#include "game/level_puzzles/keypads/code_lock.h"

#include "game/level_puzzles/keypads/keypad_hint.h"

namespace game::keypads {

CodeLock::CodeLock()
    : LevelPuzzle({.logs = {"<color=green> Finished </color>", "MiniGameSkipped: "}}) {}

void CodeLock::Describe(Type<CodeLock>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(finished))
      .Operations(OPERATION_AS("SolvePuzzle", [](CodeLock&) {}));
}

void CodeWheel::Describe(Type<CodeWheel>& type) {
  type.Fields(FIELD(ID), FIELD(currentIndex), FIELD(finishIndex), FIELD(numbers));
}

void CodeWheel::ReportToHint() const { ReportSlot(ID, IsRight()); }

// A close-up starts at almost no size, where a trip through world coordinates loses the place.
Vec3 CodeWheel::PlaceFor(const Node& symbol, const Node& anchor) {
  // Under a shared parent both nodes use the same local space, so the value needs no conversion.
  if (symbol.Parent() == anchor.Parent()) return anchor.LocalPosition();
  return symbol.Parent()->ToLocal(anchor.Position());
}

void CodeWheel::Put(int index, const Ref<Node>& anchor) {
  numbers[index]->SetLocalPosition(PlaceFor(*numbers[index], *anchor));
}

void CodeWheel::PutAll(const Ref<Node>& anchor) {
  for (int index = 0; index < numbers.Count(); ++index) Put(index, anchor);
}

void WheelLock::Describe(Type<WheelLock>& type) {
  type.Base<CodeLock>().Fields(FIELD(numbers)).Operations(OPERATION(CheckFinish));
}

void WheelLock::CheckFinish() {
  if (ShowsCode()) Win();
}

bool WheelLock::ShowsCode() const {
  return numbers.All([](const Ref<CodeWheel>& wheel) { return wheel->IsRight(); });
}

// Null stands both for a hit without a wheel and for a wheel of another kind.
Ref<CodeWheel> WheelLock::WheelAt(const Hit& hit) const {
  const auto wheel = hit.Get<CodeWheel>();
  return wheel && wheel->GetType().IsA(*wheelType) ? wheel : nullptr;
}

}  // namespace game::keypads
