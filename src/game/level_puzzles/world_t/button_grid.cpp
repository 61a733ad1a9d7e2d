/*
 * Runs a board of arrow buttons from a press to a win or a restart. A press that counts goes to
 * AddCompleted, which marks the button done, offers what lies along its arrow, then wins or, with
 * nothing on offer, schedules Restart. Progress is kept on the buttons themselves, with firstMove
 * on the board to let the opening press through. The pictures come from the shared utility
 * instance, which must exist before SetUp makes the buttons take their settings.
 */
#include "game/level_puzzles/world_t/button_grid.h"

namespace game::world_t {

void SpriteSettings::Describe(Type<SpriteSettings>& type) {
  type.Fields(FIELD(direction), FIELD(whiteButton), FIELD(pinkButton), FIELD(redButton));
}

void Cell_T_2_Utility::Describe(Type<Cell_T_2_Utility>& type) { type.Fields(FIELD(settingsList)); }

void Cell_T_2_Utility::OnCreate() {
  instance = this;
  // The first entry for a direction wins, since try_emplace leaves an existing key alone: a second
  // entry for Up is ignored.
  for (const SpriteSettings& each : settingsList)
    buttonDictionary.try_emplace(each.direction, each);
}

const SpriteSettings* Cell_T_2_Utility::GetSettings(ButtonDirection direction) const {
  const auto found = buttonDictionary.find(direction);
  return found == buttonDictionary.end() ? nullptr : &found->second;
}

Vec2 Cell_T_2_Utility::DirectionToVector(ButtonDirection direction) {
  switch (direction) {
    case ButtonDirection::Up:
      return {0, 1};
    case ButtonDirection::Down:
      return {0, -1};
    case ButtonDirection::Right:
      return {1, 0};
    case ButtonDirection::Left:
      return {-1, 0};
    case ButtonDirection::UpRight:
      return {1, 1};
    case ButtonDirection::UpLeft:
      return {-1, 1};
    case ButtonDirection::DownRight:
      return {1, -1};
    case ButtonDirection::DownLeft:
      return {-1, -1};
  }
  return {0, 0};
}

void Cell_T_2_Button::Describe(Type<Cell_T_2_Button>& type) {
  type.Fields(FIELD(direction), FIELD(isHighlighted), FIELD(isCompleted), FIELD(spriteRenderer))
      .Operations(OPERATION(Reset_Button), OPERATION(SetHighlight), OPERATION(SetCompleted));
}

void Cell_T_2_Button::OnCreate() {
  if (!spriteRenderer) spriteRenderer = node->Get<Sprite>();
}

void Cell_T_2_Button::TakeSettings() {
  if (Cell_T_2_Utility::instance) {
    if (const SpriteSettings* found = Cell_T_2_Utility::instance->GetSettings(direction)) {
      settings = *found;
    }
  }
  Show(settings.whiteButton);
}

void Cell_T_2_Button::Show(const Ref<Image>& image) {
  if (spriteRenderer && image) spriteRenderer->image = image;
}

void Cell_T_2_Button::Reset_Button() {
  isHighlighted = false;
  isCompleted = false;
  Show(settings.whiteButton);
}

void Cell_T_2_Button::SetHighlight(bool value) {
  isHighlighted = value;
  Show(value ? settings.pinkButton : settings.whiteButton);
}

void Cell_T_2_Button::SetCompleted(bool value) {
  isCompleted = value;
  isHighlighted = false;
  Show(value ? settings.redButton : settings.whiteButton);
}

Cell_T_2_Button_MG::Cell_T_2_Button_MG()
    : LevelPuzzle({.id = "Cell_T2_arrows",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::P2PoprawnaKombinacja}) {}

void Cell_T_2_Button_MG::Describe(Type<Cell_T_2_Button_MG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(buttons), FIELD(resetBtn), FIELD(firstMove), FIELD(finished), FIELD(started))
      .Operations(OPERATION(Reset_Btn), OPERATION(CheckIfStarted))
      .Expects([](const Cell_T_2_Button_MG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::T2_ButtonIn, SoundItem::C2LockButton});
      });
}

