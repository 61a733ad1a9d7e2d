#pragma once

#include "engine/physics/queries.h"
#include "game/level/events/pz_event.h"
#include "game/prelude.h"
#include "game/puzzles/core/puzzle_core.h"

namespace game::level {
class MinigameObject;
}

namespace game::kit {

using level::PzEvent;
using level::PzEventSystem;

// The base of the kit's puzzles, which content configures and wires up with events. A skip leaves
// one as it is until content calls FinishMinigame.
class KitPuzzle : public core::PuzzleCore {
 public:
  static void Describe(Type<KitPuzzle>& type);

  virtual void CanPlay(bool state) { canPlay = state; }
  // Finishes the active minigame without looking at the board.
  void FinishMinigame(bool includeEvents);

 protected:
  enum class EventOrder { BeforeReport, AfterReport };

  // What FinishMinigame(true) fires; null for a puzzle that has no such events.
  virtual const PzEventSystem* FinishEvents() const { return nullptr; }
  // What FinishMinigame(true) does before it finishes: by default, fires FinishEvents.
  virtual void FinishWithEvents();
  // The minigame that a win finishes: the one on this node, if any.
  virtual Ref<level::MinigameObject> WonMinigame() const;
  // Allowed to play, with no move under way, and neither won nor finished.
  bool TakesInput() const { return canPlay && !IsMoving() && !IsOver(); }
  // Blocks all input until the pieces that are then moved have arrived, and EndMove has run.
  void BlockInputForMove();
  // Turns `piece` in its parent by `degrees` about z over `seconds`, as a move, which ends on
  // the whole turn.
  void TurnPiece(const Ref<Node>& piece, float degrees, float seconds);
  // Once the pieces of a move lie on their targets, before WinCheck.
  virtual void EndMove() {}
  // Fires the events and finishes the minigame on this node, once.
  void Win(const PzEventSystem* events = nullptr, EventOrder order = EventOrder::BeforeReport);
  // These end with the puzzle, unlike an event system's.
  void StartEvents(const List<PzEvent>& events);

  bool canPlay = true;

 private:
  void OnMoveEnded() final;

  bool inputBlocked = false;
};

// Calls `apply` every frame, from now on, with the share of `seconds` that has passed, ending on 1.
Routine Animate(float seconds, std::function<void(float)> apply);
// Makes the calls after `seconds` of game time. Started on a puzzle, it ends with it.
Routine CallAfter(float seconds, Callbacks calls);

}  // namespace game::kit
