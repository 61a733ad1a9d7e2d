/*
 * Two puzzles match halves of pairs. In PzMinigamePairs a tap through SelectPart, or a part
 * dropped on another, fills firstClicked and secondClicked, and Compare sends them to Remove or
 * Deselect; both raise dealing and put the work off, and the flag falls when that work ends. In
 * PzPairConnect the first tap chooses a half and the second leads to Judge, at once or after
 * pairCompareWait, while links holds which pairs are joined. There canClick stays shut from the
 * second tap until Judge has run, so selected and tapped cannot change in between.
 */
#include "game/puzzles/path/pairs.h"

#include "engine/animation/animator.h"
#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::kit {

using level::InputManager;
using level::MinigameController;

void PzMinigamePairs::Describe(Type<PzMinigamePairs>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(inScene), FIELD(destroyAnimationDuration), FIELD(firstPairs),
              FIELD(secondPairs), FIELD(firstClicked), FIELD(secondClicked),
              FIELD(onFoundPairEvent), FIELD(onClick))
      .Operations(OPERATION(SelectPart), OPERATION(Deselect), OPERATION(Remove));
}

void PzMinigamePairs::OnCreate() {
  firstClicked = secondClicked = nullptr;
  if (!inScene) return;
  const auto makeCurrent = [this] {
    if (MinigameController::instance) {
      MinigameController::instance->currentMinigame = node->Get<level::MinigameObject>();
    }
  };
  if (MinigameController::instance) return makeCurrent();
  // With no controller yet, the same step is tried once more in a delayed call, which checks the
  // instance again.
  After(0, makeCurrent);
}

void PzMinigamePairs::Animate(const Ref<Node>& part, bool on) {
  if (const auto animator = part->Get<Animator>()) animator->SetEnabled(on);
}

// A choice made while the last two are still being let go or taken away would change which.
void PzMinigamePairs::SelectPart(Ref<Node> part) {
  if (dealing || !part) return;
  onClick.InvokeEvents();
  // A second tap on the chosen part lets it go instead of comparing it with itself.
  if (part == firstClicked) return Deselect();
  Animate(part, true);
  if (!firstClicked) {
    firstClicked = part;
    return;
  }
  secondClicked = part;
  Compare();
}

bool PzMinigamePairs::IsPart(const Ref<Node>& node) const {
  return node && (firstPairs.Contains(node) || secondPairs.Contains(node));
}

void PzMinigamePairs::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  // Must come before pressedAt is written below: a part still carried from an earlier press goes
  // back to the old pressedAt.
  PutDown(false);
  pressed = nullptr;
  if (!canPlay || IsOver() || dealing || !hit || !IsPart(hit.GetNode())) return;
  pressed = hit.GetNode();
  pressedAt = pressed->Position();
  fingerAt = core::FingerAt(position);
}

// Carried only once the finger has left the spot, so that a tap still lands on the part itself.
void PzMinigamePairs::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (!pressed) return;
  const Vec3 finger = core::FingerAt(position);
  if (carry.IsHolding()) return carry.Follow(finger);
  constexpr float kCarryFrom = 0.3f;
  // Squared lengths are compared: a finger moved by (0.2, 0.2) gives 0.08, under 0.09, and leaves
  // the part lying; (0.3, 0.1) gives 0.10 and picks it up.
  if (SquaredLength(Vec2(finger - fingerAt)) < kCarryFrom * kCarryFrom) return;
  carry.Grab(pressed, finger, {.sortingOrder = 10});
  carry.Follow(finger);
}

// The part's own tap, which comes after, finds the pair already being dealt with and is ignored.
void PzMinigamePairs::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  const Ref<Node> part = std::exchange(pressed, nullptr);
  const Ref<Node> target = hit ? hit.GetNode() : nullptr;
  const bool tried = part && !isClick && !dealing && target != part && IsPart(target);
  // Settled before the part is put down: half of a right pair stays where it was dropped and
  // shrinks there, any other goes back to pressedAt.
  const bool stays = tried && IsPair(firstPairs, secondPairs, part, target);
  PutDown(stays);
  if (!tried) return;
  // An earlier choice is let go at once. Deselect would not do, since its delayed call would come
  // after the two parts are set below and clear them.
  if (firstClicked) EndDeselection();
  onClick.InvokeEvents();
  Animate(part, true);
  Animate(target, true);
  firstClicked = part;
  secondClicked = target;
  Compare();
}

void PzMinigamePairs::PutDown(bool stays) {
  if (!carry.IsHolding()) return;
  const Ref<Node> part = carry.LetGo();
  if (part && !stays) part->SetPosition(pressedAt);
}

void PzMinigamePairs::OnDisable() {
  KitPuzzle::OnDisable();
  PutDown(false);
  pressed = nullptr;
}