void Cell_T_2_Button_MG::SetUp() {
  for (const Ref<Cell_T_2_Button>& button : buttons) {
    if (button) button->TakeSettings();
  }
}

bool Cell_T_2_Button_MG::CheckIfStarted() const { return core::AllShown(buttons); }

void Cell_T_2_Button_MG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!started) started = CheckIfStarted();
  if (!started || finished || !hit) return;
  const int index = core::IndexOfHit(buttons, hit);
  if (index >= 0) {
    const Ref<Cell_T_2_Button> button = buttons[index];
    PlaySound(SoundItem::T2_ButtonIn);
    // The exchange spends the first move as it tests it, so one press after a restart is accepted
    // without an offer. A done button pressed later does nothing, since SetCompleted took its
    // offer away.
    if (std::exchange(firstMove, false)) {
      AddCompleted(button);
    } else if (button->isHighlighted) {
      AddCompleted(button);
    }
  } else if (hit.GetNode() == resetBtn) {
    Reset_Btn();
  }
}

// The order matters: the button is done before the ray runs, so the ray that starts on it does not
// offer it again, and the win is tested before the lack of offers, which the last button also
// causes. During the wait for a restart no button is offered and firstMove is false, so presses on
// the buttons change nothing.
void Cell_T_2_Button_MG::AddCompleted(const Ref<Cell_T_2_Button>& button) {
  button->SetCompleted(true);
  HighlightRow(*button->node, button->GetRawDirection());
  if (CheckIfFinished()) return;
  const bool offered =
      buttons.Any([](const Ref<Cell_T_2_Button>& each) { return each->isHighlighted; });
  if (!offered) Restart_Corountine(kStuckSeconds);
}

void Cell_T_2_Button_MG::AddHighlight(const Ref<Cell_T_2_Button>& button) {
  if (button) button->SetHighlight(true);
}

// Every button along the arrow that is not yet done is offered, the done ones passed over.
void Cell_T_2_Button_MG::HighlightRow(const Node& from, Vec2 direction) {
  for (const Ref<Cell_T_2_Button>& button : buttons) {
    // Just the offered ones are touched, because SetHighlight(false) also puts the idle picture on
    // and would make a done button look undone.
    if (button->isHighlighted) button->SetHighlight(false);
  }
  const Vec3 start = from.Position();
  // The diagonals' vectors are longer than one; the ray reaches as far along each.
  const Vec2 reach = Normalized(direction) * kRayLength;
  // The reach is added in the board's own space and brought back to world space, so the ray turns
  // and scales with the board. UpRight is (1, 1), normalized to about (0.71, 0.71), and so reaches
  // about (7.07, 7.07), ten units long like the straight ones.
  const Vec3 end = node->ToWorld(node->ToLocal(start) + Vec3(reach, 0));
  const Vec2 way = Vec2(end) - Vec2(start);
  for (const Hit& hit : AllHitsAlong(Vec2(start), way, Length(way))) {
    const auto button = hit.Get<Cell_T_2_Button>();
    if (!button || !buttons.Contains(button) || button->isHighlighted || button->isCompleted)
      continue;
    button->SetHighlight(true);
  }
}

bool Cell_T_2_Button_MG::CheckIfFinished() {
  if (!buttons.All([](const Ref<Cell_T_2_Button>& button) { return button->isCompleted; }))
    return false;
  finished = true;
  Cancel(&Cell_T_2_Button_MG::Restart);
  Win();
  return true;
}

void Cell_T_2_Button_MG::Reset_Btn() {
  PlaySound(SoundItem::C2LockButton);
  Restart_Corountine(0);
}

void Cell_T_2_Button_MG::Restart_Corountine(float delay) {
  // Drops the call still waiting, so a press on the reset button during the half second brings the
  // restart forward instead of adding a second one, which could wipe a move made in between.
  Cancel(&Cell_T_2_Button_MG::Restart);
  After(delay, &Cell_T_2_Button_MG::Restart);
}

void Cell_T_2_Button_MG::Restart() {
  if (finished) return;
  for (const Ref<Cell_T_2_Button>& button : buttons) button->Reset_Button();
  firstMove = true;
}

}  // namespace game::world_t
