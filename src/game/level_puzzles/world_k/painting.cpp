/*
 * Paints by taps: one on a pot stores its colour in activeColor, and one on a counted field
 * applies it through ColorThisField. Until the puzzle is finished, each tap ends in CheckFinish,
 * even one that hits nothing. Until a pot is picked, activeColor is None and fields stay as they
 * are.
 */
#include "game/level_puzzles/world_k/painting.h"

namespace game::world_k {
namespace {

// Where each colour's look stands among a field's looks; None has none.
int LookOf(ColorType color) {
  switch (color) {
    case ColorType::Green:
      return 0;
    case ColorType::White:
      return 1;
    case ColorType::Yellow:
      return 2;
    case ColorType::Red:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

void PaintField_K_5::Describe(Type<PaintField_K_5>& type) {
  type.Fields(FIELD(colorType), FIELD(sampleFiled), FIELD(colorField), FIELD(finishColorType),
              FIELD(colors))
      .Operations(OPERATION(DisableField), OPERATION(EnableField));
}

void PaintField_K_5::DisableField() { node->Child(0)->SetActive(false); }

void PaintField_K_5::EnableField() { node->Child(0)->SetActive(true); }

void PaintField_K_5::ColorThisField(ColorType color) {
  // All looks go off first, so at most one shows. Red needs index 3: with three looks the field
  // would show none, yet colorType would still be Red.
  for (const Ref<Node>& look : colors) look->SetActive(false);
  colorType = color;
  const int look = LookOf(color);
  if (look >= 0 && look < colors.Count()) colors[look]->SetActive(true);
}

PaintMGController_K_5::PaintMGController_K_5()
    : LevelPuzzle({.id = "Cell_K5_flag", .logs = kLogSkipByName, .winEndsOwnMinigame = true}) {}

void PaintMGController_K_5::Describe(Type<PaintMGController_K_5>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(finished), FIELD(sourceBlocks), FIELD(coloredBlocks), FIELD(activeColor))
      .Operations(OPERATION(SolvePuzzle), OPERATION(CheckFinish))
      .Expects([](const PaintMGController_K_5&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::K5PaintBrush});
      });
}

void PaintMGController_K_5::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished || !isClick) return;
  if (const Ref<PaintField_K_5> field = hit ? hit.Get<PaintField_K_5>() : nullptr) {
    if (field->sampleFiled) {
      ActivateColorField(*field);
    } else if (field->colorField && activeColor != ColorType::None) {
      field->ColorThisField(activeColor);
      PlaySound(SoundItem::K5PaintBrush);
    }
  }
  CheckFinish();
}

void PaintMGController_K_5::ActivateColorField(PaintField_K_5& pot) {
  // Clearing every mark before setting one keeps a single pot marked, also when the same pot is
  // tapped again.
  for (const Ref<PaintField_K_5>& each : sourceBlocks) each->DisableField();
  pot.EnableField();
  activeColor = pot.colorType;
}

void PaintMGController_K_5::CheckFinish() {
  bool done = true;
  for (const Ref<PaintField_K_5>& field : coloredBlocks) {
    // Fields that do not count are passed over, so their colour never holds up the win.
    if (field->colorField && field->colorType != field->finishColorType) done = false;
  }
  Log("<color=green> Finished </color> {}", done ? "True" : "False");
  if (!done) return;
  // Set before Win, so that later taps neither repaint a field nor win again.
  finished = true;
  Win();
}

}  // namespace game::world_k
