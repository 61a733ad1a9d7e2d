/*
 * Passes touches on to the wheel that was pressed and lets a style decide which moment clicks,
 * when the exit is blocked and whether the keypad listens to its wheels. The wheel under the press
 * stays held until the release, wherever the finger goes. The plain keypad wins from CheckFinish
 * when its wheels show the code; the confirm variant also calls it from a button, and ignores
 * wheels and buttons until it is activated.
 */
#include "game/level_puzzles/keypads/scroll_keypad.h"

#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/keypads/keypad_hint.h"

namespace game::keypads {
namespace {

using Click = ScrollStyle::Click;
using ExitBlock = ScrollStyle::ExitBlock;

constexpr std::string_view kResetButton = "G.5.ZZ2-Keypad-Button-Reset";
constexpr std::string_view kConfirmButton = "G.5.ZZ2-Keypad-Button-OK";

}  // namespace

void ScrollKeypad::Describe(Type<ScrollKeypad>& type) {
  type.Base<WheelLock>()
      .Operations(OPERATION(DestroyMe))
      .Expects([](const ScrollKeypad& self, Expectations& expect) {
        shell::Plays(expect, {self.style.clickSound, self.style.allFinishedSound});
      });
}

void ScrollKeypad::SetStyle(const ScrollStyle& value) {
  style = value;
  traits.winSound = style.winSound;
  traits.skipSound = style.skipSound;
  traits.closeSound = style.closeSound;
}

void ScrollKeypad::OnCreate() {
  // Reads the style, so SetStyle must have run before this. With other wiring the keypad does not
  // subscribe to its wheels.
  if (style.wiring != ScrollStyle::Wiring::Self) return;
  for (const auto& wheel : numbers) {
    wheel.As<ScrollWheel>()->checkFinishEvent.Add(this, [this] { CheckFinish(); });
  }
}

void ScrollKeypad::Pressed(Vec3 position, const Hit& hitObject) {
  if (finished) return;
  tempKeypadNumber = WheelAt(hitObject).As<ScrollWheel>();
  if (!tempKeypadNumber) return;
  if (style.exitBlock == ExitBlock::Press) BlockExit();
  // A style names one moment, so at most one of the two calls sounds. A press that the wheel turns
  // down can still click as Press.
  if (tempKeypadNumber->Pressed(position)) ClickAt(Click::AcceptedPress);
  ClickAt(Click::Press);
}

void ScrollKeypad::Holding(Vec3 position) {
  if (finished || !tempKeypadNumber) return;
  if (style.exitBlock == ExitBlock::Hold) BlockExit();
  tempKeypadNumber->Holding(position);
}

// One wheel can complete the code while another is held, so even a finished keypad frees the exit.
void ScrollKeypad::Released(Vec3, bool isClick, const Hit&) {
  FreeExitSoon();
  if (!finished) ReleaseWheel(isClick);
}

void ScrollKeypad::ReleaseWheel(bool isClick) {
  // Let go before the wheel is told, so nothing is held any more if its release completes the
  // code.
  if (const auto wheel = std::exchange(tempKeypadNumber, nullptr)) {
    wheel->Released(isClick);
    ClickAt(Click::HeldRelease);
  }
  ClickAt(Click::EveryRelease);
}

void ScrollKeypad::ClickAt(Click moment) const {
  if (moment == style.click) PlaySound(style.clickSound);
}

void ConfirmKeypad::Describe(Type<ConfirmKeypad>& type) {
  type.Base<ScrollKeypad>()
      .Fields(FIELD(mgActive))
      .Operations(OPERATION(ActivateMG), OPERATION(ResetFields))
      .Expects([](const ConfirmKeypad&, Expectations& expect) {
        shell::Plays(expect, SoundItem::G5WrongCode);
        // Each button's first child is its pressed look.
        expect.Children(expect.Below(kResetButton), 1);
        expect.Children(expect.Below(kConfirmButton), 1);
      });
}

void ConfirmKeypad::Pressed(Vec3 position, const Hit& hitObject) {
  if (finished || !mgActive) return;
  if (HitNameHas(hitObject, kResetButton) || HitNameHas(hitObject, kConfirmButton)) {
    // Stored so that the release can hide it even if the finger has slid off the button.
    ok_close_button_animation = hitObject.GetNode()->Child(0);
    ok_close_button_animation->SetActive(true);
  } else {
    ScrollKeypad::Pressed(position, hitObject);
  }
}

void ConfirmKeypad::Released(Vec3, bool isClick, const Hit& releasedObject) {
  FreeExitSoon();
  if (finished || !mgActive) return;
  if (ok_close_button_animation) ok_close_button_animation->SetActive(false);
  // Acts only if the touch was a click and ended on the button; a drag just ends the pressed look.
  if (isClick && HitNameHas(releasedObject, kResetButton)) {
    ResetFields();
  } else if (isClick && HitNameHas(releasedObject, kConfirmButton)) {
    CheckFinish();
  }
  ReleaseWheel(isClick);
}

void ConfirmKeypad::CheckFinish() {
  const bool right = ShowsCode();
  Log("<color=green> Finished </color> : {}", BoolText(right));
  if (right) return Win();
  // A wrong code leaves the wheels where they are.
  PlaySound(SoundItem::G5WrongCode);
}

void ConfirmKeypad::ResetFields() {
  ReopenSlots(OwnMinigame());
  for (const auto& wheel : numbers) wheel.As<ScrollWheel>()->Reset();
}

}  // namespace game::keypads
