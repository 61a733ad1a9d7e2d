/*
 * Steps a digit wheel up or down at a tap and compares all the wheels with the combination after
 * the step. Pressed finds the wheel and the direction, Turn changes its value, and Check redraws
 * it and either completes the lock or leaves it open to taps. The values in numberButton are the
 * state that counts; pictures are drawn from them and not read back.
 */
#include "game/puzzles/code/numbers_display.h"

#include "engine/graphics/sprite.h"
#include "game/puzzles/code/value_wheel.h"

namespace game::kit {

void PzNumbersDisplay::InputButtons::Describe(Type<InputButtons>& type) {
  type.Fields(FIELD(increaseButton), FIELD(decreaseButton), FIELD(numberSpriteObject),
              FIELD(value));
}

void PzNumbersDisplay::Describe(Type<PzNumbersDisplay>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(useCustomNumbersGraphics), FIELD(numbersGraphics), FIELD(customNumbersGraphics),
      FIELD(numberButton), FIELD(correctCombination), FIELD(completedEvents), FIELD(onClick),
      FIELD(numbersMiniPanel), FIELD(useCustomNumbersGraphicsMini), FIELD(numbersGraphicsMiniPanel),
      FIELD(customNumbersGraphicsMiniPanel), FIELD(maxNumber), FIELD(canClick));
}

void PzNumbersDisplay::OnCreate() {
  KitPuzzle::OnCreate();
  // The number of pictures in the shared row replaces the stored maxNumber. Without that row, as
  // when the wheels use custom ones, the stored number stands.
  if (numbersGraphics) maxNumber = numbersGraphics->ChildCount();
}

void PzNumbersDisplay::OnStart() {
  // Check rather than Show, so a lock whose wheels already spell the combination completes without
  // a tap.
  for (int wheel = 0; wheel < numberButton.Count(); ++wheel) Check(wheel);
}

void PzNumbersDisplay::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || IsOver() || !hit) return;
  const Ref<Node> tapped = hit.GetNode();
  for (int wheel = 0; wheel < numberButton.Count(); ++wheel) {
    const InputButtons& buttons = numberButton[wheel];
    // The first wheel that owns the tapped node takes the tap. A node set as both of its buttons
    // counts as the one that increases.
    if (buttons.increaseButton == tapped || buttons.decreaseButton == tapped) {
      onClick.InvokeEvents();
      return Turn(wheel, buttons.increaseButton == tapped ? 1 : -1);
    }
  }
}

void PzNumbersDisplay::Turn(int wheel, int step) {
  // This wheel lives for one step; the lasting value is the one copied back below. The count is
  // one more than the highest digit, so ten pictures stand for 0 to 9.
  ValueWheel turned{.value = numberButton[wheel].value, .count = maxNumber};
  turned.Turn(step);
  numberButton[wheel].value = turned.value;
  Check(wheel);
}

void PzNumbersDisplay::Check(int wheel) {
  Show(wheel);
  List<int> values;
  for (const InputButtons& buttons : numberButton) values.Add(buttons.value);
  // Wheels are compared in list order: values 4, 0, 2 match a combination of 4, 0, 2 but not 2, 0,
  // 4.
  if (values == correctCombination) return Complete();
  canClick = true;
}

namespace {

// Gives `shown` the picture of child `value` of `source`.
void ShowPicture(const Ref<Node>& shown, const Ref<Node>& source, int value) {
  const Ref<Sprite> sprite = shown ? shown->Get<Sprite>() : nullptr;
  // A value without a child gives no picture, and the wheel then keeps the one it had.
  const Ref<Node> digit =
      source && value >= 0 && value < source->ChildCount() ? source->Child(value) : nullptr;
  const Ref<Sprite> picture = digit ? digit->Get<Sprite>() : nullptr;
  if (sprite && picture) sprite->image = picture->image;
}

// Custom rows go by wheel, one for each. A wheel beyond the end of the list gets no source rather
// than the shared row.
Ref<Node> Source(bool custom, const List<Ref<Node>>& customs, int wheel, const Ref<Node>& shared) {
  if (!custom) return shared;
  return customs.HasIndex(wheel) ? customs[wheel] : nullptr;
}

}  // namespace

void PzNumbersDisplay::Show(int wheel) const {
  const int value = numberButton[wheel].value;
  ShowPicture(numberButton[wheel].numberSpriteObject,
              Source(useCustomNumbersGraphics, customNumbersGraphics, wheel, numbersGraphics),
              value);
  // The small panel may have fewer children than there are wheels; those left over have no mirror.
  if (!numbersMiniPanel || wheel >= numbersMiniPanel->ChildCount()) return;
  ShowPicture(numbersMiniPanel->Child(wheel),
              Source(useCustomNumbersGraphicsMini, customNumbersGraphicsMiniPanel, wheel,
                     numbersGraphicsMiniPanel),
              value);
}

void PzNumbersDisplay::Complete() {
  // The colliders are switched off before the win is announced, so the buttons take no further
  // hits while the closing events play.
  for (const InputButtons& buttons : numberButton) {
    for (const Ref<Node>& button : {buttons.increaseButton, buttons.decreaseButton}) {
      const Ref<Collider> collider = button ? button->Get<Collider>() : nullptr;
      if (collider) collider->SetEnabled(false);
    }
  }
  Win(&completedEvents);
}

}  // namespace game::kit
