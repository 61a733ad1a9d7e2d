#pragma once

#include "game/level/objects/clickable_object.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::level {
class ReactionObject;
}

namespace game::kit {

// Parts that the level's reactions pick, two at a time, to change places until they stand in the
// final order. Part i answers the reaction id "part" and its number; the picked part pulses.
class PzSwapMinigame : public KitPuzzle {
 public:
  using Part = Ref<level::ClickEventObject>;

  static void Describe(Type<PzSwapMinigame>& type);

  // Wires each part to its reactions, once, and starts afresh.
  void EnableMinigame();
  void SelectPart(int i);
  void CompleteMinigame();

  // "part01" to "part09", then "part010", "part11" and on.
  static std::string ReactionIdOf(int i);

  // A swap is under way, in any of these puzzles: picks wait.
  static inline PerWorld<bool> blocking{false};
  // The part picked first, in any of these puzzles; -1 for none.
  static inline PerWorld<int> selected{-1};

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void EndMove() override;
  void WinCheck() override;

  bool Wire(int i);
  Routine Pulse(Ref<Node> part);
  void StartPulse(int i);
  // Every pulsing part goes back to its own size.
  void StopPulses();
  void StopPulse(int i);
  void SwapPending();

  bool enableOnStart = false;
  float swapAnimationDuration = 0.25f;  // seconds of one pulse, and of the move
  List<Part> startPosition, finalPosition, values;
  PzEventSystem onSelect, onSwap;

  rules::SwapRules board;  // of `values`, over the places of `startPosition`
  List<Ref<level::ReactionObject>> wired;
  std::map<int, RoutineHandle> pulses;  // by part
  int pending = -1;                     // the second part of the swap that waits
};

}  // namespace game::kit
