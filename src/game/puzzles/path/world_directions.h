#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {
class PzSpriteFader;
}

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A token on a grid of slots that the player walks, one orthogonal neighbour at a time, along a
// route; the route is judged once it is as long as the one wanted, and a wrong one starts over.
class PzWorldDirections : public KitPuzzle {
 public:
  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<Node> slot;
    Ref<kit::PzSpriteFader> glow;
  };
  struct Slots {
    static void Describe(Type<Slots>& type);
    List<Slot> slot;  // one row
  };
  // A cell of the grid.
  struct Index {
    int row = 0;
    int coll = 0;
    int Distance(const Index& other) const { return Distance(other.row, other.coll); }
    int Distance(int r, int c) const { return std::abs(row - r) + std::abs(coll - c); }
  };

  static void Describe(Type<PzWorldDirections>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void CanClick(bool value);
  void ResetMg();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void EndMove() override;

  // The slot of that object, if it is one.
  std::optional<Index> SlotOf(const Ref<Node>& object) const;
  const Slot& At(const Index& index) const { return slot[index.row].slot[index.coll]; }
  void LightReachable(bool lit) const;
  void MoveToken(const Index& target);
  void CheckStep();

  Ref<Node> token;  // a child of the slot it stands on
  float moveTime = 0.5f;
  float resetEventDuration = 1.5f;
  List<Slots> slot;  // the rows
  List<Ref<Node>> winSequence;
  PzEventSystem onClick, onTokenMove, onFinish, onReset;
  bool isWrong = false;
  bool canClick = true;
  int clickAmount = -1;
  Index tokenIndex, tokenOriginalIndex;
  bool isTokenSelected = false;
};

}  // namespace game::kit
