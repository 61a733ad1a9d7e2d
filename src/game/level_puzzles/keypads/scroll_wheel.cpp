/*
 * Turns presses, drags and releases into the rolling of a ring of digits. Pressed notes where the
 * finger and the wheel start, Holding rolls the wheel from there, and Released either plays a tap
 * or settles on a digit. Drags and slides both go through RollTo, which wraps the value into the
 * ring and places the digits. A drag leaves currentIndex alone, and a slide updates it. Each
 * finished slide ends in CheckFinish, which tells the hint and, for most wirings, the keypad.
 */
#include "game/level_puzzles/keypads/scroll_wheel.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/level_puzzles/keypads/keypad_hint.h"

namespace game::keypads {
namespace {

using Enabling = ScrollStyle::Enabling;
using Layout = ScrollStyle::Layout;

constexpr float kDragThreshold = 0.1f;  // world units
constexpr float kFlickStep = 0.1f;      // world units in the last frame of a drag
constexpr float kSlideSeconds = 0.08f;
constexpr int kBackOrder = 24;
constexpr int kRaisedBackOrder = 150;
constexpr std::string_view kSettling = "ScrollToClosestNumber";

}  // namespace

void ScrollWheel::Describe(Type<ScrollWheel>& type) {
  type.Base<CodeWheel>()
      .Fields(FIELD(checkFinishEvent), FIELD(startPos), FIELD_AS("topPos", startPos), FIELD(endPos),
              FIELD(hidePos), FIELD(bottom2Pos), FIELD_AS("bottomPos2", bottom2Pos),
              FIELD(bottomPos), FIELD(safeKeypad), FIELD(E_2_Level), FIELD(E_4_Level),
              FIELD(scrollSpeedFactor))
      .Operations(OPERATION(SetNumbersPosition), OPERATION(SetRenderOrder), OPERATION(CheckFinish),
                  OPERATION(AllFinished), OPERATION(Reset));
}

void ScrollWheel::OnEnable() {
  StopTaps();
  const auto rest = static_cast<float>(currentIndex);
  // A value off its index is left from a drag or slide that did not end. A drag from 3 to 3.6 goes
  // back to 3, while a slide from 3 to 4 cut at 3.6 lands on 4, as slides move the index along.
  const bool wasCutShort = currentScrollValue != rest;
  if (wasCutShort) RollTo(rest, false);

  if (style.enabling == Enabling::ParkOthers) PutAll(hidePos);
  // The flag is spent only under this style, because && tests the style first. Later enablings
  // skip the gathering.
  if (style.enabling == Enabling::GatherOnceAndReport && std::exchange(setUpOnStart, false)) {
    PutAll(startPos);
    for (const auto& digit : numbers) digit->SetActive(true);
  }
  ShowCurrentDigit();
  if (style.enabling == Enabling::Report || style.enabling == Enabling::GatherOnceAndReport) {
    CheckFinish();
  }
}

void ScrollWheel::ShowCurrentDigit() {
  if (style.layout == Layout::Box || style.layout == Layout::FlaggedBox) return SetRenderOrder();
  Put(currentIndex, endPos);
}

void ScrollWheel::SetRenderOrder() {
  // With E_4_Level set and E_2_Level clear, the digits get order 150 and the current one 151;
  // otherwise 24 and 25.
  const bool raised = style.layout == Layout::FlaggedBox && E_4_Level && !E_2_Level;
  const int back = raised ? kRaisedBackOrder : kBackOrder;
  for (const auto& digit : numbers) digit->Get<Sprite>()->order = back;
  numbers[currentIndex]->Get<Sprite>()->order = back + 1;
  Put(currentIndex, endPos);
}

bool ScrollWheel::Pressed(Vec3 position) {
  if (IsHeldByHint()) return false;
  // Only settling stops here. Taps play on until the finger passes the drag threshold, so a quick
  // second tap can still queue.
  Stop(kSettling);
  clickIsActive = false;
  clickEnabled = true;
  startingHoldPosition = position;
  startScrollValue = currentScrollValue;
  yDiff = deltaDiff = 0;
  return true;
}

void ScrollWheel::Holding(Vec3 position) {
  if (clickIsActive || (IsHeldByHint() && !style.hintHoldsPressOnly)) return;
  const float previuosDiff = std::exchange(yDiff, DragDistance(position));
  if (clickEnabled) {
    if (std::abs(yDiff) <= kDragThreshold) return;
    // This holds for the rest of the press: a finger that comes back within 0.1 goes on dragging
    // and cannot end as a tap. The taps stop so that they do not roll the wheel against the
    // finger.
    clickEnabled = false;
    StopTaps();
  }
  deltaDiff = yDiff - previuosDiff;
  // Reckoned from the press and not from the last frame, so errors do not add up. One world unit
  // from digit 3 at factor 0.8 gives 2.2.
  RollTo(startScrollValue - yDiff * scrollSpeedFactor, false);
}

void ScrollWheel::Released(bool isClick) {
  if (IsHeldByHint() && !style.hintHoldsPressOnly) return RepeatHint();
  if (isClick && clickEnabled) return Tap();
  Start(kSettling, ScrollToClosestNumber());
}

float ScrollWheel::DragDistance(Vec3 position) const {
  const Camera& camera = *Camera::Main();
  const auto offset = camera.ScreenToWorld(position) - camera.ScreenToWorld(startingHoldPosition);
  return style.sideways ? offset.x : offset.y;
}

bool ScrollWheel::IsHeldByHint() const { return IsRight() && PlayingHint(); }

// A wheel that started on its digit may never have said so, and the hand would stay on it for good.
void ScrollWheel::RepeatHint() const {
  const Ref<level::MinigameObject> hint = PlayingHint();
  if (hint->keypadSlots.HasIndex(ID) && !hint->keypadSlots[ID].done) return ReportToHint();
  hint->RepeatKeypadHint();
}

// Three quick taps start one routine and leave counter at 2, so the wheel advances three digits in
// turn.
void ScrollWheel::Tap() {
  clickIsActive = true;
  if (tempCor.IsRunning()) {
    ++counter;
  } else {
    tempCor = Start(AnimateClick());
  }
}

void ScrollWheel::StopTaps() {
  tempCor.Stop();
  counter = 0;
}

Routine ScrollWheel::AnimateClick() {
  while (true) {
    co_await Slide(std::trunc(currentScrollValue) + 1);
    if (counter == 0 || allFinished) break;
    --counter;
  }
}

Routine ScrollWheel::ScrollToClosestNumber() {
  Log("Keypad: ScrollToClossestNumber deltaDiff: {}", deltaDiff);
  co_await Slide(SettlingPlace());
}

// A flick counts only in the direction in which the wheel already leans.
float ScrollWheel::SettlingPlace() const {
  const float nearest = Round(currentScrollValue);
  const bool leansOn = currentScrollValue > nearest;
  // An offset that falls raises the value, hence the signs. At 3.3 a last step of -0.15 carries on
  // to 4; at 2.7 a step of 0.15 carries back to 2.
  const bool flicked = leansOn ? deltaDiff < -kFlickStep : deltaDiff >= kFlickStep;
  if (!flicked) return nearest;
  const float carry = leansOn ? 1.0f : -1.0f;
  Log("Keypad: ScrollToClossestNumber {:+}", carry);
  return nearest + carry;
}

Routine ScrollWheel::Slide(float target) {
  const float start = currentScrollValue;
  for (float elapsed = 0; elapsed < kSlideSeconds;) {
    elapsed += DeltaTime();
    co_await NextFrame();
    RollTo(Lerp(start, target, elapsed / kSlideSeconds), true);
  }
  CheckFinish();
}

void ScrollWheel::RollTo(float value, bool changeIndex) {
  const auto turn = static_cast<float>(numbers.Count());
  // Keeps the value from -0.5 up to the count less 0.5. With ten digits 9.7 becomes -0.3, so digit
  // 0 enters the window from the same side as any other. The ring must not be empty.
  currentScrollValue = value - turn * std::floor((value + 0.5f) / turn);
  SetNumbersPosition(currentScrollValue, changeIndex);
}

void ScrollWheel::SetNumbersPosition(float value, bool changeIndex) {
  const int nearest = RoundToInt(value);
  if (changeIndex) currentIndex = Modulo(nearest, numbers.Count());

  const Vec3 window = endPos->LocalPosition();
  const float pitch = window.y - startPos->LocalPosition().y;
  PutAll(ParkingPlace());
  // The nearest digit comes last because in a ring of two both neighbours are the same digit, and
  // in a ring of one all three are; the last placing wins. At value 3, digit 4 lies exactly at the
  // height of startPos.
  for (const int digit : {nearest - 1, nearest + 1, nearest}) {
    const float y = window.y + (value - static_cast<float>(digit)) * pitch;
    numbers[Modulo(digit, numbers.Count())]->SetLocalPosition({window.x, y, 0});
  }
}

const Ref<Node>& ScrollWheel::ParkingPlace() const {
  const bool atHidePos =
      style.layout == Layout::Standard || (style.layout == Layout::Switched && !safeKeypad);
  return atHidePos ? hidePos : bottom2Pos;
}

void ScrollWheel::CheckFinish() {
  ReportToHint();
  if (style.wiring != ScrollStyle::Wiring::ConfirmButton) checkFinishEvent();
}

void ScrollWheel::AllFinished() {
  allFinished = true;
  PlaySound(style.allFinishedSound);
}

void ScrollWheel::Reset() {
  StopTaps();
  Stop(kSettling);
  currentIndex = 0;
  currentScrollValue = startScrollValue = yDiff = deltaDiff = 0;
  clickIsActive = false;
  clickEnabled = true;
  PutAll(ParkingPlace());
  Put(currentIndex, endPos);
  ReportToHint();
  PlaySound(style.clickSound);
}

}  // namespace game::keypads
