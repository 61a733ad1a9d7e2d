/*
 * Each stage goes from CheckStatus through a pause with the inputs off to ShowCorrect, which
 * blinks the target, and then to DartLightChange, which runs the light until a tap. Pressed judges
 * the tap and leads back to CheckStatus, with `round` raised after a hit and unchanged after a
 * miss. `round` therefore counts hits and also picks the stage.
 */
#include "game/puzzles/timing/darts_click.h"

#include "engine/graphics/sprite.h"
#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzDartsClick::Describe(Type<PzDartsClick>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(lights), FIELD(clickedRight), FIELD(round), FIELD(startEvents),
              FIELD(firstClick), FIELD(secondClick), FIELD(thirdClick), FIELD(incorrect),
              FIELD(completed), FIELD(canGuess), FIELD(secondsWaitAfterHit), FIELD(green),
              FIELD(basic))
      .Operations(OPERATION(EnableGameplay), OPERATION(StartIfCan));
}

void PzDartsClick::EnableGameplay() {
  canPlay = true;
  StartIfCan();
}

void PzDartsClick::StartIfCan() {
  if (!canPlay || IsOver()) return;
  target1 = TargetOf(0);
  target2 = TargetOf(1);
  target3 = TargetOf(2);
  startEvents.InvokeEvents();
  CheckStatus();
}

Ref<Sprite> PzDartsClick::TargetOf(int stage) const {
  const Ref<Node> light = lights[stages[stage].light];
  // Lights are inactive while unlit, so the search has to include inactive nodes.
  return light ? light->GetBelow<Sprite>(Inactive::Include) : nullptr;
}

void PzDartsClick::CheckStatus() {
  if (round == 1) firstClick.InvokeEvents();
  if (round == 2) secondClick.InvokeEvents();
  if (round == 3) {
    thirdClick.InvokeEvents();
    Win(&completed);
    return;
  }
  if (round < 0 || round > 2) return;
  currentCorrect = lights[stages[round].light];
  WaitRoutine(secondsSafe);
}

// The pause is a delayed call, so that the inputs come back even if the close-up shuts.
void PzDartsClick::WaitRoutine(float seconds) {
  canGuess = false;
  // `paused` pairs each switching off of the inputs with one switching on, even if a pause is
  // asked for during another.
  if (!std::exchange(paused, true)) InputManager::instance->DisableInputs();
  Cancel(&PzDartsClick::EndPause);
  After(seconds, &PzDartsClick::EndPause);
}

void PzDartsClick::EndPause() {
  if (std::exchange(paused, false)) InputManager::instance->EnableInputs();
  const Ref<Sprite> targets[] = {target1, target2, target3};
  activeRoutine = Start(ShowCorrect(stages[round].secondsPerLight, targets[round]));
}

Routine PzDartsClick::ShowCorrect(float time, Ref<Sprite> spriteR) {
  canGuess = false;
  if (spriteR) spriteR->color = green;
  // Seven phases of 0.2 seconds: lit in phases 0, 2, 4 and 6, so four flashes in 1.4 seconds.
  for (int phase = 0; phase < 7; ++phase) {
    currentCorrect->SetActive(phase % 2 == 0);
    co_await Seconds(0.2f);
  }
  currentCorrect->SetActive(false);
  AllLightsOff();
  if (spriteR) spriteR->color = basic;
  // The handle passes to the running light, so that Pressed can stop it.
  activeRoutine = Start(DartLightChange(time));
}

Routine PzDartsClick::DartLightChange(float stayTime) {
  canGuess = true;
  int light = 0;
  if (clickedRight) co_return;
  for (float elapsed = 0;;) {
    // `stayTime` must be above zero, or this loop would not end. The time starts again from 0 at
    // each light, so with frames of 0.02 seconds a stay of 0.05 lasts three frames.
    while (elapsed >= stayTime) {
      if (lights[light]) lights[light]->SetActive(false);
      light = (light + 1) % 10;
      if (clickedRight) co_return;
      elapsed = 0;
    }
    elapsed += DeltaTime();
    if (lights[light]) lights[light]->SetActive(true);
    co_await NextFrame();
  }
}

void PzDartsClick::AllLightsOff() const {
  for (const Ref<Node>& light : lights) {
    if (light) light->SetActive(false);
  }
}

void PzDartsClick::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canGuess || !canPlay || IsOver()) return;
  Log("It's been clicked");
  if (!hit) return;
  const Ref<Node> object = hit.GetNode();
  // Only the node is compared; that the target is lit rests on lights being active only while lit.
  if (object == currentCorrect) {
    canGuess = false;
    Log("It's been clicked CORRECT");
    AllLightsOff();
    activeRoutine.Stop();
    ++round;
    secondsSafe = secondsWaitAfterHit;
  } else if (lights.Contains(object)) {
    activeRoutine.Stop();
    canGuess = false;
    secondsSafe = 0;
    Log("It's been clicked INCORRECT");
    incorrect.InvokeEvents();
    AllLightsOff();
  } else {
    // A tap on anything else leaves the light running.
    return;
  }
  CheckStatus();
}

void PzDartsClick::OnDisable() {
  KitPuzzle::OnDisable();
  AllLightsOff();
  StopAllRoutines();
  Cancel(&PzDartsClick::EndPause);
  // EndPause was just cancelled, so the inputs must be given back here.
  if (std::exchange(paused, false)) InputManager::instance->EnableInputs();
  canGuess = true;
}

}  // namespace game::kit
