/*
 * Holds two puzzles about turning things by dragging. In the first, a drag that goes far enough
 * becomes one turn of fixed size, which is entered into a sequence of lefts and rights and taken
 * back if wrong. In the second, objects follow the pointer freely, and each release compares their
 * angles with the current stage of `rotationSequences`. Stages are completed strictly in order,
 * and the last one wins the puzzle.
 */
#include "game/puzzles/rotate/drag_rotation.h"

#include "game/level/minigames/minigame_controller.h"

namespace game::kit {

using level::MinigameController;
using rules::Turn;
using Outcome = rules::TurnSequenceRules::Outcome;

void PzDragRotation::Describe(Type<PzDragRotation>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(circle), FIELD(tapRotation), FIELD(currentAngle), FIELD(degreePerSec),
              FIELD(originalAngle), FIELD(sequence))
      .Operations(OPERATION(RotateCircle));
}

void PzDragRotation::OnStart() {
  // Reduced once here, sign kept, so 450 turns by 90; TurnSeconds then works from the reduced step
  // too.
  tapRotation = std::fmod(tapRotation, 360.0f);
  originalAngle = currentAngle;
  if (circle) circle->SetLocalAngle(currentAngle);
  List<Turn> turns;
  for (const Direction each : sequence)
    turns.Add(each == Direction::Left ? Turn::Left : Turn::Right);
  // `entry` gets its own list of turns, in the order of `sequence`, and judges each drag against
  // it.
  entry = rules::TurnSequenceRules(std::move(turns));
}

void PzDragRotation::Pressed(Vec3 position, const Hit&) {
  if (!canPlay) return;
  pressed = PointerOnPlane(position);
  // Holding clears this when it takes a turn, so another one needs a new press.
  armed = true;
}

// One press gives one turn at most, even when the finger is still down as input comes back.
void PzDragRotation::Holding(Vec3 position) {
  if (!canPlay || !armed || !circle || IsMoving() || IsOver()) return;
  const Vec2 now = PointerOnPlane(position);
  // A drag still too short leaves `armed` set, and later calls go on measuring from the point of
  // the press, not from the last position.
  if (Distance(pressed, now) < DRAG_TRESHOLD) return;
  const Vec3 centre = circle->Position();
  const Turn turn = rules::DragTurn(pressed, {centre.x, centre.y}, now);
  armed = false;
  BlockInputForMove();
  // The sequence judges the turn before the circle starts to move; the outcome waits in `turning`
  // until the move ends.
  TurnBy(turn == Turn::Right ? tapRotation : -tapRotation, entry.Enter(turn));
}

void PzDragRotation::RotateCircle(Ref<Node>, bool left) {
  if (!canPlay || !circle || IsMoving()) return;
  BlockInputForMove();
  // Turns asked for by content are not entered into the sequence, and Ignored keeps EndMove from
  // taking them back.
  TurnBy(left ? -tapRotation : tapRotation, Outcome::Ignored);
}

void PzDragRotation::TurnBy(float degrees, Outcome outcome) {
  // Set before the turn starts, because EndMove reads it to decide whether the circle must go
  // back.
  turning = outcome;
  TurnPiece(circle, degrees, TurnSeconds());
}

// A wrong turn takes the circle back by this node's own angle, which is to 0 when the puzzle
// sits on the circle itself; the way back is open to touches.
void PzDragRotation::EndMove() {
  // Clearing the outcome as it is read stops the way back from counting as wrong itself, which
  // would start yet another turn when it ends.
  if (std::exchange(turning, Outcome::Ignored) != Outcome::Wrong) return;
  TurnPiece(circle, -node->LocalAngle(), TurnSeconds());
}

float PzDragRotation::TurnSeconds() const {
  // A speed of 0 means an instant turn instead of a division by zero. A step of 90 at 180 degrees
  // per second takes half a second, and the way back takes the same time whatever its angle.
  return degreePerSec == 0 ? 0 : std::abs(tapRotation / degreePerSec);
}

