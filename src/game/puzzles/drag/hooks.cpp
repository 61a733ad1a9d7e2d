/*
 * Lets hooks be tapped off in an order that their overlaps allow, and undoes the removals after a
 * tap on a locked one. Loading turns the node references into lists of indices, from which the
 * rules answer each tap. A good tap is marked both in the rules and in the hook's own flag. A
 * wrong one starts a chain of delayed steps that ends by enabling input.
 */
#include "game/puzzles/drag/hooks.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

bool HookRules::IsLocked(int hook) const {
  // An index outside the list locks nothing, and a hook with no lockers is free from the start.
  return lockedBy[hook].Any(
      [this](int other) { return removed.HasIndex(other) && !removed[other]; });
}

int HookRules::LastRemoved() const {
  for (int index = removed.Count() - 1; index >= 0; --index) {
    if (removed[index]) return index;
  }
  return -1;
}

bool HookRules::AllRemoved() const {
  return removed.All([](bool each) { return each; });
}

void PzHookMg::Hook::Describe(Type<Hook>& type) {
  type.Fields(FIELD(obj), FIELD(lockedBy), FIELD(resetTime), FIELD(onCorrect), FIELD(onWrong),
              FIELD(clicked));
}

void PzHookMg::Describe(Type<PzHookMg>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(hook), FIELD(inactiveTimeOnReset), FIELD(onClick),
                                FIELD(onFinish), FIELD(onWrong), FIELD(canClick),
                                FIELD(currentClick));
}

void PzHookMg::OnStart() {
  List<List<int>> lockedBy;
  for (const Hook& each : hook) {
    List<int> lockers;
    for (const Ref<Node>& locker : each.lockedBy) {
      // An empty reference, or one that matches no hook, adds no lock.
      for (int index = 0; locker && index < hook.Count(); ++index) {
        if (hook[index].obj == locker) lockers.Add(index);
      }
    }
    lockedBy.Add(std::move(lockers));
  }
  rules = HookRules(std::move(lockedBy));
  // Hooks already flagged as clicked begin as removed, so they hold nothing down.
  for (int index = 0; index < hook.Count(); ++index) {
    if (hook[index].clicked) rules.Remove(index);
  }
}

void PzHookMg::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver()) return;
  canClick = false;
  int tapped = -1;
  for (int index = 0; hit && index < hook.Count(); ++index) {
    if (hook[index].obj == hit.GetNode() && !rules.IsRemoved(index)) {
      tapped = index;
      break;
    }
  }
  if (tapped >= 0) {
    onClick.InvokeEvents();
    if (rules.IsLocked(tapped)) {
      InputManager::instance->DisableInputs();
      StartUndo();
    } else {
      hook[tapped].onCorrect.InvokeEvents();
      hook[tapped].clicked = true;
      rules.Remove(tapped);
      if (++currentClick == hook.Count()) {
        Log("<color=yellow>ZAVRSIO MG</color>");
        // Returning here leaves canClick false, so the board takes no further taps.
        return Win(&onFinish);
      }
    }
  }
  canClick = true;
}

void PzHookMg::StartUndo() {
  currentClick = 0;
  InputManager::instance->DisableInputs();
  onWrong.InvokeEvents();
  undoElapsed = 0;
  UndoStep();
}

void PzHookMg::UndoStep() {
  const int back = rules.LastRemoved();
  // With 1.2 seconds wanted and 0.7 spent on the steps, the end waits 0.5 more; an undo that ran
  // longer waits 0.
  if (back < 0) return After(std::max(0.0f, inactiveTimeOnReset - undoElapsed), &PzHookMg::EndUndo);
  // Marked before the next step is scheduled, so that step finds the next lower index.
  rules.PutBack(back);
  hook[back].clicked = false;
  hook[back].onWrong.InvokeEvents();
  undoElapsed += hook[back].resetTime;
  After(hook[back].resetTime, &PzHookMg::UndoStep);
}

void PzHookMg::EndUndo() { InputManager::instance->EnableInputs(); }

}  // namespace game::kit
