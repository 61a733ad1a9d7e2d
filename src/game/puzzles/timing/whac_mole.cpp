/*
 * Runs a game in which one mole at a time rises and falls and a tap on it scores. ChooseActiveMole
 * starts the MoveUpDown routine, which goes on to another hole by itself when a mole has come down
 * unhit; a hit stops it, scores and, short of a win, starts it anew. activeMoleSlot and
 * activeMoleStartPosition must change together, since hits are judged by the first and the mole is
 * put back by the second. Presses count only while canPlay is set, which EnableGameplay does.
 */
#include "game/puzzles/timing/whac_mole.h"

#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/level/input/input_manager.h"
#include "game/puzzles/common/digit_display.h"

namespace game::kit {

using level::InputManager;

void PzWhacMole::WhackSlot::Describe(Type<WhackSlot>& type) {
  type.Fields(FIELD(moleObject), FIELD(moleClicked));
}

void PzWhacMole::Describe(Type<PzWhacMole>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(startButton), FIELD(moveTime), FIELD(moveLength), FIELD(hitPoints),
              FIELD(maxPoints), FIELD(pointsCounter), FIELD(won), FIELD(scoreTextBox),
              FIELD(completed), FIELD(startClicked), FIELD(missedClick), FIELD(lastActiveNum),
              FIELD(whackSlot), FIELD(numbersFont), FIELD(blockClickAfterHitDuration))
      .Operations(OPERATION(EnableGameplay), OPERATION(StartGame));
}

void PzWhacMole::EnableGameplay() {
  canPlay = true;
  startButtonCol = startButton ? startButton->Get<BoxCollider>() : nullptr;
  // Gives PutActiveMoleDown a mole and its rest position before the first draw; a later call keeps
  // the mole in play.
  if (!whackSlot.empty() && !activeMoleSlot.moleObject) {
    activeMoleSlot.moleObject = whackSlot[0].moleObject;
    activeMoleStartPosition = activeMoleSlot.moleObject->LocalPosition();
  }
}

void PzWhacMole::StartGame() {
  EnableGameplay();
  started = true;
  ChooseActiveMole();
  ShowScoreText(fmt::format("{} / {}", pointsCounter, maxPoints));
}

// With one hole the draw has no other to go to, so that hole comes up again.
int PzWhacMole::RandomNumber() {
  const int holes = whackSlot.Count();
  do {
    // A negative lastActiveNum rules out no hole; with three holes and 1 the last, only 0 or 2
    // ends the loop.
    randomNum = Random().Below(holes);
  } while (holes > 1 && lastActiveNum >= 0 && randomNum == lastActiveNum);
  return lastActiveNum = randomNum;
}

void PzWhacMole::PutActiveMoleDown() const {
  if (activeMoleSlot.moleObject)
    activeMoleSlot.moleObject->SetLocalPosition(activeMoleStartPosition);
}

void PzWhacMole::ChooseActiveMole() {
  if (whackSlot.empty()) return;
  // The old mole is stopped and put down while the slot and position are still its own; after the
  // draw it would be left part-way up.
  moveRoutine.Stop();
  PutActiveMoleDown();
  activeMoleSlot = whackSlot[RandomNumber()];
  // Where it rests, taken before it moves, so that a hit or a shut close-up finds it.
  activeMoleStartPosition = activeMoleSlot.moleObject->LocalPosition();
  moveRoutine = Start(MoveUpDown());
}

Routine PzWhacMole::MoveUpDown() {
  for (;;) {
    co_await Seconds(Random().Float(0, 0.5f));
    const Ref<Node> mole = activeMoleSlot.moleObject;
    const Vec3 start = activeMoleStartPosition, top = start + Vec3(0, moveLength, 0);
    for (const bool rising : {true, false}) {
      const Vec3 from = rising ? start : top, to = rising ? top : start;
      for (float elapsed = 0; elapsed < moveTime;) {
        elapsed += DeltaTime();
        // The clamp lands the mole exactly on its end point: 0.6 seconds into a 0.5 second move
        // the share is 1, not 1.2. The rest position is read from the node again later, so an
        // overshoot on the way down would become the new rest.
        mole->SetLocalPosition(from + (to - from) * Clamp01(elapsed / moveTime));
        co_await NextFrame();
      }
    }
    // From here a hit counts for the new mole, even during the wait before it rises.
    activeMoleSlot = whackSlot[RandomNumber()];
    activeMoleStartPosition = activeMoleSlot.moleObject->LocalPosition();
  }
}

void PzWhacMole::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || won || !hit) return;
  const Ref<Node> object = hit.GetNode();
  if (startButton && object == startButton) {
    Log("Start button clicked");
    started = true;
    ChooseActiveMole();
    ShowScoreText(fmt::format("{} / {}", pointsCounter, maxPoints));
    startClicked.InvokeEvents();
    if (startButtonCol) startButtonCol->SetEnabled(false);
  } else if (activeMoleSlot.moleObject && object == activeMoleSlot.moleObject) {
    // A winning hit chooses no further mole, so the routine has to be stopped here.
    moveRoutine.Stop();
    MoleObjectClicked();
  } else {
    MoleObjectMissClick();
  }
}

void PzWhacMole::MoleObjectClicked() {
  InputManager::instance->DisableInputsForDuration(blockClickAfterHitDuration);
  activeMoleSlot.moleClicked.InvokeEvents();
  PutActiveMoleDown();
  pointsCounter += hitPoints;
  UpdateScore();
  CheckIfWon();
  if (!won) ChooseActiveMole();
}

void PzWhacMole::MoleObjectMissClick() {
  if (won) return;
  missedClick.InvokeEvents();
  // The score stops at 0: with 3 points and a step of 5, a miss leaves 0 and not -2.
  if (pointsCounter != 0) pointsCounter = std::max(0, pointsCounter - hitPoints);
  UpdateScore();
}

// Every display shows a digit: the score is padded with zeros to the number of displays.
void PzWhacMole::UpdateScore() {
  ShowScoreText(std::to_string(pointsCounter));
  std::string digits = std::to_string(pointsCounter);
  if (digits.size() < numbersFont.size()) {
    // With three displays a score of 7 becomes 007, so the loop below finds a character for each
    // display.
    digits.insert(0, numbersFont.size() - digits.size(), '0');
  }
  for (int display = 0; display < numbersFont.Count(); ++display) {
    if (!numbersFont[display]) continue;
    ShowDigit(numbersFont[display]->Children(), digits[display] - '0');
  }
}

void PzWhacMole::ShowScoreText(const std::string& text) const {
  if (scoreTextBox) scoreTextBox->SetText(text);
}

// A score that passes the goal by a larger step wins too.
void PzWhacMole::CheckIfWon() {
  if (pointsCounter < maxPoints) return;
  won = true;
  Win(&completed);
}

// A game that the close-up cut short goes on when it is open again.
void PzWhacMole::OnEnable() {
  KitPuzzle::OnEnable();
  // The score is kept, but a new hole is drawn and the mole starts from its rest.
  if (started && !won && canPlay) ChooseActiveMole();
}

void PzWhacMole::OnDisable() {
  KitPuzzle::OnDisable();
  PutActiveMoleDown();
  if (startButtonCol) startButtonCol->SetEnabled(true);
}

}  // namespace game::kit
