/*
 * Runs two puzzles that turn on how the player presses. The gauge has one routine that fills and
 * one that drains; they share currentMeter and currentPower and hand over through canCount. A
 * press raises that flag and starts the fill, a release lowers it and either wins or starts the
 * drain. The lamp puzzle needs no routine: a tap changes one target's count and lamps, then all
 * targets are compared with their wanted numbers.
 */
#include "game/puzzles/timing/press_counts.h"

#include "game/level/reactions/reaction_controller.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

void PzExtinguisherSlider::Ext::Describe(Type<Ext>& type) {
  type.Fields(FIELD(meter), FIELD(nextPowerSprite), FIELD(soundId))
      .Expects([](const Ext& self, Expectations& expect) {
        for (const std::string& id : self.soundId) expect.Offers(level::kReactionIds, id);
      });
}

void PzExtinguisherSlider::Describe(Type<PzExtinguisherSlider>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(extinguisherButton), FIELD(timeToHold),
                                FIELD(timeToReduceBar), FIELD(meter), FIELD(power), FIELD(onClick),
                                FIELD(onReducePressure), FIELD(onFinish), FIELD(currentPower),
                                FIELD(currentMeter), FIELD(canCount), FIELD(finished));
}

void PzExtinguisherSlider::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  // CountHold reads meter[currentMeter] at once, so a gauge with no segments must stop here.
  if (finished || !hit || hit.GetNode() != extinguisherButton || meter.empty()) return;
  onClick.InvokeEvents();
  canCount = true;
  Start(CountHold());
}

void PzExtinguisherSlider::ShowPower(int index) {
  // An index outside the list shows no sprite, yet currentPower still takes it, so a step up and
  // the later step down cancel out.
  if (power.HasIndex(currentPower) && power[currentPower]) power[currentPower]->FadeOut(true);
  currentPower = index;
  if (power.HasIndex(currentPower) && power[currentPower]) power[currentPower]->FadeIn(true);
}

Routine PzExtinguisherSlider::CountHold() {
  // The current segment fills on the press itself; with three segments and 0.8 seconds each, the
  // others follow at 0.8 and 1.6, and the gauge overflows at 2.4.
  if (meter[currentMeter].meter) meter[currentMeter].meter->FadeOut(true);
  for (float elapsed = 0; canCount;) {
    elapsed += DeltaTime();
    if (elapsed >= timeToHold) {
      elapsed = 0;
      ++currentMeter;
      if (currentMeter < meter.Count()) {
        const Ext& reached = meter[currentMeter];
        for (const std::string& id : reached.soundId) level::RaiseReaction(id);
        if (reached.meter) reached.meter->FadeOut(true);
        if (reached.nextPowerSprite) ShowPower(currentPower + 1);
      } else {
        // Too much pressure: the gauge empties at once.
        currentMeter = 0;
        ShowPower(0);
        for (int segment = meter.Count() - 1; segment >= 0; --segment) {
          if (meter[segment].meter) meter[segment].meter->FadeIn(true);
        }
        co_return;
      }
    }
    co_await NextFrame();
  }
}

void PzExtinguisherSlider::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (finished) return;
  canCount = false;
  // With three segments currentMeter must be 2 here, which holds for one timeToHold before the
  // overflow sets it back to 0.
  if (currentMeter + 1 == meter.Count()) return Finish();
  if (currentMeter >= 0) Start(ReducePresureCo());
}

Routine PzExtinguisherSlider::ReducePresureCo() {
  onReducePressure.InvokeEvents();
  for (float elapsed = 0; !canCount;) {
    elapsed += DeltaTime();
    if (elapsed >= timeToReduceBar) {
      elapsed = 0;
      // Undoes the fill of the current segment; at segment 0 the drain ends with the index still
      // valid for the next press.
      if (meter[currentMeter].meter) meter[currentMeter].meter->FadeIn(true);
      if (meter[currentMeter].nextPowerSprite) ShowPower(currentPower - 1);
      if (currentMeter == 0) co_return;
      --currentMeter;
    }
    co_await NextFrame();
  }
}

void PzExtinguisherSlider::Finish() {
  finished = true;
  Win(&onFinish);
}

// A hold cut short by the close-up counts as let go.
void PzExtinguisherSlider::OnDisable() {
  KitPuzzle::OnDisable();
  // Only the flag changes here, with no win check and no drain, so currentMeter keeps its level.
  canCount = false;
}

void PzHoldTap::Hold::Describe(Type<Hold>& type) {
  type.Fields(FIELD(obj), FIELD(correctTapAmount), FIELD(lampToFade), FIELD(onWrong),
              FIELD(onCorrect), FIELD(pressedNum));
}

void PzHoldTap::Describe(Type<PzHoldTap>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(onTap), FIELD(fadeAllOnFinish), FIELD(objToHold),
                                FIELD(onClick), FIELD(onFinish), FIELD(canClick));
}

void PzHoldTap::Mark(const Ref<PzSpriteFader>& lamp, bool marked, bool fromCurrentAlpha) const {
  if (!lamp) return;
  // Under FadeOut a marked lamp fades out and an unmarked one fades in; under FadeIn it is the
  // other way round.
  const bool fadeIn = (onTap == OnTapType::FadeIn) == marked;
  if (fadeIn) {
    lamp->FadeIn(fromCurrentAlpha);
  } else {
    lamp->FadeOut(fromCurrentAlpha);
  }
}

void PzHoldTap::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || IsOver()) return;
  const int index = core::IndexOfHit(objToHold, hit, [](const Hold& hold) { return hold.obj; });
  if (index < 0) return;
  canClick = false;
  Hold& target = objToHold[index];
  onClick.InvokeEvents();
  const int lamps = target.lampToFade.Count();
  if (target.pressedNum < lamps) {
    Mark(target.lampToFade[target.pressedNum], true, true);
  } else {
    for (int lamp = lamps - 1; lamp >= 0; --lamp) Mark(target.lampToFade[lamp], false, false);
    // The increment below brings this to 0: with three lamps, taps give 1, 2, 3 and then 0, so a
    // correctTapAmount above the number of lamps cannot be reached.
    target.pressedNum = -1;
  }
  ++target.pressedNum;
  CheckWin();
}

void PzHoldTap::CheckWin() {
  if (objToHold.Any([](const Hold& hold) { return hold.pressedNum != hold.correctTapAmount; })) {
    canClick = true;
    return;
  }
  if (fadeAllOnFinish) {
    for (const Hold& hold : objToHold) {
      for (const Ref<PzSpriteFader>& lamp : hold.lampToFade) Mark(lamp, false, true);
    }
  }
  // onCorrect waits for the whole win; a target that has its number while another does not fires
  // nothing.
  for (const Hold& hold : objToHold) hold.onCorrect.InvokeEvents();
  Win(&onFinish, EventOrder::BeforeReport);
}

}  // namespace game::kit
