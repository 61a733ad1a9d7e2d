/*
 * Advances a wheel by one symbol for each tap and checks the keypad at once, without waiting for a
 * picture to move. A press picks the wheel, and a release that counts as a click advances it,
 * checks the code and plays the keypad's own sound. SlidingWheel lets its pictures trail behind
 * the index through a queue of slides. The goods wheels switch pictures directly, publish their
 * index and raise a reaction for the room.
 */
#include "game/level_puzzles/keypads/tap_keypads.h"

#include "game/level/reactions/reaction_controller.h"

namespace game::keypads {

void TapWheel::Describe(Type<TapWheel>& type) {
  type.Base<CodeWheel>()
      .Operations(OPERATION(Click))
      .Expects([](const TapWheel&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void TapWheel::Click() {
  // currentIndex is already the new one when OnAdvanced runs, and the old one is its argument.
  // SetUpField relies on the first, MoveNumbers on the second.
  OnAdvanced(std::exchange(currentIndex, Following(currentIndex)));
  PlaySound(SoundItem::C2LockButton);
  ReportToHint();
}

void TapKeypad::Describe(Type<TapKeypad>& type) {
  type.Base<WheelLock>().Expects(
      [](const TapKeypad& self, Expectations& expect) { shell::Plays(expect, self.tapSound); });
}

void TapKeypad::Pressed(Vec3, const Hit& hitObject) {
  if (finished) return;
  tempKeypadNumber = WheelAt(hitObject).As<TapWheel>();
  if (tempKeypadNumber) BlockExit();
}

void TapKeypad::Released(Vec3, bool isClick, const Hit&) {
  // Comes before the tests, so that a release that is no click, or that comes after the finish,
  // frees the exit too.
  FreeExitSoon();
  const auto wheel = std::exchange(tempKeypadNumber, nullptr);
  if (finished || !wheel || !isClick) return;
  wheel->Click();
  CheckFinish();
  PlaySound(tapSound);
}

void SlidingWheel::Describe(Type<SlidingWheel>& type) {
  type.Base<TapWheel>().Fields(FIELD(startPos), FIELD(endPos), FIELD(hidePos), FIELD(time));
}

void SlidingWheel::OnEnable() {
  tempCor.Stop();
  // Slides still in the queue can be dropped without losing a tap, since Click moved the index
  // beforehand. The digits may have stopped midway, so all are hidden before the current one is
  // placed.
  const bool wasCutShort = std::exchange(counter, 0) > 0;
  if (wasCutShort) PutAll(hidePos);
  Put(currentIndex, endPos);
  ReportToHint();
}

void SlidingWheel::OnAdvanced(int previousIndex) {
  ++counter;
  // Two quick taps at 3 set the index to 5 and counter to 2; the one routine then plays 3 to 4 and
  // 4 to 5.
  if (!tempCor.IsRunning()) tempCor = Start(MoveNumbers(previousIndex));
}

Routine SlidingWheel::MoveNumbers(int shown) {
  for (; counter > 0; --counter) {
    const int next = Following(shown);
    for (float elapsed = 0; elapsed < time; elapsed += DeltaTime()) {
      PutBetween(shown, endPos, hidePos, elapsed / time);
      PutBetween(next, startPos, endPos, elapsed / time);
      co_await NextFrame();
    }
    // The loop above ends without drawing a share of 1, so the exact end places are set here. With
    // a time of 0 it does not run at all, and the digits jump.
    Put(shown, hidePos);
    Put(next, endPos);
    shown = next;
  }
}

void SlidingWheel::PutBetween(int index, const Ref<Node>& from, const Ref<Node>& to, float share) {
  Node& digit = *numbers[index];
  digit.SetLocalPosition(Lerp(PlaceFor(digit, *from), PlaceFor(digit, *to), share));
}

Cell_D_2_Keypad_TV::Cell_D_2_Keypad_TV() {
  wheelType = &TypeOf<Cell_D_2_Keypad_Number_TV>();
  traits.winSound = traits.skipSound = SoundItem::D2TVCorrect;
}

Cell_D_5_Keypad_Watch::Cell_D_5_Keypad_Watch() {
  wheelType = &TypeOf<Cell_D_5_Keypad_Number_Watch>();
  traits.winSound = traits.skipSound = SoundItem::None;
  tapSound = SoundItem::D5Zegarek;
}

void Cell_D_2_Coffe_Keypad_Number::Describe(Type<Cell_D_2_Coffe_Keypad_Number>& type) {
  type.Base<TapWheel>()
      .Fields(FIELD(coffe), FIELD(bananas), FIELD(chocolate))
      .Operations(OPERATION(SetUpField), OPERATION(ContentPlaced));
}

void Cell_D_2_Coffe_Keypad_Number::SetUpField() {
  for (const auto& picture : numbers) picture->SetActive(picture == numbers[currentIndex]);
  // A wheel with none of the three flags only shows its picture: it publishes nothing and raises
  // no reaction. Otherwise the index is stored before the reaction, so that a listener reads the
  // new choice.
  PerWorld<int>* published = PublishedIndex();
  if (!published) return;
  *published = currentIndex;
  level::ReactionController::instance->hint(Cell_D_2_Coffe_Keypad::kChoiceReaction,
                                            level::CompletionType::Normal);
}

PerWorld<int>* Cell_D_2_Coffe_Keypad_Number::PublishedIndex() const {
  // If several flags are set, coffe wins over bananas, and bananas over chocolate.
  if (coffe) return &Cell_D_2_Coffe_Keypad::finalIndexCoffe;
  if (bananas) return &Cell_D_2_Coffe_Keypad::finalIndexBananas;
  return chocolate ? &Cell_D_2_Coffe_Keypad::finalIndexChocolate : nullptr;
}

void Cell_D_2_Coffe_Keypad_Number::ContentPlaced() {
  // Set directly and not through Click, so there is no sound and no report to the hint.
  currentIndex = 1;
  SetUpField();
}

Cell_D_2_Coffe_Keypad::Cell_D_2_Coffe_Keypad() {
  wheelType = &TypeOf<Cell_D_2_Coffe_Keypad_Number>();
  tapSound = SoundItem::C2LockButton;
}

void Cell_D_2_Coffe_Keypad::Describe(Type<Cell_D_2_Coffe_Keypad>& type) {
  type.Base<TapKeypad>()
      .Fields(FIELD(canStartMG))
      .Operations(OPERATION(StartMiniGame))
      .Expects([](const Cell_D_2_Coffe_Keypad&, Expectations& expect) {
        expect.Offers(level::kReactionIds, kChoiceReaction);
      });
}

void Cell_D_2_Coffe_Keypad::Pressed(Vec3 position, const Hit& hitObject) {
  if (canStartMG) TapKeypad::Pressed(position, hitObject);
}

void Cell_D_2_Coffe_Keypad::Released(Vec3 position, bool isClick, const Hit& releasedObject) {
  if (finished || !canStartMG) return;
  if (!tempKeypadNumber || !isClick) Log("The held selector is missing");
  TapKeypad::Released(position, isClick, releasedObject);
}

}  // namespace game::keypads
