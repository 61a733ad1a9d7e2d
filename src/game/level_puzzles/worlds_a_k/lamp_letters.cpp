/*
 * Lets the player light letters on a board of lamps by taps and strokes. The controller passes a
 * press or a hold to the lamp under it, then judges the groups afresh, sets their indicators and
 * compares the score with the winning one. tempBlock and each lamp's canSwitchState carry the
 * stroke: a lamp is disarmed as it toggles and armed again when the stroke enters another.
 */
#include "game/level_puzzles/worlds_a_k/lamp_letters.h"

#include "engine/graphics/sprite.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::worlds_a_k {

int GroupScore(const List<bool>& finished) {
  int score = 0;
  // Four right groups and one wrong give 4 - 1 = 3, as do three right and none wrong; three right
  // and one wrong give only 2. No groups at all give 0.
  for (const bool each : finished) score += each ? 1 : -1;
  return score;
}

void HosSingleField::Describe(Type<HosSingleField>& type) {
  type.Fields(FIELD(spriteRenderer), FIELD(fieldState), FIELD(letterField), FIELD(canSwitchState))
      .Operations(OPERATION(SwitchState), OPERATION(DragOverObject), OPERATION(ResetField),
                  OPERATION(EnableDrag));
}

void HosSingleField::OnStart() {
  if (!spriteRenderer) spriteRenderer = node->Get<Sprite>();
}

void HosSingleField::Toggle() {
  spriteRenderer->SetEnabled(!spriteRenderer->IsEnabled());
  // Copied back from the sprite, so the two agree after a toggle even if they began out of step.
  fieldState = spriteRenderer->IsEnabled();
  PlaySound(SoundItem::C2LockButton);
}

void HosSingleField::SwitchState() {
  // The hold that follows a tap reaches DragOverObject on the same lamp, and would undo the tap if
  // the lamp were still armed.
  canSwitchState = false;
  Toggle();
}

void HosSingleField::DragOverObject() {
  // Reads and disarms in one go, so a finger resting on the lamp toggles it once and not at each
  // hold.
  if (!std::exchange(canSwitchState, false)) return;
  Toggle();
}

void HosSingleField::ResetField() {
  fieldState = false;
  spriteRenderer->SetEnabled(false);
}

void HosGroup::Describe(Type<HosGroup>& type) {
  type.Operations(OPERATION(CheckIsFinished), OPERATION(ResetFields));
}

bool HosGroup::CheckAllFields(int index) const {
  const Ref<HosSingleField> lamp = node->Child(index)->Get<HosSingleField>();
  // A child that is no lamp counts as right and doesn't hold its group back.
  return !lamp || lamp->IsRight();
}

bool HosGroup::CheckIsFinished() const {
  for (int index = 0; index < node->ChildCount(); ++index) {
    if (!CheckAllFields(index)) return false;
  }
  return true;
}

void HosGroup::ResetFields() {
  for (int index = 0; index < node->ChildCount(); ++index) {
    if (const auto lamp = node->Child(index)->Get<HosSingleField>()) lamp->ResetField();
  }
}

HosController::HosController()
    : LevelPuzzle({.winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipLog = "MiniGameSkipped: "}) {}

void HosController::Describe(Type<HosController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(lamps), FIELD(groupsHolder), FIELD(restartButton), FIELD(tempBlock),
              FIELD(mouseIsDown))
      .Operations(OPERATION(ChechIsFinished), OPERATION(SolvePuzzle))
      .Expects([](const HosController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::E3Correct});
      });
}

void HosController::SetUp() {
  for (const Ref<Node>& lamp : lamps) lamp->SetActive(false);
  tempBlock = nullptr;
}

void HosController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!hit) return;
  if (const auto lamp = hit.GetNode()->Get<HosSingleField>()) {
    tempBlock = lamp;
    lamp->SwitchState();
    ChechIsFinished();
  }
  mouseIsDown = true;
}

void HosController::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!mouseIsDown || !tempBlock) return;
  const Hit hit = HitAtScreen(position);
  const Ref<HosSingleField> lamp = hit ? hit.GetNode()->Get<HosSingleField>() : nullptr;
  // Over bare board tempBlock stays as it is, so coming straight back to the same lamp doesn't
  // toggle it again.
  if (!lamp) return;
  // Going from lamp A to B arms A and toggles B; going back arms B and toggles A once more.
  if (lamp != tempBlock) {
    tempBlock->canSwitchState = true;
    tempBlock = lamp;
  }
  lamp->DragOverObject();
  ChechIsFinished();
}

void HosController::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  mouseIsDown = false;
  if (HitName(hit) == restartButton) Restart();
}

void HosController::Restart() {
  for (const Ref<Node>& lamp : lamps) lamp->SetActive(false);
  for (const Ref<HosGroup>& group : groupsHolder) group->ResetFields();
  tempBlock = nullptr;
  PlaySound(SoundItem::C2LockButton);
}

// The board has no finished state: a later toggle that makes the score 3 again wins again, which
// the base reports once.
void HosController::ChechIsFinished() {
  List<bool> finished;
  for (int index = 0; index < groupsHolder.Count(); ++index) {
    const bool right = groupsHolder[index]->CheckIsFinished();
    finished.Add(right);
    // A group without an indicator still counts in the score.
    if (index >= lamps.Count()) continue;
    // Asked before the indicator is set below, so the chime marks the change from dark to lit and
    // isn't repeated at each check while the group stays right.
    if (right && !lamps[index]->IsActive()) PlaySound(SoundItem::E3Correct);
    lamps[index]->SetActive(right);
  }
  if (GroupScore(finished) == kLampLetterScoreToWin) Win();
}

}  // namespace game::worlds_a_k