// Needs both parts set, as both callers make sure. Either may come from either list; only the
// matching position counts.
void PzMinigamePairs::Compare() {
  LogWarning("PZ: First :{} second: {}", firstClicked->name, secondClicked->name);
  if (IsPair(firstPairs, secondPairs, firstClicked, secondClicked)) return Remove();
  LogWarning("Pz: Wrong pair");
  Deselect();
}

void PzMinigamePairs::Deselect() {
  // The exchange gives the old flag, so a call during a deselection or removal does nothing.
  if (std::exchange(dealing, true)) return;
  // Put off, so that dealing is still raised when the tap that follows a drop reaches SelectPart.
  After(0, &PzMinigamePairs::EndDeselection);
}

void PzMinigamePairs::EndDeselection() {
  for (const Ref<Node>& part : {firstClicked, secondClicked}) {
    if (!part) continue;
    // The part returns to scale 1 and no rotation, whatever it had before it was chosen.
    part->SetLocalScale(Vec3(1));
    part->SetLocalEuler(Vec3(0));
    Animate(part, false);
  }
  firstClicked = secondClicked = nullptr;
  dealing = false;
}

void PzMinigamePairs::Remove() {
  if (std::exchange(dealing, true)) return;
  After(0, &PzMinigamePairs::TakeOutPair);
}

// The pair is destroyed by a delayed call, which a shut close-up cannot stop as it stops the
// shrinking.
void PzMinigamePairs::TakeOutPair() {
  // Remove is also an operation that content can call with fewer than two parts chosen; then the
  // choice stays and only the flag is lowered.
  if (!firstClicked || !secondClicked) {
    dealing = false;
    return;
  }
  // One entry leaves each list, so the rest stay aligned: with A, B and a, b, choosing b and then
  // B leaves A and a, both at position 0. DestroyPair counts on this having been done.
  RemovePair(firstPairs, secondPairs, firstClicked, secondClicked);
  for (const Ref<Node>& part : {firstClicked, secondClicked}) {
    Animate(part, false);
    const Vec3 from = part->LocalScale();
    // The kit:: is needed, because the class's own Animate, which switches animators, hides the
    // free function here.
    Start(kit::Animate(destroyAnimationDuration, [part, from](float share) {
      if (part) part->SetLocalScale(Lerp(from, Vec3(0.01f, 0.01f, 1), share));
    }));
  }
  After(destroyAnimationDuration, &PzMinigamePairs::DestroyPair);
}

void PzMinigamePairs::DestroyPair() {
  for (const Ref<Node>& part : {firstClicked, secondClicked}) {
    if (part) part->Destroy();
  }
  // Cleared before the event is raised, so that a call in it which selects a part is not turned
  // away by dealing.
  firstClicked = secondClicked = nullptr;
  dealing = false;
  if (onFoundPairEvent.delayTime > 0) {
    After(onFoundPairEvent.delayTime, [this] { onFoundPairEvent.eventToTrigger(); });
  } else {
    onFoundPairEvent.eventToTrigger();
  }
  // The finish does not wait for a delayed onFoundPairEvent. One list is enough to test, as each
  // removal takes from both.
  if (!firstPairs.empty()) return;
  Log("PZ: Finished minigame pairs.");
  if (FinishOnce()) MinigameController::instance->Finish();
}

void PzPairConnect::Pair::Describe(Type<Pair>& type) {
  type.Fields(FIELD(first), FIELD(second), FIELD(onSelectFirst), FIELD(onDeselectFirst),
              FIELD(onSelectSecond), FIELD(onDeselectSecond), FIELD(onConnect), FIELD(isConnected));
}

void PzPairConnect::Describe(Type<PzPairConnect>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(enableInputOnConnect), FIELD(enableInputDelay), FIELD(scaleOnSelect),
              FIELD(timeToScale), FIELD(scaleTo), FIELD(showWrongOnClick), FIELD(pairCompareWait),
              FIELD(pair), FIELD(onClick), FIELD(onFinish), FIELD(canClick), FIELD(selectedObject),
              FIELD(selectedPairId), FIELD(selectedOriginalScale))
      .Operations(OPERATION(InputState));
}

void PzPairConnect::OnStart() {
  // One flag for each pair, in the order of pair, since Join refuses an index beyond the list.
  // Pairs that content marks as connected count as joined from the start.
  links.connected.clear();
  for (const Pair& each : pair) links.connected.Add(each.isConnected);
}

std::optional<PairLinks::Half> PzPairConnect::HalfOf(const Ref<Node>& object) const {
  for (int index = 0; object && index < pair.Count(); ++index) {
    if (pair[index].first == object) return Half{index, true};
    if (pair[index].second == object) return Half{index, false};
  }
  return std::nullopt;
}

Ref<Node> PzPairConnect::NodeOf(Half half) const {
  return half.first ? pair[half.pair].first : pair[half.pair].second;
}