void PzDragRotation::WinCheck() {
  if (entry.IsComplete()) Win();
}

// A skip of any minigame finishes the one that is open.
void PzDragRotation::MiniGameSkipped(const std::string& miniGameId) {
  KitPuzzle::MiniGameSkipped(miniGameId);
  MinigameController& minigames = *MinigameController::instance;
  // The id goes only to the base class; whether this puzzle finishes depends on its own minigame
  // being the open one. That is asked before the controller is told to finish.
  const auto own = node->Get<level::MinigameObject>();
  if (own && minigames.currentMinigame == own) FinishOnce();
  minigames.Finish();
}

void PzDragRotationSequence::Rotations::Describe(Type<Rotations>& type) {
  type.Fields(FIELD(correctRotation), FIELD(correctAngleOffset), FIELD(isPlaced),
              FIELD(correctObject));
}

void PzDragRotationSequence::RotationSequences::Describe(Type<RotationSequences>& type) {
  type.Fields(FIELD(rotations), FIELD(isComplete), FIELD(completedEvent));
}

void PzDragRotationSequence::Describe(Type<PzDragRotationSequence>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(eachObjectOneCorrectRotation), FIELD(rotationObjects), FIELD(rotationSequences),
              FIELD(completedMinigame), FIELD(OnDragStart), FIELD(onDragFinish))
      .Operations(OPERATION(SetToMouseRotation), OPERATION(RotatateOnDrag), OPERATION(CheckWin),
                  OPERATION(CheckWinEachObject), OPERATION(CurrentNotPlaced),
                  OPERATION(IsSequenceCorrect), OPERATION(FinishGame), OPERATION(FinishMinigame));
}

void PzDragRotationSequence::OnStart() {
  // Without sequences Check leaves at its test of `currentSequence`, so no release can win the
  // puzzle.
  if (rotationSequences.empty()) Log("PZ: {} has no rotation sequences", node->name);
}

void PzDragRotationSequence::Pressed(Vec3 position, const Hit& hit) {
  if (!TakesInput()) return;
  const int index =
      core::IndexOfHit(rotationObjects, hit, [](const Ref<Node>& each) { return each; });
  if (index < 0) return;
  // The object must be chosen before the grip is taken, as SetToMouseRotation acts on
  // `selectedObject`.
  selectedObject = rotationObjects[index];
  SetToMouseRotation(position);
  objectHolding = true;
  OnDragStart.InvokeEvents();
}

void PzDragRotationSequence::SetToMouseRotation(Vec3 mousePos) {
  // The grip is taken once at the press, and RotatateOnDrag then derives each new rotation from
  // it.
  if (selectedObject) grip.Grip(*selectedObject, mousePos);
}

void PzDragRotationSequence::Holding(Vec3 position) {
  if (TakesInput() && objectHolding) RotatateOnDrag(position);
}

void PzDragRotationSequence::RotatateOnDrag(Vec3 mousePos) {
  if (selectedObject) selectedObject->SetRotation(grip.Follow(*selectedObject, mousePos));
}

// Every release checks, also one that dragged nothing.
void PzDragRotationSequence::Released(Vec3, bool, const Hit&) {
  if (!TakesInput()) return;
  objectHolding = false;
  onDragFinish.InvokeEvents();
  selectedObject = nullptr;
  Check(eachObjectOneCorrectRotation);
}

