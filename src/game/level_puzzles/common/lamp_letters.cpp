/*
 * Turns taps and strokes into lamp toggles, then works out again which groups are right, which
 * indicators show and whether the score wins. A lamp's `canSwitchState` arms it for a stroke: a
 * toggle disarms it, and moving on to another lamp arms it again. `tempBlock` carries the last
 * lamp from one stroke to the next, until a restart clears it.
 */
#include "game/level_puzzles/common/lamp_letters.h"

#include "engine/graphics/sprite.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::level_puzzles {

// Three right groups of three give 3, four of five also give 3, and two of three give only 1. An
// empty list gives 0.
int GroupScore(const List<bool>& finished) {
  int score = 0;
  for (const bool each : finished) score += each ? 1 : -1;
  return score;
}

void LampField::Describe(Type<LampField>& type) {
  type.Fields(FIELD(spriteRenderer), FIELD(fieldState), FIELD(letterField), FIELD(canSwitchState))
      .Operations(OPERATION(SwitchState), OPERATION(DragOverObject), OPERATION(ResetField),
                  OPERATION(EnableDrag));
}

void LampField::OnStart() {
  if (!spriteRenderer) spriteRenderer = node->Get<Sprite>();
}

void LampField::Toggle() {
  // The sprite decides and fieldState copies it, so the two agree after a toggle even if they
  // differed before.
  spriteRenderer->SetEnabled(!spriteRenderer->IsEnabled());
  fieldState = spriteRenderer->IsEnabled();
  PlaySound(SoundItem::C2LockButton);
}

// A tap toggles whether or not the lamp is armed. Disarming it keeps the same press, held still,
// from toggling it back through DragOverObject in Holding.
void LampField::SwitchState() {
  canSwitchState = false;
  Toggle();
}

void LampField::DragOverObject() {
  // Holding calls this again for as long as the pointer rests on the lamp; the exchange lets only
  // the first call through.
  if (!std::exchange(canSwitchState, false)) return;
  Toggle();
}

void LampField::ResetField() {
  fieldState = false;
  spriteRenderer->SetEnabled(false);
}

void LampGroup::Describe(Type<LampGroup>& type) {
  type.Operations(OPERATION(CheckIsFinished), OPERATION(ResetFields));
}

bool LampGroup::CheckAllFields(int index) const {
  const Ref<LampField> lamp = node->Child(index)->Get<LampField>();
  // A child without a LampField counts as right, so it never holds its group back. A group with no
  // children is right as well.
  return !lamp || lamp->IsRight();
}

bool LampGroup::CheckIsFinished() const {
  for (int index = 0; index < node->ChildCount(); ++index) {
    if (!CheckAllFields(index)) return false;
  }
  return true;
}

void LampGroup::ResetFields() {
  for (int index = 0; index < node->ChildCount(); ++index) {
    if (const auto lamp = node->Child(index)->Get<LampField>()) lamp->ResetField();
  }
}

LampLetterBoard::LampLetterBoard(const LampLetterRules& letters)
    : LevelPuzzle(letters.puzzle),
      restartButton(letters.restartButton),
      strokeFromNothing(letters.strokeFromNothing) {}

void LampLetterBoard::Describe(Type<LampLetterBoard>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(lamps), FIELD(groupsHolder), FIELD(restartButton), FIELD(tempBlock),
              FIELD(mouseIsDown))
      .Operations(OPERATION(ChechIsFinished), OPERATION(SolvePuzzle))
      .Expects([](const LampLetterBoard&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::E3Correct});
      });
}

void LampLetterBoard::SetUp() {
  for (const Ref<Node>& lamp : lamps) lamp->SetActive(false);
  tempBlock = nullptr;
}

void LampLetterBoard::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!hit && !strokeFromNothing) return;
  if (const auto lamp = hit ? hit.GetNode()->Get<LampField>() : nullptr) {
    tempBlock = lamp;
    lamp->SwitchState();
    ChechIsFinished();
  }
  // Reached also when the node hit is no lamp. Holding then goes on from the lamp of an earlier
  // stroke, and does nothing while tempBlock is null.
  mouseIsDown = true;
}

void LampLetterBoard::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!mouseIsDown || !tempBlock) return;
  const Hit hit = HitAtScreen(position);
  const Ref<LampField> lamp = hit ? hit.GetNode()->Get<LampField>() : nullptr;
  if (!lamp) return;
  if (lamp != tempBlock) {
    // Arming the lamp just left lets a stroke toggle it again on its return: pressed on A, moved
    // to B and back, it toggles A twice and B once.
    tempBlock->canSwitchState = true;
    tempBlock = lamp;
  }
  lamp->DragOverObject();
  ChechIsFinished();
}

void LampLetterBoard::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  mouseIsDown = false;
  if (HitName(hit) == restartButton) Restart();
}

void LampLetterBoard::Restart() {
  for (const Ref<Node>& lamp : lamps) lamp->SetActive(false);
  for (const Ref<LampGroup>& group : groupsHolder) group->ResetFields();
  tempBlock = nullptr;
  PlaySound(SoundItem::C2LockButton);
}

// The board has no finished state: a later toggle that makes the score 3 again wins again, which
// the base reports once.
void LampLetterBoard::ChechIsFinished() {
  List<bool> finished;
  for (int index = 0; index < groupsHolder.Count(); ++index) {
    const bool right = groupsHolder[index]->CheckIsFinished();
    finished.Add(right);
    // A group without an indicator still counts in the score, since its result is added above.
    if (index >= lamps.Count()) continue;
    // Read before SetActive changes it, so the sound marks the moment a group becomes right and
    // not each later check.
    if (right && !lamps[index]->IsActive()) PlaySound(SoundItem::E3Correct);
    lamps[index]->SetActive(right);
  }
  if (GroupScore(finished) == kLampLetterScoreToWin) Win();
}

}  // namespace game::level_puzzles