void PzPairConnect::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  canClick = false;
  const std::optional<Half> half = HalfOf(hit.GetNode());
  // A half of a joined pair is treated like a press on nothing: it can neither be chosen nor
  // disturb the present choice.
  const bool free = half && !links.IsConnected(half->pair);
  if (selectedPairId < 0) {
    if (free) {
      onClick.InvokeEvents();
      selected = *half;
      selectedObject = hit.GetNode();
      selectedPairId = half->pair;
      ShowSelected(selected, true, selectedOriginalScale);
    }
    canClick = true;
    return;
  }
  if (!free) {
    canClick = true;
    return;
  }
  onClick.InvokeEvents();
  tapped = *half;
  // The chosen half tapped again is shown already. It still goes to Judge, where Join refuses a
  // half with itself and the choice is let go.
  if (showWrongOnClick && !(tapped == selected)) ShowSelected(tapped, true, tappedOriginalScale);
  if (pairCompareWait <= 0) return Judge();
  // A delayed call, which goes on while the close-up is shut.
  After(pairCompareWait, &PzPairConnect::Judge);
}

// Each half goes back to the scale that it had when it was chosen.
void PzPairConnect::Judge() {
  const bool another = !(tapped == selected);
  const bool joined = links.Join(selected, tapped);
  if (showWrongOnClick && another) ShowSelected(tapped, false, tappedOriginalScale);
  ShowSelected(selected, false, selectedOriginalScale);
  if (joined) {
    Pair& done = pair[selected.pair];
    done.onConnect.InvokeEvents();
    done.isConnected = true;
    // The last join leaves here with canClick still false, so no tap is taken after the win.
    if (links.AllConnected()) return Win(&onFinish);
    if (enableInputOnConnect) After(enableInputDelay, &PzPairConnect::EnableInput);
  }
  ClearSelection();
  canClick = true;
}

void PzPairConnect::ClearSelection() {
  // Only selectedPairId says whether something is chosen; selected keeps its old value, which
  // means nothing while the id is -1.
  selectedPairId = -1;
  selectedObject = nullptr;
}

void PzPairConnect::EnableInput() { InputManager::instance->EnableInputs(); }

void PzPairConnect::InputState(bool state) {
  InputManager& input = *InputManager::instance;
  if (state && !input.isBlockerActive()) input.EnableInputs();
  if (!state && input.isBlockerActive()) input.DisableInputs();
}

void PzPairConnect::ShowSelected(Half half, bool chosen, Vec3& original) {
  const Ref<Node> object = NodeOf(half);
  if (scaleOnSelect && object) {
    if (chosen) original = object->LocalScale();
    // Both ways run between the recorded scale and scaleTo: with 1 and 1.2, choosing goes from 1
    // to 1.2 and letting go from 1.2 to 1. The events below are raised even when scaleOnSelect is
    // off.
    ScaleTo(object, chosen ? original : scaleTo, chosen ? scaleTo : original);
  }
  const Pair& of = pair[half.pair];
  if (half.first) {
    (chosen ? of.onSelectFirst : of.onDeselectFirst).InvokeEvents();
  } else {
    (chosen ? of.onSelectSecond : of.onDeselectSecond).InvokeEvents();
  }
}

// Over `timeToScale`, which does nothing when it is not above 0. A scaling cut short by the
// close-up ends where it was going.
void PzPairConnect::ScaleTo(const Ref<Node>& object, Vec3 from, Vec3 to) {
  // Ends any earlier scaling of this object, so that two routines never set its scale at once.
  FinishScaling(object);
  if (timeToScale <= 0) return;
  const RoutineHandle routine =
      Start(kit::Animate(timeToScale, [this, object, from, to](float share) {
        if (object) object->SetLocalScale(Lerp(from, to, share));
        if (share >= 1)
          scalings.RemoveIf([&](const Scaling& each) { return each.object == object; });
      }));
  // A routine that is not running after Start will move nothing further, so the end scale is set
  // directly and no entry is kept for it.
  if (routine.IsRunning()) {
    scalings.Add({object, to, routine});
  } else {
    object->SetLocalScale(to);
  }
}

void PzPairConnect::FinishScaling(const Ref<Node>& object) {
  // Backwards, because RemoveAt shifts the entries behind the removed one.
  for (int index = scalings.Count() - 1; index >= 0; --index) {
    if (scalings[index].object != object) continue;
    scalings[index].routine.Stop();
    if (object) object->SetLocalScale(scalings[index].to);
    scalings.RemoveAt(index);
  }
}

void PzPairConnect::OnDisable() {
  KitPuzzle::OnDisable();
  while (!scalings.empty()) FinishScaling(scalings.back().object);
  // After the scalings have ended, since finishing one that was growing sets the half to scaleTo.
  if (scaleOnSelect && selectedObject) selectedObject->SetLocalScale(selectedOriginalScale);
}

}  // namespace game::kit
