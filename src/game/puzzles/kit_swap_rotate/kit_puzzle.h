#pragma once

#include "engine/physics/queries.h"
#include "game/level/events/pz_event.h"
#include "game/level/minigames/mini_game_input_controller.h"
#include "game/prelude.h"

namespace game::kit_swap_rotate {

using level::PzEvent;
using level::PzEventSystem;

// The base of the kit's puzzles, which content configures and wires up with events. A skip leaves
// one as it is until content calls FinishMinigame.
class KitPuzzle : public level::MiniGameInputController {
 public:
  static void Describe(Type<KitPuzzle>& type);

  void CanPlay(bool state) { canPlay = state; }
  // Finishes the active minigame without looking at the board.
  void FinishMinigame(bool includeEvents);

 protected:
  enum class EventOrder { BeforeReport, AfterReport };

  // An override of these two calls this class's first.
  void OnEnable() override;
  void OnDisable() override;

  // What FinishMinigame(true) fires; null for a puzzle that has no such events.
  virtual const PzEventSystem* FinishEvents() const { return nullptr; }
  // Runs after every move, and calls Win if the board is solved.
  virtual void WinCheck() {}

  // Allowed to play, with no move under way, and neither won nor finished.
  bool TakesInput() const { return canPlay && !completeMove && !over; }
  // Blocks all input while `motion` plays, then calls `complete` and WinCheck. If the puzzle is
  // switched off meanwhile, `complete` runs at once, so it must put everything in its end state.
  void RunMove(Routine motion, std::function<void()> complete);
  // Fires the events and finishes the minigame on this node, once.
  void Win(const PzEventSystem* events = nullptr, EventOrder order = EventOrder::BeforeReport);
  // These end with the puzzle, unlike an event system's.
  void StartEvents(const List<PzEvent>& events);

  bool canPlay = true;

 private:
  Routine PlayMove(Routine motion);
  void EndMove();

  std::function<void()> completeMove;
  RoutineHandle move;
  bool checkWhenEnabled = false;
  bool over = false;
};

// Calls `apply` every frame, from now on, with the share of `seconds` that has passed, ending on 1.
Routine Animate(float seconds, std::function<void(float)> apply);

}  // namespace game::kit_swap_rotate
