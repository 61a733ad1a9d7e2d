/*
 * Builds a sum as text from the fields that the player taps and tests it when the equals field is
 * tapped. Each chosen field lights up, stops taking touches and adds its fieldValue to the
 * controller's finalString. A right answer wins with the fields left blocked, while a wrong one
 * empties the text and frees every field in allBlocks.
 */
#include "game/level_puzzles/world_f/math_box.h"

#include "engine/core/arithmetic.h"
#include "engine/graphics/sprite.h"

namespace game::world_f {
namespace {

constexpr std::size_t kShortestSum = 3;  // characters, such as "1+2"

}  // namespace

void MathBox_SingleField_F_3::Describe(Type<MathBox_SingleField_F_3>& type) {
  type.Fields(FIELD(fieldValue), FIELD(equallyOperand))
      .Operations(OPERATION(SelectField), OPERATION(DeSelectField), OPERATION(BlockFields),
                  OPERATION(UnblockFields));
}

void MathBox_SingleField_F_3::SelectField() {
  node->Get<Sprite>()->SetEnabled(true);
  SetTouchable(*node, false);
}

void MathBox_SingleField_F_3::DeSelectField() {
  node->Get<Sprite>()->SetEnabled(false);
  SetTouchable(*node, true);
}

MathBoxMGController_F_3::MathBoxMGController_F_3()
    : LevelPuzzle({.logs = kLogGameFinished,
                   .winSound = SoundItem::F3PoprawneRozwiazanie,
                   .skipSound = SoundItem::F3PoprawneRozwiazanie}) {}

void MathBoxMGController_F_3::Describe(Type<MathBoxMGController_F_3>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(finalString), FIELD(finalResult))
      .Operations(OPERATION(BlockAllFields), OPERATION(ResetAllFields), OPERATION(GameFinished))
      .Expects([](const MathBoxMGController_F_3&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::F3BledneRozwiazanie});
      });
}

void MathBoxMGController_F_3::Released(Vec3, bool isClick, const Hit& hit) {
  const Ref<MathBox_SingleField_F_3> field =
      hit ? hit.GetNode()->Get<MathBox_SingleField_F_3>() : nullptr;
  if (!field || !isClick) return;
  if (!field->equallyOperand) {
    field->SelectField();
    finalString += field->fieldValue;
    PlaySound(SoundItem::C2LockButton);
    return;
  }
  // This comes before the equals field is selected, so a press that is too early only plays the
  // wrong sound: after "1+" the text and the lit fields stay, and the player can go on to "1+2".
  if (finalString.size() < kShortestSum) return Wrong();
  field->SelectField();
  BlockAllFields();
  // What the player made is read as arithmetic and nothing else.
  const std::optional<double> value = EvaluateArithmetic(finalString, Signs::Refused);
  // The match is exact: 1+2 gives 3, the default finalResult. Text that yields no value counts as
  // wrong.
  if (value && *value == finalResult) return GameFinished();
  ResetAllFields();
  Wrong();
}

void MathBoxMGController_F_3::BlockAllFields() {
  for (const Ref<MathBox_SingleField_F_3>& field : allBlocks) field->BlockFields();
}

void MathBoxMGController_F_3::ResetAllFields() {
  finalString.clear();
  for (const Ref<MathBox_SingleField_F_3>& field : allBlocks) field->DeSelectField();
}

}  // namespace game::world_f
