/*
 * Gives puzzles one way to play a move, with input off, and one way to finish. A non-empty
 * `completeMove` means that a move is under way; RunMove fills it and EndMove empties it, whether
 * the motion ran out or OnDisable cut it short. `over` closes the puzzle to input after a win or a
 * finish.
 */
#include "game/puzzles/kit_swap_rotate/kit_puzzle.h"

#include "game/level/input/input_manager.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::kit_swap_rotate {

using level::InputManager;
using level::MinigameController;

void KitPuzzle::Describe(Type<KitPuzzle>& type) {
  type.Base<MiniGameInputController>()
      .Fields(FIELD(canPlay))
      .Operations(OPERATION(CanPlay), OPERATION(FinishMinigame));
}

void KitPuzzle::FinishMinigame(bool includeEvents) {
  MinigameController& minigames = *MinigameController::instance;
  if (!minigames.IsMiniGameActive()) return;
  over = true;
  if (includeEvents && FinishEvents()) {
    FinishEvents()->InvokeEvents();
  } else if (includeEvents) {
    Log("<color=yellow>Nije bio moguc poziv Finish eventa.</color>");
  }
  // Asked again because the events just fired may have ended the minigame themselves.
  if (minigames.IsMiniGameActive()) minigames.Finish();
}

void KitPuzzle::Win(const PzEventSystem* events, EventOrder order) {
  // The first call sets `over` and later ones return, so a repeated WinCheck cannot fire the
  // events twice.
  if (std::exchange(over, true)) return;
  if (events && order == EventOrder::BeforeReport) events->InvokeEvents();
  const auto minigame = node->Get<level::MinigameObject>();
  if (minigame && minigame->isActive) MinigameController::instance->SetEndFinish(minigame);
  if (events && order == EventOrder::AfterReport) events->InvokeEvents();
}

void KitPuzzle::RunMove(Routine motion, std::function<void()> complete) {
  // Stored before the routine starts, since EndMove calls it and an empty std::function would
  // throw.
  completeMove = std::move(complete);
  InputManager::instance->DisableInputs();
  move = Start(PlayMove(std::move(motion)));
  // Events that were fired on the way here may have switched the puzzle off.
  if (!IsRunning() && completeMove) OnDisable();
}

Routine KitPuzzle::PlayMove(Routine motion) {
  co_await motion;
  EndMove();
  WinCheck();
}

void KitPuzzle::EndMove() {
  // The member is emptied before the closure runs, so the move no longer counts as under way
  // inside it.
  std::exchange(completeMove, {})();
  InputManager::instance->EnableInputs();
}

void KitPuzzle::OnEnable() {
  MiniGameInputController::OnEnable();
  if (std::exchange(checkWhenEnabled, false)) After(0, &KitPuzzle::WinCheck);
}

// The win waits for the puzzle to be opened again, as the whole room may be going away.
void KitPuzzle::OnDisable() {
  MiniGameInputController::OnDisable();
  if (!completeMove) return;
  // The routine is stopped first, so that it cannot go on to call EndMove a second time.
  move.Stop();
  EndMove();
  checkWhenEnabled = true;
}

void KitPuzzle::StartEvents(const List<PzEvent>& events) {
  for (const PzEvent& event : events) Start(event.InvokeDelayed());
}

Routine Animate(float seconds, std::function<void(float)> apply) {
  // Zero or negative time applies the end state once and skips the loop, which avoids dividing by
  // zero. With 0.5 seconds and frames of 0.2, `apply` gets 0.4, 0.8 and 1.
  if (seconds <= 0) apply(1);
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += DeltaTime();
    apply(Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
}

}  // namespace game::kit_swap_rotate
