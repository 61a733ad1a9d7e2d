/*
 * Runs three puzzles of tapping members in order; each keeps its attempt in a rules object and
 * copies that state into its described fields. PzTapSequence takes taps through Tap and
 * PzTapSequenceSimple through Pressed; both shut out further taps, play the tap's events and judge
 * it in WinCheck after winCheckDelay. PzTapSequenceExtended judges at once, inside Pressed.
 * OnStart sizes the rules to the member lists, which must keep their length from then on, as the
 * copying indexes both together.
 */
#include "game/puzzles/code/tap_sequence.h"

#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::kit {

using level::InputManager;
using level::MinigameController;

void TapMember::Describe(Type<TapMember>& type) {
  type.Fields(FIELD(sequenceObj), FIELD(onTap), FIELD(onReset), FIELD(isActive));
}

namespace {

Ref<Node> ObjectOf(const TapMember& member) { return member.sequenceObj; }
bool IsActive(const TapMember& member) { return member.isActive; }

void MirrorActive(List<TapMember>& members, const TapOrderRules& rules) {
  for (int member = 0; member < members.Count(); ++member) {
    members[member].isActive = rules.active[member];
  }
}

}  // namespace

void PzTapSequence::EventOnOrder::Describe(Type<EventOnOrder>& type) {
  type.Fields(FIELD(tapNumber), FIELD(onCorrect), FIELD(onWrong));
}

void PzTapSequence::Describe(Type<PzTapSequence>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(finishMG), FIELD(winCheckDelay), FIELD(lockRestartOn), FIELD(sequence),
              FIELD(onReset), FIELD(currentTap), FIELD(events), FIELD(onClick), FIELD(canTap))
      .Operations(OPERATION(Tap), OPERATION(EnableGame), OPERATION(DisableGame),
                  OPERATION(ResetAll));
}

void PzTapSequence::OnStart() { rules = TapOrderRules(sequence.Count(), lockRestartOn); }

void PzTapSequence::Mirror() {
  currentTap = rules.currentTap;
  MirrorActive(sequence, rules);
}

void PzTapSequence::Tap(Ref<Node> go) {
  if (!canTap || !canPlay || IsOver()) return;
  // Shut until this tap is judged. Each outcome opens it again, except a right last tap.
  canTap = false;
  const int member = FindMember(sequence, go, ObjectOf, IsActive);
  // A tap on something else counts as well, before ResetAll compares the count with the lock: with
  // lockRestartOn 2 and two right taps, a stray third makes currentTap 2 and the attempt restarts
  // at 2.
  rules.Tap(member);
  Mirror();
  onClick.InvokeEvents();
  if (member < 0) {
    ResetAll();
    canTap = true;
    return;
  }
  sequence[member].onTap.InvokeEvents();
  // A delayed call rather than a routine, so that taps come back even if the close-up shuts.
  After(winCheckDelay, [this, go] { WinCheck(go); });
}

void PzTapSequence::WinCheck(const Ref<Node>& go) {
  // Compares objects and not member indices, so an object listed at several places is right at
  // each of them. Content can call ResetAll during the delay and leave currentTap at -1, which the
  // range check catches.
  if (!sequence.HasIndex(currentTap) || sequence[currentTap].sequenceObj != go) {
    ResetAll();
    canTap = true;
    return;
  }
  for (const EventOnOrder& event : events) {
    // tapNumber counts from 0, and only the first event with that number plays.
    if (event.tapNumber != currentTap) continue;
    event.onCorrect.InvokeEvents();
    break;
  }
  if (!rules.IsLast()) {
    canTap = true;
    return;
  }
  if (!FinishOnce()) return;
  MinigameController& minigames = *MinigameController::instance;
  const auto minigame = node->Get<level::MinigameObject>();
  // With finishMG off the ending goes to SetEndFinish, but a node without a MinigameObject is
  // finished directly whatever finishMG says.
  if (!finishMG && minigame) return minigames.SetEndFinish(minigame);
  minigames.Finish();
}

void PzTapSequence::ResetAll() {
  const int restart = rules.Reset();
  Mirror();
  for (const EventOnOrder& event : events) {
    if (event.tapNumber < currentTap) event.onWrong.InvokeEvents();
  }
  // Members before the restart point are still active and part of the attempt, so their onReset
  // does not play.
  for (int member = std::max(restart, 0); member < sequence.Count(); ++member) {
    sequence[member].onReset.InvokeEvents();
  }
  onReset.InvokeEvents();
}

void PzTapSequenceSimple::Clickable::Describe(Type<Clickable>& type) {
  type.Fields(FIELD(obj), FIELD(onTap));
}

void PzTapSequenceSimple::Describe(Type<PzTapSequenceSimple>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(resetOnFirstWrong), FIELD(winCheckDelay), FIELD(sequence), FIELD(clickables),
              FIELD(onClick), FIELD(onReset), FIELD(onFinish), FIELD(currentTap), FIELD(canWin),
              FIELD(canTap))
      .Operations(OPERATION(ResetAll));
}

