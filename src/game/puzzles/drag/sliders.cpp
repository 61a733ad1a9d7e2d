/*
 * Runs two drag puzzles, each driven by press, hold and release. In the code lock, a release
 * settles the handle on a stop and adds that stop's symbol to the code, which is judged after
 * enough entries. In the linked sliders, a drag keeps base values for the held knob and its
 * neighbours, moves the neighbours by the change from that base, and is judged on release.
 * Positions along a slider are handled as fractions of its track, so sliders of different lengths
 * can be linked. Both puzzles also settle what is held when they are disabled.
 */
#include "game/puzzles/drag/sliders.h"

#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzSliderCode::Slots::Describe(Type<Slots>& type) {
  type.Fields(FIELD(location), FIELD(symbol));
}

void PzSliderCode::AnimationsSlots::Describe(Type<AnimationsSlots>& type) {
  type.Fields(FIELD(animation), FIELD(animationLength));
}

void PzSliderCode::Describe(Type<PzSliderCode>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(handle), FIELD(holding), FIELD(correctCode), FIELD(currentCode),
              FIELD(roundCounter), FIELD(canClick), FIELD(positions), FIELD(submitEvents),
              FIELD(complete), FIELD(restart), FIELD(handleGrab), FIELD(handleDrop),
              FIELD(completeEventDuration), FIELD(restartEventDuration), FIELD(animationDropEvents),
              FIELD(animationCounter))
      .Operations(OPERATION(PlayAnimation));
}

void PzSliderCode::OnStart() {
  if (!positions.empty()) {
    startPos = positions.front().location;
    endPos = positions.back().location;
  }
  // Kept in the parent's space, so it still names the same spot after the parent is moved or
  // scaled.
  if (handle) handleStartPos = handle->LocalPosition();
}

void PzSliderCode::BlockInput(float seconds) {
  InputManager::instance->DisableInputsForDuration(seconds);
}

void PzSliderCode::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver() || !hit || hit.GetNode() != handle) return;
  handleGrab.InvokeEvents();
  holding = true;
}

void PzSliderCode::Holding(Vec3 position) {
  if (!holding || !startPos || !endPos) return;
  const float x = core::FingerAt(position).x;
  const Vec3 at = handle->Position();
  // Past either end the handle takes that end's whole position, depth included; between the ends
  // only x follows the finger. The comparison needs the first stop to lie left of the last.
  if (x < startPos->Position().x) return handle->SetPosition(startPos->Position());
  if (x > endPos->Position().x) return handle->SetPosition(endPos->Position());
  handle->SetPosition({x, at.y, at.z});
}

void PzSliderCode::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!holding) return;
  handleDrop.InvokeEvents();
  holding = false;
  // The search starts from the track's length with stop 0 chosen. With stops at 0, 2 and 4 and the
  // handle at 3.2, the best distance falls from 4 to 3.2, 1.2 and 0.8, which picks the last stop.
  // A tie keeps the earlier one.
  float best = Distance(startPos->Position(), endPos->Position());
  int nearest = 0;
  for (int stop = 0; stop < positions.Count(); ++stop) {
    const float away = Distance(handle->Position(), positions[stop].location->Position());
    if (away < best) {
      best = away;
      nearest = stop;
    }
  }
  const Vec3 stop = positions[nearest].location->Position();
  handle->SetPosition(WithZ(Vec2(stop), handle->Position().z));
  // Stop 0 is the resting place, so a handle dropped there enters nothing and uses up no round.
  if (nearest != 0) Enter(positions[nearest].symbol);
}

void PzSliderCode::Enter(const std::string& symbol) {
  currentCode += symbol;
  if (submitEvents.HasIndex(roundCounter)) submitEvents[roundCounter].InvokeEvents();
  // With three submit events the first two entries raise the counter to 1 and 2 and return, and
  // the third makes it 3 and is judged. With no events at all, each entry is judged at once.
  if (++roundCounter < submitEvents.Count()) return;
  Judge();
  roundCounter = 0;
}

void PzSliderCode::Judge() {
  if (currentCode == correctCode) {
    canClick = false;
    BlockInput(completeEventDuration);
    Win(&complete);
    return;
  }
  // The handle slides home the one way that pieces move, so that a shut close-up puts it there.
  const Vec3 start = handle->Position();
  // The home position is stored in the parent's space, so it is turned into a world position for
  // the move.
  MovePiece(handle, handle->Parent()->ToWorld(handleStartPos), restartEventDuration,
            core::Straight(handle, start));
  restart.InvokeEvents();
  // Input is blocked for the same time as the slide home, so the handle is not grabbed on its way.
  BlockInput(restartEventDuration);
  // Without this, the symbols of the next try would be added after those of the wrong one.
  currentCode.clear();
}

