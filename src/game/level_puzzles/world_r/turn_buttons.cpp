/*
 * Each tap advances a button's side number and, once all the buttons are right, finishes the
 * puzzle after a short wait. The side number is the state and the node's angle only follows it:
 * Rotate changes the number at once and lets a tween catch up, so the win test need not wait for
 * the picture.
 */
#include "game/level_puzzles/world_r/turn_buttons.h"

namespace game::world_r {
namespace {

constexpr float kQuarterDegrees = -90;  // clockwise
constexpr float kTurnSeconds = 0.1f;

}  // namespace

void R_1_ZZ_Button::Describe(Type<R_1_ZZ_Button>& type) {
  type.Fields(FIELD(correctPlace), FIELD(currentPlace))
      .Operations(OPERATION(Rotate), OPERATION(Correct));
}

void R_1_ZZ_Button::OnCreate() {
  restAngle = node->LocalAngle();
  startPlace = currentPlace;
}

// Angles count from the side the button started on, whatever its number: starting on 3, side 0
// gives (0 - 3 + 4) % 4 = 1, a single quarter turn from rest. Adding kSides keeps the remainder
// from going negative.
float R_1_ZZ_Button::AngleOf(int place) const {
  return restAngle + kQuarterDegrees * static_cast<float>((place - startPlace + kSides) % kSides);
}

// The button turns from wherever the last turn left it to the angle of its new side, so that quick
// taps never leave it between two sides.
void R_1_ZZ_Button::Rotate() {
  currentPlace = (currentPlace + 1) % kSides;
  turning.Kill();
  const float from = node->LocalAngle();
  turning = TweenLocalAngle(node, from + DeltaAngle(from, AngleOf(currentPlace)), kTurnSeconds);
  PlaySound(SoundItem::R1RotatingButtons);
}

void R_1_ZZ_Button::OnDisable() {
  // A turn cut short would leave the button askew, so it is put straight on the side already
  // recorded.
  turning.Kill();
  node->SetLocalAngle(AngleOf(currentPlace));
}

R_1_ZZ_Controller::R_1_ZZ_Controller() : LevelPuzzle({.id = "Cell_R1_4_buttons"}) {}

void R_1_ZZ_Controller::Describe(Type<R_1_ZZ_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(buttons), FIELD(currentButton), FIELD(canClick))
      .Operations(OPERATION(GameCompleted), OPERATION(EnableExitFromZZ))
      .Expects([](const R_1_ZZ_Controller&, Expectations& expect) {
        shell::Plays(expect, SoundItem::R1RotatingButtons);
      });
}

void R_1_ZZ_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  const int index = core::IndexOfHit(buttons, hit);
  currentButton = index < 0 ? nullptr : buttons[index];
  if (currentButton) {
    BlockExit();
    currentButton->Rotate();
    if (GameCompleted()) {
      canClick = false;
      After(kCloseSeconds, &R_1_ZZ_Controller::Completed);
    }
  }
  FreeExitSoon();
}

bool R_1_ZZ_Controller::GameCompleted() const {
  return buttons.All([](const Ref<R_1_ZZ_Button>& button) { return button && button->Correct(); });
}

}  // namespace game::world_r