// No lock is passed, so every reset goes back to the first member.
void PzTapSequenceSimple::OnStart() { rules = TapOrderRules(sequence.Count()); }

void PzTapSequenceSimple::Mirror() {
  currentTap = rules.currentTap;
  MirrorActive(sequence, rules);
}

void PzTapSequenceSimple::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canTap || !canPlay || IsOver() || !hit) return;
  const int member = FindMember(sequence, hit.GetNode(), ObjectOf, IsActive);
  const int clickable =
      FindMember(clickables, hit.GetNode(), [](const Clickable& each) { return each.obj; });
  // A press on neither list leaves the attempt alone. A clickable is a tap with member -1: it uses
  // up a place in the order and is never right.
  if (member < 0 && clickable < 0) return;
  onClick.InvokeEvents();
  InputManager::instance->DisableInputs();
  canTap = false;
  rules.Tap(member);
  Mirror();
  if (member < 0) {
    clickables[clickable].onTap.InvokeEvents();
  } else {
    sequence[member].onTap.InvokeEvents();
  }
  // A delayed call rather than a routine, so that taps come back even if the close-up shuts.
  After(winCheckDelay, [this, member] { WinCheck(member); });
}

void PzTapSequenceSimple::WinCheck(int member) {
  if (!rules.IsRight(member)) {
    if (resetOnFirstWrong) {
      // Taps and inputs come back before ResetAll, so a block started by one of its events is not
      // lifted here.
      canTap = true;
      InputManager::instance->EnableInputs();
      return ResetAll();
    }
    // The mistake is only remembered: with three members, a wrong second tap still lets the third
    // in, and that one resets instead of winning.
    canWin = false;
  }
  InputManager::instance->EnableInputs();
  if (currentTap < sequence.Count() - 1) {
    canTap = true;
    return;
  }
  // canTap stays false after a win, while a failed attempt opens it again below.
  if (canWin) return Win(&onFinish);
  canTap = true;
  ResetAll();
}

void PzTapSequenceSimple::ResetAll() {
  rules.Reset();
  Mirror();
  canWin = true;
  for (const TapMember& each : sequence) each.onReset.InvokeEvents();
  onReset.InvokeEvents();
}

void PzTapSequenceExtended::SequenceMember::Describe(Type<SequenceMember>& type) {
  type.Fields(FIELD(obj), FIELD(onClick), FIELD(onClickDelayed), FIELD(onReset),
              FIELD(onResetDelayed), FIELD(clicked));
}

void PzTapSequenceExtended::Describe(Type<PzTapSequenceExtended>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(currentIndex), FIELD(previousIndex), FIELD(count), FIELD(correct),
              FIELD(enabledGame), FIELD(resetOn), FIELD(sequence), FIELD(onWrong))
      .Operations(OPERATION(EnableGame), OPERATION(DisableGame), OPERATION(ResetSequence));
}

void PzTapSequenceExtended::OnStart() { rules = TapRunRules(sequence.Count(), resetOn); }

void PzTapSequenceExtended::Mirror() {
  previousIndex = rules.previousIndex;
  count = rules.count;
  correct = rules.correct;
  for (int member = 0; member < sequence.Count(); ++member) {
    sequence[member].clicked = rules.clicked[member];
  }
}

// Goes by enabledGame and not by canPlay, and does not pass the press on to KitPuzzle.
// currentIndex is set even while the game is off.
void PzTapSequenceExtended::Pressed(Vec3, const Hit& hit) {
  if (!hit || IsOver()) return;
  currentIndex = FindMember(
      sequence, hit.GetNode(), [](const SequenceMember& each) { return each.obj; },
      [](const SequenceMember& each) { return each.clicked; });
  if (currentIndex < 0 || !enabledGame) return;
  const TapRunRules::Result result = rules.Tap(currentIndex);
  // The tap that brings on the reset plays no onClick of its own. The copied fields keep their
  // values from before it until ResetSequence updates them.
  if (result == TapRunRules::Result::Reset) return ResetSequence();
  Mirror();
  // Bound before the events run: one that calls ResetSequence sets currentIndex to -1, and the
  // delayed event below still needs the member.
  const SequenceMember& member = sequence[currentIndex];
  member.onClick();
  PlayEvent(member.onClickDelayed);
  if (result == TapRunRules::Result::Finished) Win();
}

// Starts a fresh run without playing any reset events, even if the game was already on.
void PzTapSequenceExtended::EnableGame() {
  enabledGame = true;
  rules.Reset();
  Mirror();
  currentIndex = -1;
}

// Plays the reset events of all members, clicked or not. Content can call it in the middle of a
// run, so it resets the rules itself, although after a wrong run TapRunRules has already done so.
void PzTapSequenceExtended::ResetSequence() {
  InputManager::instance->DisableInputsForDuration(1);
  for (const SequenceMember& member : sequence) {
    member.onReset();
    PlayEvent(member.onResetDelayed);
  }
  PlayEvents(onWrong);
  rules.Reset();
  Mirror();
  currentIndex = -1;
}

}  // namespace game::kit