void PzSliderCode::PlayAnimation() {
  // An empty list would also make the remainder below divide by zero.
  if (animationDropEvents.empty()) return;
  const AnimationsSlots& played = animationDropEvents[animationCounter];
  played.animation.InvokeEvents();
  BlockInput(played.animationLength);
  // Each call plays the next entry and wraps round: three animations play as 0, 1, 2, 0.
  animationCounter = (animationCounter + 1) % animationDropEvents.Count();
}

// A handle held when the close-up shuts goes home, entering nothing.
void PzSliderCode::OnDisable() {
  KitPuzzle::OnDisable();
  // The flag is cleared as it is read, so a release that arrives afterwards finds nothing held and
  // enters no symbol.
  if (std::exchange(holding, false)) handle->SetLocalPosition(handleStartPos);
}

void PzSliderMg::CorrectRange::Describe(Type<CorrectRange>& type) {
  type.Fields(FIELD(max), FIELD(min));
}

void PzSliderMg::Neighbor::Describe(Type<Neighbor>& type) {
  type.Fields(FIELD(neighbor), FIELD(reverseDirection), FIELD(listIndex));
}

void PzSliderMg::Slider::Describe(Type<Slider>& type) {
  type.Fields(FIELD(isInt), FIELD(slider), FIELD(startValue), FIELD(neighbor), FIELD(maxPosition),
              FIELD(minPosition), FIELD(correctValue), FIELD(correctVal), FIELD(onCorrectEvent),
              FIELD(onWrongEvent), FIELD(currentIntValue), FIELD(minMaxDist), FIELD(previousValue),
              FIELD(maxVal));
}

float PzSliderMg::Slider::Value() const {
  // A track with no length, or one whose ends were not set, reads as 0 instead of dividing by
  // zero.
  if (minMaxDist <= 0) return 0;
  // A distance has no sign, so this holds only while the knob lies between the ends, where PlaceAt
  // keeps it.
  return Distance(Vec2(slider->LocalPosition()), Vec2(minPosition->LocalPosition())) / minMaxDist;
}

// The knob keeps its own depth.
void PzSliderMg::Slider::PlaceAt(float value) const {
  // Values beyond the track are clamped, so 1.3 lands on the max end. Callers can pass a sum
  // without checking it.
  const Vec3 at = Lerp(minPosition->LocalPosition(), maxPosition->LocalPosition(), Clamp01(value));
  slider->SetLocalPosition(WithZ(Vec2(at), slider->LocalPosition().z));
}

bool PzSliderMg::Slider::IsCorrect(float value) const {
  if (isInt) return correctVal == currentIntValue;
  return correctValue.min <= value && value <= correctValue.max;
}

void PzSliderMg::Describe(Type<PzSliderMg>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(isInt), FIELD(maxValue), FIELD(slider), FIELD(onSliderClick),
              FIELD(onValueChange), FIELD(onFinish), FIELD(isDragging), FIELD(canDrag),
              FIELD(selectedSliderId))
      .Operations(OPERATION(ResetSliders));
}

// What the designer's settings would set, done as the board loads.
void PzSliderMg::OnStart() {
  for (Slider& each : slider) {
    each.isInt = isInt;
    each.maxVal = maxValue;
    if (each.minPosition && each.maxPosition) {
      each.minMaxDist = Distance(Vec2(each.minPosition->LocalPosition()),
                                 Vec2(each.maxPosition->LocalPosition()));
    }
  }
  // The track lengths above must be known by now, because Value divides by them, and the loop
  // below reads the knobs as placed here.
  PlaceAtStartValues();
  for (Slider& each : slider) {
    each.previousValue = each.Value();
    for (Neighbor& link : each.neighbor) {
      // A neighbour that is not among this board's sliders keeps -1, which the later loops skip.
      link.listIndex = -1;
      for (int index = 0; index < slider.Count(); ++index) {
        if (slider[index].slider == link.neighbor) {
          link.listIndex = index;
          break;
        }
      }
    }
  }
}

void PzSliderMg::PlaceAtStartValues() {
  for (Slider& each : slider) {
    if (!each.slider || !each.minPosition || !each.maxPosition) continue;
    // A maxValue of 5 means stops 0 to 4, so a start value of 0.5 gives stop 2.
    each.currentIntValue = RoundToInt(each.startValue * static_cast<float>(maxValue - 1));
    each.PlaceAt(each.startValue);
  }
}

void PzSliderMg::ResetSliders() {
  PlaceAtStartValues();
  Judge();
}

void PzSliderMg::TakeStartValues(int index) {
  // StartValue is the base of the current drag and is taken again during it, while startValue is
  // the set-up position that a reset returns to.
  slider[index].StartValue = slider[index].Value();
  for (const Neighbor& link : slider[index].neighbor) {
    if (slider.HasIndex(link.listIndex)) {
      slider[link.listIndex].StartValue = slider[link.listIndex].Value();
    }
  }
}

