/*
 * Draws one lace through the eyelets that a finger passes and compares their numbers with a
 * pattern when the finger lifts. A press laces the first eyelet at once and starts a short timer,
 * after which dragging laces further ones. AddField records each eyelet in the line, the list of
 * passed fields and the rules together. A wrong stroke blocks input until ResetLines has cleared
 * all three and freed the eyelets.
 */
#include "game/level_puzzles/world_j/lacing.h"

#include "engine/physics/queries.h"

namespace game::world_j {
namespace {

constexpr float kHoldSeconds = 0.2f;  // from a press on an eyelet until a drag laces on
constexpr float kWipeSeconds = 0.5f;
// How far beyond the finger's z the drag's ray begins to count hits.
constexpr float kProbeDepth = 0.1f;

// Null for a hit on no eyelet and for an eyelet already laced, so a stroke can't take the same one
// twice.
Ref<SlippersPoints_J_2> FreeFieldOf(const Hit& hit) {
  const Ref<SlippersPoints_J_2> field = hit.Get<SlippersPoints_J_2>();
  return field && field->fieldActive ? field : nullptr;
}

}  // namespace

void SlippersPoints_J_2::Describe(Type<SlippersPoints_J_2>& type) {
  type.Fields(FIELD(fieldActive), FIELD(fieldID))
      .Operations(OPERATION(ResetField), OPERATION(SetUpFiledState));
}

SlippersMGController_J_2::SlippersMGController_J_2()
    : LevelPuzzle({.id = "Cell_J2_mobile", .logs = kLogSkipLoudly, .winEndsOwnMinigame = true}) {}

void SlippersMGController_J_2::Describe(Type<SlippersMGController_J_2>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(current_lineRenderer), FIELD(positionCount), FIELD(IgnoreMe), FIELD(allBlocks),
              FIELD(checkedFields), FIELD(finalFieldsOrder), FIELD(spineAnim),
              FIELD(activateHolding), FIELD(blockClick))
      .Operations(OPERATION(CheckForHolding), OPERATION(ResetLines), OPERATION(AllowExitZZ))
      .Expects([](const SlippersMGController_J_2&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::J2UnlockingPhone, SoundItem::J2WrongCombination});
      });
}

void SlippersMGController_J_2::SetUp() {
  rules.pattern = finalFieldsOrder;
  // Eyelets that are already listed as passed count as the beginning of the stroke.
  for (const Ref<SlippersPoints_J_2>& field : checkedFields) rules.Pass(field->fieldID);
}

// The lace runs from eyelet to eyelet, never after the finger between them.
void SlippersMGController_J_2::AddField(const Ref<SlippersPoints_J_2>& field) {
  // Taken out of play first: a finger resting on the eyelet hits it again on later calls of
  // Holding and must not add it anew.
  field->fieldActive = false;
  checkedFields.Add(field);
  rules.Pass(field->fieldID);
  ++positionCount;
  List<Vec3>& points = current_lineRenderer->positions;
  // With two points laid, the count becomes 3 and the new point goes to index 2. Points are kept
  // in the line's own space, hence the conversion.
  points.resize(positionCount);
  points[positionCount - 1] = current_lineRenderer->node->ToLocal(field->node->Position());
  current_lineRenderer->node->SetActive(true);
  PlaySound(SoundItem::J2UnlockingPhone);
}

void SlippersMGController_J_2::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (blockClick) return;
  const Ref<SlippersPoints_J_2> field = FreeFieldOf(hit);
  if (!field) return;
  AddField(field);
  activateHolding = false;
  // An earlier press may have left its timer running; without the cancel it could switch dragging
  // on before this press is 0.2 seconds old.
  Cancel(&SlippersMGController_J_2::CheckForHolding);
  After(kHoldSeconds, &SlippersMGController_J_2::CheckForHolding);
}

// Once a first stroke has been held, a later one may begin beside the eyelets and pick them up.
void SlippersMGController_J_2::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (blockClick || !activateHolding) return;
  const Vec3 point = core::FingerAt(position);
  const Hit hit =
      CastRay(point, {}, kUnlimited, {.layerMask = IgnoreMe, .minDepth = point.z + kProbeDepth});
  if (const Ref<SlippersPoints_J_2> field = FreeFieldOf(hit)) AddField(field);
}

void SlippersMGController_J_2::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  // The line is shown once an eyelet is laced, so a release after a press beside them judges
  // nothing. A tap on one eyelet does count as a stroke, and is wrong for a longer pattern.
  if (!blockClick && current_lineRenderer->node->IsActive()) CheckGameFinished();
}

void SlippersMGController_J_2::CheckGameFinished() {
  const bool right = rules.IsSolved();
  Log("GAME FINISHED!!!! {}", BoolText(right));
  if (right) return Win();
  // Blocks input for the half second until the wipe, so that no eyelet joins the failed stroke and
  // no second check starts.
  blockClick = true;
  After(kWipeSeconds, &SlippersMGController_J_2::ResetLines);
}

void SlippersMGController_J_2::ResetLines() {
  Log("Reset lines");
  current_lineRenderer->positions.clear();
  current_lineRenderer->node->SetActive(false);
  positionCount = 0;
  checkedFields.clear();
  rules.Unpick();
  // An eyelet has to be in `allBlocks` to be freed here; otherwise it would stay used after its
  // first stroke.
  for (const Ref<SlippersPoints_J_2>& field : allBlocks) field->ResetField();
  // Input opens again after the line, the lists and the eyelets are back at their start.
  blockClick = false;
  PlaySound(SoundItem::J2WrongCombination);
}

void SlippersMGController_J_2::AllowExitZZ(bool state) {
  if (!state && spineAnim) spineAnim->SetActive(false);
}

}  // namespace game::world_j
