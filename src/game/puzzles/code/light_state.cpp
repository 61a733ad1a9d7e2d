/*
 * Runs a chain of mirrors: turning one puts out the lights from it onwards, then relights them one
 * after another as far as the light reaches. OnStart builds rules from the fields, and later
 * changes are made to both so that they agree. A tap shuts input in Pressed, Propagate walks the
 * chain in delayed steps, and End gives input back and judges the win.
 */
#include "game/puzzles/code/light_state.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzLightState::State::Describe(Type<State>& type) { type.Fields(FIELD(mirror), FIELD(light)); }

void PzLightState::Light::Describe(Type<Light>& type) {
  type.Fields(FIELD(lightButton), FIELD(correctState), FIELD(currentState), FIELD(isActive),
              FIELD(state));
}

// Fades only on a change, so a light already as wanted is not faded again. The flag changes even
// where the current state has no light to fade.
void PzLightState::Light::ActivateLight(bool activate) {
  if (isActive == activate) return;
  isActive = activate;
  if (!state.HasIndex(currentState) || !state[currentState].light) return;
  if (activate) {
    state[currentState].light->FadeIn(true);
  } else {
    state[currentState].light->FadeOut(true);
  }
}

void PzLightState::Light::ActivateMirror(bool fadeIn) const {
  if (!state.HasIndex(currentState) || !state[currentState].mirror) return;
  if (fadeIn) {
    state[currentState].mirror->FadeIn(true);
  } else {
    state[currentState].mirror->FadeOut(true);
  }
}

void PzLightState::Describe(Type<PzLightState>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(light), FIELD(onFinish), FIELD(onMirrorClick), FIELD(canClick))
      .Operations(OPERATION(LightFirst));
}

void PzLightState::OnStart() {
  rules = LightChain();
  for (const Light& each : light) {
    rules.mirrors.Add({.state = {.value = each.currentState, .count = each.state.Count()},
                       .correct = each.correctState,
                       .lit = each.isActive});
  }
}

void PzLightState::LightFirst() {
  if (light.empty()) return;
  light[0].ActivateLight(true);
  // If this runs before OnStart, rules has no mirrors yet, and OnStart then takes the flag over
  // from isActive.
  if (!rules.mirrors.empty()) rules.mirrors[0].lit = true;
}

void PzLightState::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver()) return;
  InputManager::instance->DisableInputs();
  canClick = false;
  int id = 0;
  while (id < light.Count() && !(hit && light[id].lightButton == hit.collider)) ++id;
  if (id == light.Count()) {
    InputManager::instance->EnableInputs();
    canClick = true;
    return;
  }
  onMirrorClick.InvokeEvents();
  NextLightState(id);
}

void PzLightState::NextLightState(int id) {
  // Lights and mirror must go out before currentState changes, because both calls fade what
  // belongs to the current state; after the turn they would reach the new state's sprites and
  // leave the old ones showing.
  for (int after = id; after < light.Count(); ++after) light[after].ActivateLight(false);
  Light& turned = light[id];
  turned.ActivateMirror(false);
  const List<int> relit = rules.Turn(id);
  turned.currentState = rules.mirrors[id].state.value;
  turned.ActivateMirror(true);
  // The turned mirror is fed only if it heads relit, and the last entry then tells how far the
  // light runs. Otherwise -1 is passed on, which no mirror index is below.
  const bool fed = !relit.empty() && relit[0] == id;
  if (fed) turned.ActivateLight(true);
  Propagate(id + 1, fed ? relit.back() : -1);
}

// Each mirror after the turned one is reached once the light of the one before it has faded in,
// and the chain is known to end there only then, too. Delayed calls rather than a routine, so that
// input comes back even if the close-up shuts.
void PzLightState::Propagate(int mirror, int lastLit) {
  if (mirror >= light.Count()) return End();
  const Light& before = light[mirror - 1];
  const Ref<PzSpriteFader> fader = before.state.HasIndex(before.currentState)
                                       ? before.state[before.currentState].light
                                       : nullptr;
  After(fader ? fader->fadeInDuration : 0, [this, mirror, lastLit] {
    // With five mirrors and lastLit 3, the steps for 2 and 3 light theirs and the step for 4 ends
    // the chain. With -1 the first step ends it, after its wait.
    if (mirror > lastLit) return End();
    light[mirror].ActivateLight(true);
    Propagate(mirror + 1, lastLit);
  });
}

void PzLightState::End() {
  InputManager::instance->EnableInputs();
  // A win returns before canClick is set, so the mirrors take no more taps.
  if (rules.IsSolved()) return Win(&onFinish);
  canClick = true;
}

}  // namespace game::kit
