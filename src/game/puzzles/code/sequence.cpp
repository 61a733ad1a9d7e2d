/*
 * Turns tapped nodes into numbers, hands the numbers to the rules and plays what the returned tap
 * reports. OnStart builds the rules from the content's lists; from then on both controllers judge
 * taps in SequenceCheck, which also copies the rules' state back into the described fields. A
 * number is a place in `objects`, a list that only grows, so the numbers held by the rules stay
 * valid. PzSequence_Extended ends its puzzle with Win, while PzSequence plays its events and
 * leaves the ending to FinishMinigame.
 */
#include "game/puzzles/code/sequence.h"

#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::kit {

using level::InputManager;
using level::MinigameController;

void SequenceObject::Describe(Type<SequenceObject>& type) {
  type.Fields(FIELD(sequenceObject), FIELD(correctPositionInSequence), FIELD(onCorrectClickEvent));
}

namespace {

// The number of `piece` in `objects`, which takes it in when it is new.
int Number(List<Ref<Node>>& objects, const Ref<Node>& piece) {
  // Compares nodes, so an object listed twice keeps one number: A, B, A come out as 0, 1, 0.
  for (int id = 0; id < objects.Count(); ++id) {
    if (objects[id] == piece) return id;
  }
  objects.Add(piece);
  return objects.Count() - 1;
}

// Each id must have come from Number on the same list, as it is used as an index unchecked.
List<Ref<Node>> Nodes(const List<int>& ids, const List<Ref<Node>>& objects) {
  List<Ref<Node>> nodes;
  for (const int id : ids) nodes.Add(objects[id]);
  return nodes;
}

}  // namespace

void PzSequence_Extended::Describe(Type<PzSequence_Extended>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(useTasks), FIELD(inputBlockDuration), FIELD(allowObjectsRepeating),
              FIELD(checkIfCorrect), FIELD(sequenceList), FIELD(wrongObjects),
              FIELD(clickedSequence), FIELD(numberOfCorrectPieces), FIELD(onWrong), FIELD(onFinish),
              FIELD(clickCount), FIELD(onClick))
      .Operations(OPERATION(SequenceCheck), OPERATION(SetActive), OPERATION(BlockClickForDuration),
                  OPERATION(BlockOnWrong), OPERATION(FinishMinigame));
}

int PzSequence_Extended::IdOf(const Ref<Node>& piece) { return Number(objects, piece); }

void PzSequence_Extended::OnStart() {
  clickedSequence.clear();
  numberOfCorrectPieces = 0;
  rules = SequenceRules{.repeating = allowObjectsRepeating, .check = checkIfCorrect};
  // One rules entry for each list entry, in the same order, so that the indices in SequenceTap fit
  // sequenceList and wrongObjects directly. Skipping an entry here would play another object's
  // event.
  for (const SequenceObject& entry : sequenceList) {
    rules.sequence.Add(
        {.object = IdOf(entry.sequenceObject), .positions = entry.correctPositionInSequence});
  }
  for (const SequenceObject& decoy : wrongObjects) rules.decoys.Add(IdOf(decoy.sequenceObject));
}

// With useTasks on, presses are not judged here and SequenceCheck has to be called from outside.
// canPlay is tested here alone, so such a call is judged whatever SetActive last said.
void PzSequence_Extended::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!useTasks && canPlay && hit) SequenceCheck(hit.GetNode());
}

void PzSequence_Extended::SequenceCheck(Ref<Node> piece) {
  if (!piece || IsOver()) return;
  // The described field holds the count between taps, so it goes into the rules before the tap and
  // comes back after it.
  rules.clickCount = clickCount;
  // A piece in neither list gets a fresh number, which matches no entry and no decoy, so the tap
  // comes back empty.
  const SequenceTap tap = rules.Press(IdOf(piece));
  // Under OnEND an object's own event plays at each tap on it, even at a repeat that is not
  // counted. Under OnCLICK it plays further down, after the onClick reactions and only if the
  // place was right.
  if (checkIfCorrect == CheckSequence::OnEND) {
    if (tap.correctClick >= 0) PlayEvent(sequenceList[tap.correctClick].onCorrectClickEvent);
    if (tap.decoyClick >= 0) PlayEvent(wrongObjects[tap.decoyClick].onCorrectClickEvent);
  }
  clickCount = rules.clickCount;
  clickedSequence = Nodes(rules.clicked, objects);
  if (tap.counted) {
    for (const PzEvent& event : onClick.events) {
      for (const std::string& id : event.reactionId) {
        level::RaiseReaction(id);
      }
    }
  }
  if (checkIfCorrect == CheckSequence::OnCLICK && tap.correctClick >= 0) {
    PlayEvent(sequenceList[tap.correctClick].onCorrectClickEvent);
  }
  if (tap.finished) {
    // Inputs come back before onFinish plays, so a block started by one of its events is not
    // lifted here.
    InputManager::instance->EnableInputs();
    PlayEvents(onFinish);
    Win();
  } else if (tap.wrong) {
    PlayEvents(onWrong);
    if (tap.clearLater) After(0.3f, &PzSequence_Extended::LateClear);
  }
}

