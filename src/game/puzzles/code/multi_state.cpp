/*
 * Turns the tapped object to its next state and swaps the nodes that show it, at once or in a
 * cross-fade. OnStart reads the states from the scene into rules, which then holds the values that
 * decide the win, while currentState follows them for display. Pressed shuts canClick, turns one
 * wheel, swaps the nodes and hands the result to Check, straight away or after the fade. Check
 * either lets taps in again or wins.
 */
#include "game/puzzles/code/multi_state.h"

#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::PzSpriteFader;

void PzTapMultiState::AdditionalObj::Describe(Type<AdditionalObj>& type) {
  type.Fields(FIELD(objOfState));
}

void PzTapMultiState::State::Describe(Type<State>& type) {
  type.Fields(FIELD(button), FIELD(state), FIELD(additionalState), FIELD(correctState),
              FIELD(currentState));
}

void PzTapMultiState::Describe(Type<PzTapMultiState>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(fadeBetweenStates), FIELD(fadeDuration), FIELD(obj),
                                FIELD(onClick), FIELD(onFinish), FIELD(canClick));
}

void PzTapMultiState::OnStart() {
  rules = StateWheels();
  for (State& each : obj) {
    for (int state = 0; state < each.state.Count(); ++state) {
      // The first active node sets the starting state, so the scene overrules the stored number.
      // With no node active, currentState keeps the value it had.
      if (!each.state[state] || !each.state[state]->IsActive()) continue;
      each.currentState = state;
      break;
    }
    // Wheels and correct values are added in the order of obj, so one index serves all three lists
    // in Pressed.
    rules.wheels.Add({.value = each.currentState, .count = each.state.Count()});
    rules.correct.Add(each.correctState);
  }
  canClick = true;
}

List<Ref<Node>> PzTapMultiState::Shown(const State& each, int state) const {
  List<Ref<Node>> shown;
  if (each.state.HasIndex(state)) shown.Add(each.state[state]);
  // The extras count only when there is one entry for each state. With three states and two
  // entries none of them is used, not even for the first two states.
  if (each.additionalState.Count() == each.state.Count() && each.additionalState.HasIndex(state)) {
    for (const Ref<Node>& extra : each.additionalState[state].objOfState) shown.Add(extra);
  }
  return shown;
}

namespace {

// One that ends its fade at once if the close-up shuts, so that no state is left half shown.
Ref<PzSpriteFader> FaderOf(const Ref<Node>& node) {
  Ref<PzSpriteFader> fader = node->Get<PzSpriteFader>();
  if (!fader) fader = node->Add<PzSpriteFader>();
  fader->fadeWhenInactive = true;
  return fader;
}

}  // namespace

void PzTapMultiState::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver()) return;
  // Shut before any event or fade starts, so that a second tap cannot turn a wheel half way
  // through. A way out that does not win has to open it again: the miss below does, and so does
  // Check.
  canClick = false;
  int index = 0;
  while (index < obj.Count() && !(hit && obj[index].button == hit.collider)) ++index;
  if (index == obj.Count()) {
    canClick = true;
    return;
  }
  onClick.InvokeEvents();
  State& each = obj[index];
  // The nodes to hide must be collected before the wheel turns, since currentState is overwritten
  // right after.
  const List<Ref<Node>> hide = Shown(each, each.currentState);
  const bool right = rules.Turn(index);
  each.currentState = rules.wheels[index].value;
  const List<Ref<Node>> show = Shown(each, each.currentState);
  if (!fadeBetweenStates) {
    // Hiding comes before showing, so a node listed in both the old and the new state ends up
    // active.
    for (const Ref<Node>& node : hide) {
      if (node) node->SetActive(false);
    }
    for (const Ref<Node>& node : show) {
      if (node) node->SetActive(true);
    }
    return Check(right);
  }
  for (const Ref<Node>& node : show) {
    if (node) node->SetActive(true);
  }
  for (const Ref<Node>& node : hide) {
    if (!node) continue;
    const Ref<PzSpriteFader> fader = FaderOf(node);
    fader->fadeChildren = true;
    fader->fadeOutDuration = fadeDuration;
    fader->disableAfterFadeOut = true;
    fader->FadeOut(false);
  }
  for (const Ref<Node>& node : show) {
    if (!node) continue;
    const Ref<PzSpriteFader> fader = FaderOf(node);
    fader->fadeChildren = true;
    fader->fadeInDuration = fadeDuration;
    fader->FadeIn(false);
  }
  // A delayed call rather than a routine, so that taps come back even if the close-up shuts.
  After(fadeDuration, [this, right] { Check(right); });
}

void PzTapMultiState::Check(bool tappedIsRight) {
  // A wrong object already rules out a win, so the others need no look. On a win canClick stays
  // false.
  if (!tappedIsRight || !rules.AllRight()) {
    canClick = true;
    return;
  }
  Win(&onFinish);
}

}  // namespace game::kit
