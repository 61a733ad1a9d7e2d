/*
 * Runs two tap puzzles that share no state: one counts found spots up to a total, the other moves
 * a cross about a board until it lands on the winning place. In both, Pressed hands the tap to the
 * base class first, then drops it unless canClick holds and something was hit. The count takes
 * taps from the start, while the board waits for StartGame to set canClick.
 */
#include "game/level_puzzles/world_q/differences.h"

#include "engine/ui/label.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::world_q {
namespace {

constexpr float kFoundVolume = 0.4f;

}  // namespace

Q_3_Puzzle_Controller::Q_3_Puzzle_Controller()
    : LevelPuzzle({.id = "Cell_Q3_find_difference", .winSound = SoundItem::None}) {}

void Q_3_Puzzle_Controller::Describe(Type<Q_3_Puzzle_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(ratioText), FIELD(foundDifferences), FIELD(canClick))
      .Operations(OPERATION(UpdateRatioText))
      .Expects([](const Q_3_Puzzle_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::Q3Correct, SoundItem::Q3Incorrect});
      });
}

void Q_3_Puzzle_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit) return;
  const Ref<Node> touched = hit.GetNode();
  if (const Ref<Q_3_CorrectSpot> spot = touched->Get<Q_3_CorrectSpot>()) {
    if (!spot->IsEnabled()) return;  // found already: neither counted nor a miss
    if (shell::SoundManager::instance) {
      shell::SoundManager::instance->PlaySound(SoundItem::Q3Correct, false, kFoundVolume);
    }
    touched->Child(0)->SetActive(true);
    // The enabled flag is the record of what has been found, and a second tap on the spot stops at
    // the check above.
    spot->SetEnabled(false);
    ++foundDifferences;
    // Written before the win is tested, so that the winning tap takes the count from 4 to 5 and
    // shows 5/5 before Win runs.
    UpdateRatioText();
    if (foundDifferences >= kDifferences) Win();
  } else if (touched->Get<Q_3_WrongArea>()) {
    PlaySound(SoundItem::Q3Incorrect);
  }
}

// Within this class it runs after a find and not at set-up, so until then the label keeps the text
// it came with, unless the operation is called.
void Q_3_Puzzle_Controller::UpdateRatioText() {
  if (ratioText) ratioText->SetText(fmt::format("{}/{}", foundDifferences, kDifferences));
}

Q_3_TicTacToe_Controller::Q_3_TicTacToe_Controller()
    : LevelPuzzle({.id = "Cell_Q3_xo",
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::E3Correct}) {}

void Q_3_TicTacToe_Controller::Describe(Type<Q_3_TicTacToe_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(xObjects), FIELD(currentXObject), FIELD(currentSpot), FIELD(canClick))
      .Operations(OPERATION(StartGame), OPERATION(PlaceXSymbol), OPERATION(SetMiniGame))
      .Expects([](const Q_3_TicTacToe_Controller& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        if (self.xObjects.Count() == 0) expect.Mistake("a cross to place");
      });
}

void Q_3_TicTacToe_Controller::StartGame() {
  if (IsOver()) return;
  canClick = true;
  // The first cross that is really visible, in list order, becomes the one to move. If none is,
  // currentXObject keeps what it had.
  for (const Ref<Node>& cross : xObjects) {
    if (cross && cross->IsActiveInHierarchy()) {
      currentXObject = cross;
      break;
    }
  }
  // The search starts at the cross's parent, so the cross may lie directly under its place or
  // deeper. With no cross or no parent there is no current place, and PlaceXSymbol does nothing.
  currentSpot = currentXObject && currentXObject->Parent()
                    ? currentXObject->Parent()->GetAbove<Q_3_TicTacToeSpot>()
                    : nullptr;
  PlaceXSymbol();
  SetMiniGame();
  if (currentSpot && currentSpot->correct) {
    // Already won where it stands: it closes, and reports nothing.
    canClick = false;
    FinishOnce();
    Close();
  }
}

void Q_3_TicTacToe_Controller::SetMiniGame() {
  const Ref<level::MinigameObject> own = OwnMinigame();
  // Needs both the puzzle's own minigame and the controller; without either, the current minigame
  // is left alone.
  if (!own || !level::MinigameController::instance) return;
  level::MinigameController::instance->currentMinigame = own;
  own->EnableMiniGame();
}

void Q_3_TicTacToe_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit) return;
  const Ref<Q_3_TicTacToeSpot> spot = hit.GetNode()->Get<Q_3_TicTacToeSpot>();
  if (!spot) return;
  currentSpot = spot;
  PlaceXSymbol();
  // A wrong place ends nothing: canClick stays on, and the next tap can move the cross again.
  if (spot->correct) Win();
}

// With no cross shown, or none on a place yet, there is nothing to put down.
void Q_3_TicTacToe_Controller::PlaceXSymbol() {
  if (!currentXObject || !currentSpot) return;
  PlaySound(SoundItem::C2LockButton);
  // The one node is moved, not copied, so the cross leaves its former place as it takes the new
  // one.
  currentXObject->SetParent(currentSpot->node);
  currentXObject->SetLocalPosition(Vec3(0, 0, -0.01f));
  currentXObject->SetActive(true);
}

}  // namespace game::world_q
