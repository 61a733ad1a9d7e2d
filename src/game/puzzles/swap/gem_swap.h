#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/gem_ring_rules.h"

namespace game::kit {

// Gems in the slots of a honeycomb. A tap on a slot turns the six gems around it on by a sixth;
// it is won when each slot holds a gem of the name that belongs there. The board is scrambled by
// random turns as it is made, and a reset brings that scramble back.
class PzGemSwap : public KitPuzzle {
 public:
  struct GemOrder {
    static void Describe(Type<GemOrder>& type);

    Ref<Node> slot;  // its first child is the gem that it holds
    Ref<Node> gem;   // the one that belongs here; only its name counts
    Ref<Node> originalGem;
    Vec3 originalGemLocPos;
  };

  static void Describe(Type<PzGemSwap>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ResetGems();
  // For scripted play of every deal in five taps for each turn of the scramble, the last of them
  // the one that solves it: puts `marker` on the slot to tap next, or, while fewer taps are needed
  // than calls are left, back where it was, off the slots.
  void MarkNextTurn(Ref<Node> marker);

 private:
  void OnCreate() override;
  const PzEventSystem* FinishEvents() const override { return &completedEvents; }
  void EndMove() override { canSwap = true; }
  void WinCheck() override;

  void Scramble();
  // Gives each gem of the ring its new slot, keeping it where it is in the world.
  List<Ref<Node>> Regroup(const List<std::pair<int, int>>& steps);
  void Turn(int centre);

  float neighborDistance = 2;
  int randomRotateTimes = 6;
  List<GemOrder> pairs;
  List<Ref<Collider>> allowedToRotate;
  PzEventSystem onClick, onSwap, completedEvents, onResetEvents;
  bool canSwap = true;
  bool canReset = true;

  GemRingRules rules, dealt;
  int marks = 0;
  std::optional<Vec3> markerRest;  // in its parent
};

}  // namespace game::kit