void PzSliderMg::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canDrag || isDragging || !hit) return;
  selectedSliderId = core::IndexOfHit(slider, hit, [](const Slider& each) { return each.slider; });
  if (selectedSliderId < 0) return;
  onSliderClick.InvokeEvents();
  isDragging = true;
  // The base is taken before the knob moves, so the first Holding measures its change from where
  // everything stood at the press.
  TakeStartValues(selectedSliderId);
}

// In the track's own space, the knobs' parent, which the close-up may scale.
void PzSliderMg::Holding(Vec3 position) {
  if (!isDragging || !canDrag || !slider.HasIndex(selectedSliderId)) return;
  Slider& dragged = slider[selectedSliderId];
  const Vec3 p = dragged.slider->Parent()->ToLocal(core::FingerAt(position));
  const Vec2 origin = Vec2(dragged.minPosition->LocalPosition());
  const Vec2 along =
      Normalized(Vec2(dragged.maxPosition->LocalPosition() - dragged.minPosition->LocalPosition()));
  // Only the finger's movement along the track counts. With the min end at the origin and the
  // track along x, a finger at (3, 2) gives a reach of 3.
  const float reach = Dot(Vec2(p) - origin, along);
  if (reach < 0) {
    // The knob is already at the low end, so the neighbours have nothing more to follow.
    if (dragged.Value() <= 0) return;
    dragged.currentIntValue = 0;
    dragged.PlaceAt(0);
    MoveNeighbours(selectedSliderId);
    // The low end becomes the new base, so dragging back up moves the neighbours on from where
    // they stand now.
    TakeStartValues(selectedSliderId);
    return;
  }
  const float t = dragged.minMaxDist > 0 ? reach / dragged.minMaxDist : 0;
  // With only one stop, maxValue - 1 would be a zero divisor, so such a slider moves freely
  // instead.
  if (isInt && maxValue > 1) {
    // With stops 0 to 4, a finger at 0.6 of the track gives 2.4, which rounds to stop 2 and places
    // the knob at 0.5. A finger past the max end stays on stop 4.
    numInt = RoundToInt(Lerp(0.0f, static_cast<float>(maxValue - 1), Clamp01(t)));
    if (numInt != dragged.currentIntValue) onValueChange.InvokeEvents();
    dragged.currentIntValue = numInt;
    dragged.PlaceAt(static_cast<float>(numInt) / static_cast<float>(maxValue - 1));
  } else {
    const Vec3 before = dragged.slider->LocalPosition();
    dragged.PlaceAt(t);
    // The position is compared after clamping, so a finger that moves on beyond the end raises no
    // further change events.
    if (dragged.slider->LocalPosition() != before) onValueChange.InvokeEvents();
  }
  MoveNeighbours(selectedSliderId);
  if (dragged.Value() == 1) TakeStartValues(selectedSliderId);
}

void PzSliderMg::MoveNeighbours(int index) {
  const float delta = slider[index].Value() - slider[index].StartValue;
  bool atAnEnd = false;
  for (const Neighbor& link : slider[index].neighbor) {
    if (!slider.HasIndex(link.listIndex)) continue;
    Slider& moved = slider[link.listIndex];
    // Counted from the base and not from the last frame, so repeated calls do not add up. If the
    // dragged knob goes from 0.2 to 0.5, a neighbour that began at 0.6 goes to 0.9, or to 0.3 when
    // reversed.
    moved.PlaceAt(moved.StartValue + (link.reverseDirection ? -delta : delta));
    atAnEnd = atAnEnd || moved.Value() == 0 || moved.Value() == 1;
  }
  // A neighbour stopped by its end has moved less than the dragged knob, and a new base lets it
  // come away as soon as the drag turns back. From 0.9, a change of 0.3 stops it at 1; with that
  // as base, going back by 0.1 puts it at 0.9 again.
  if (atAnEnd) TakeStartValues(index);
}

void PzSliderMg::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!isDragging) return;
  InputManager::instance->DisableInputs();
  Judge();
  if (!IsOver()) isDragging = false;
}

void PzSliderMg::Judge() {
  for (Slider& each : slider) {
    const bool now = each.IsCorrect(each.Value());
    const bool before = judgedOnce && each.IsCorrect(each.previousValue);
    if (now && !before) each.onCorrectEvent.InvokeEvents();
    if (before && !now) each.onWrongEvent.InvokeEvents();
    each.previousValue = each.Value();
  }
  judgedOnce = true;
  // Released turns input off before judging, so it comes back on here whether or not the board is
  // solved.
  InputManager::instance->EnableInputs();
  if (!slider.All([](const Slider& each) { return each.IsCorrect(each.Value()); })) return;
  canDrag = false;
  Win(&onFinish);
}

// A slider held when the close-up shuts is judged where it was let go.
void PzSliderMg::OnDisable() {
  KitPuzzle::OnDisable();
  // A win on release leaves isDragging set, so the IsOver check is what keeps a finished board
  // from being judged again.
  if (!isDragging || IsOver()) return;
  Judge();
  isDragging = false;
}

}  // namespace game::kit