// A delayed call rather than a routine, so that a wrong entry is cleared even if the close-up shuts
// on it; one left whole would never be judged again.
void PzSequence_Extended::LateClear() {
  rules.Clear();
  clickedSequence.clear();
  numberOfCorrectPieces = 0;
}

void PzSequence_Extended::BlockClickForDuration(float duration) {
  InputManager::instance->DisableInputsForDuration(duration);
}

// Lifts the present block at once; ILateBlock starts the new one at the end of the frame.
void PzSequence_Extended::BlockOnWrong(float duration) {
  InputManager::instance->EnableInputs();
  Start(ILateBlock(duration));
}

Routine PzSequence_Extended::ILateBlock(float duration) {
  co_await EndOfFrame();
  InputManager::instance->DisableInputsForDuration(duration);
}

// Ends the active minigame without asking whether the entry is right. With none active nothing
// happens, not even the events.
void PzSequence_Extended::FinishMinigame(bool includeEvents) {
  MinigameController& minigames = *MinigameController::instance;
  if (!minigames.IsMiniGameActive()) return;
  FinishOnce();
  if (includeEvents) PlayEvents(onFinish);
  // The events may have ended it already.
  if (minigames.IsMiniGameActive()) minigames.Finish();
}

void PzSequence::Describe(Type<PzSequence>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(checkIfCorrect), FIELD(sequenceList), FIELD(clickedSequence),
              FIELD(correctObjectPositionInList), FIELD(correctObject),
              FIELD(numberOfCorrectPieces), FIELD(onWrong), FIELD(onFinish))
      .Operations(OPERATION(SequenceCheck), OPERATION(ResetSequence), OPERATION(FinishMinigame));
}

int PzSequence::IdOf(const Ref<Node>& piece) { return Number(objects, piece); }

void PzSequence::OnStart() {
  List<int> ids;
  for (const SequenceObject& entry : sequenceList) ids.Add(IdOf(entry.sequenceObject));
  if (ids.empty()) Log("PZ: PzSequence needs at least one object in its sequenceList.");
  // Replaces the rules as a whole, so `check` has to be set afterwards. An empty list is logged
  // and then kept out of Press by SequenceCheck, since the rules read sequence[0].
  rules = SimpleSequenceRules(ids);
  rules.check = checkIfCorrect;
  Mirror();
}

// Has to follow every change to the rules, or the fields go on showing the state before it.
void PzSequence::Mirror() {
  clickedSequence = Nodes(rules.clicked, objects);
  correctObjectPositionInList = rules.position;
  correctObject = rules.correctObject >= 0 ? objects[rules.correctObject] : nullptr;
  numberOfCorrectPieces = rules.correctPieces;
}

void PzSequence::SequenceCheck(Ref<Node> piece) {
  if (!canPlay || !IsRunning() || IsOver() || !piece || rules.sequence.empty()) return;
  // Comes before the judging, so a repeated or wrong piece shows its second child too.
  if (piece->ChildCount() >= 2) piece->Child(1)->SetActive(true);
  // A node outside the sequence gets a new number and is judged like the others: wrong at once
  // under OnCLICK, or filling a place of the entry under OnEND.
  const SimpleSequenceRules::Tap tap = rules.Press(IdOf(piece));
  Mirror();
  if (tap.repeated) return Log("Kliknuo na istog");
  if (tap.added) Log("U Listu je dodat: {}", piece->name);
  if (tap.finished) PlayCalls(onFinish);
  if (tap.wrong) PlayCalls(onWrong);
}

// Also expects the first object again, so that the right first tap after a reset is not wrong.
void PzSequence::ResetSequence() {
  rules.Reset();
  Mirror();
}

void PzSequence::FinishMinigame(bool includeEvents) {
  MinigameController& minigames = *MinigameController::instance;
  if (!minigames.IsMiniGameActive()) return;
  FinishOnce();
  if (includeEvents) PlayCalls(onFinish);
  // The events may have ended it already.
  if (minigames.IsMiniGameActive()) minigames.Finish();
}

}  // namespace game::kit