rules::OrientationStagesRules PzDragRotationSequence::Stages(bool eachObject,
                                                             List<float>& angles) const {
  // Entry i belongs to `rotationObjects[i]`. A missing object still adds a 0 to keep the later
  // indices in line.
  for (const Ref<Node>& each : rotationObjects) angles.Add(each ? each->Angle() : 0);
  List<List<rules::OrientationStagesRules::Target>> stages;
  for (const RotationSequences& sequence : rotationSequences) {
    auto& targets = stages.emplace_back();
    for (const Rotations& rotation : sequence.rotations) {
      // Stays -1 when any of the objects may meet the target.
      int object = -1;
      if (eachObject) {
        object = rotationObjects.IndexOf(rotation.correctObject);
        // One that cannot be dragged may still stand right.
        if (object < 0 && rotation.correctObject) {
          // The index is taken before the angle is added: with three draggable objects, the first
          // such extra gets index 3.
          object = angles.Count();
          angles.Add(rotation.correctObject->Angle());
        }
        // A target without an object gets an index beyond all the angles, so that it is not
        // mistaken for the -1 that lets any object count.
        if (object < 0) object = std::numeric_limits<int>::max();
      }
      targets.Add({rotation.correctRotation, rotation.correctAngleOffset, object});
    }
  }
  return rules::OrientationStagesRules(std::move(stages));
}

// Does two separate things: it refreshes `isPlaced` in every sequence, which IsSequenceCorrect
// reads, and it asks the rules about the current stage alone. Only the second can move the puzzle
// on.
void PzDragRotationSequence::Check(bool eachObject) {
  List<float> angles;
  rules::OrientationStagesRules stages = Stages(eachObject, angles);
  using Rules = rules::OrientationStagesRules;
  for (RotationSequences& sequence : rotationSequences) {
    for (Rotations& rotation : sequence.rotations) {
      const Rules::Target target{rotation.correctRotation, rotation.correctAngleOffset};
      rotation.isPlaced = false;
      for (const Ref<Node>& each : rotationObjects) {
        const bool counts = !eachObject || each == rotation.correctObject;
        rotation.isPlaced =
            rotation.isPlaced || (each && counts && Rules::Meets(each->Angle(), target));
      }
      // The loop above sees only draggable objects, so a correct object outside that list is
      // measured here, as Stages does by adding its angle.
      if (eachObject && rotation.correctObject &&
          !rotationObjects.Contains(rotation.correctObject)) {
        rotation.isPlaced = Rules::Meets(rotation.correctObject->Angle(), target);
      }
    }
  }
  // None is current once the last is complete.
  if (currentSequence >= rotationSequences.Count()) return;
  RotationSequences& current = rotationSequences[currentSequence];
  // `angles` must be the list that Stages filled, since the targets refer to it by index.
  current.isComplete = stages.IsStageMet(currentSequence, angles);
  if (!current.isComplete) return;
  current.completedEvent.InvokeEvents();
  // One check completes one stage at most, even if the next is already met; that one waits for
  // another check. With two stages the index goes from 0 to 1 to 2, and 2 equals the count and
  // wins. Earlier stages are not looked at again, so their objects may be turned away afterwards.
  ++currentSequence;
  isWon = currentSequence == rotationSequences.Count();
  if (isWon) FinishGame();
}

// Clears only the marks. `isComplete` and the current stage stay as they are, and the next Check
// works the marks out anew.
void PzDragRotationSequence::CurrentNotPlaced(int index) {
  if (!rotationSequences.HasIndex(index)) return;
  for (Rotations& rotation : rotationSequences[index].rotations) rotation.isPlaced = false;
}

// Answers from the marks of the last Check, not from the present angles; an index out of range is
// simply not correct.
bool PzDragRotationSequence::IsSequenceCorrect(int index) const {
  return rotationSequences.HasIndex(index) &&
         rotationSequences[index].rotations.All(
             [](const Rotations& each) { return each.isPlaced; });
}

void PzDragRotationSequence::FinishGame() { Win(&completedMinigame); }

void PzDragRotationSequence::FinishMinigame(bool includeEvents) {
  // Only the stage now current has its event raised, not those after it. Once all are complete the
  // index is past the end, so the last event is not repeated.
  if (includeEvents && MinigameController::instance->IsMiniGameActive() &&
      rotationSequences.HasIndex(currentSequence)) {
    rotationSequences[currentSequence].completedEvent.InvokeEvents();
  }
  KitPuzzle::FinishMinigame(includeEvents);
}

}  // namespace game::kit
