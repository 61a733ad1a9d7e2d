/*
 * Carries what the kit's puzzles share: ending a minigame, blocking input during moves, and timed
 * routines. A win passes through FinishOnce, so its events and report happen once, whereas
 * FinishMinigame is a forced end that goes on even if the puzzle was already over.
 */
#include "game/puzzles/common/kit_puzzle.h"

#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::kit {

using level::InputManager;
using level::MinigameController;

void KitPuzzle::Describe(Type<KitPuzzle>& type) {
  type.Base<PuzzleCore>()
      .Fields(FIELD(canPlay))
      .Operations(OPERATION(CanPlay), OPERATION(FinishMinigame));
}

void KitPuzzle::FinishMinigame(bool includeEvents) {
  MinigameController& minigames = *MinigameController::instance;
  if (!minigames.IsMiniGameActive()) return;
  FinishOnce();
  if (includeEvents) FinishWithEvents();
  // Asked again because the events may already have ended the minigame.
  if (minigames.IsMiniGameActive()) minigames.Finish();
}

void KitPuzzle::FinishWithEvents() {
  if (FinishEvents()) return FinishEvents()->InvokeEvents();
  Log("<color=yellow>Nije bio moguc poziv Finish eventa.</color>");
}

void KitPuzzle::Win(const PzEventSystem* events, EventOrder order) {
  if (!FinishOnce()) return;
  if (events && order == EventOrder::BeforeReport) events->InvokeEvents();
  const auto minigame = WonMinigame();
  // A minigame that is not active is not reported, though the events still fire.
  if (minigame && minigame->isActive) MinigameController::instance->SetEndFinish(minigame);
  if (events && order == EventOrder::AfterReport) events->InvokeEvents();
}

Ref<level::MinigameObject> KitPuzzle::WonMinigame() const {
  return node->Get<level::MinigameObject>();
}

void KitPuzzle::BlockInputForMove() {
  // The flag makes repeated calls in one move disable input once, to match the single enabling in
  // OnMoveEnded.
  if (!std::exchange(inputBlocked, true)) InputManager::instance->DisableInputs();
}

void KitPuzzle::TurnPiece(const Ref<Node>& piece, float degrees, float seconds) {
  const Quat start = piece->LocalRotation(), end = start * TurnZ(degrees);
  // The target is the piece's own position, so the move only supplies the timing; its end sets the
  // exact rotation.
  MovePiece(
      piece, piece->Position(), seconds,
      [=](float share, Vec3) { piece->SetLocalRotation(Lerp(start, end, share)); },
      [=] { piece->SetLocalRotation(end); });
}

void KitPuzzle::OnMoveEnded() {
  // Runs before input opens, so no tap comes in between.
  EndMove();
  if (std::exchange(inputBlocked, false)) InputManager::instance->EnableInputs();
}

void KitPuzzle::StartEvents(const List<PzEvent>& events) {
  for (const PzEvent& event : events) Start(event.InvokeDelayed());
}

// `apply` is taken by value because the routine outlives the call. For 0.5 seconds at 0.2 a frame
// the shares are 0.4, 0.8 and 1, the last clamped from 1.2.
Routine Animate(float seconds, std::function<void(float)> apply) {
  if (seconds <= 0) apply(1);
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += DeltaTime();
    apply(Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
}

Routine CallAfter(float seconds, Callbacks calls) {
  co_await Seconds(seconds);
  calls();
}

}  // namespace game::kit
