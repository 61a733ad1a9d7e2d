#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {
class PzSpriteFader;
}

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A one-stroke puzzle on a graph of dots: a tap on a neighbouring dot moves the token there and
// draws the line between. Either every line may be drawn once and all must be, or every dot may
// be visited once and all must be; a player who is stuck starts again.
class PzVisitOnce : public KitPuzzle {
 public:
  NESTED_ENUM(VisitType, Visit_Line_Once, Visit_Dot_Once);

  struct NeighborState {
    static void Describe(Type<NeighborState>& type);
    Ref<Node> neighbor;        // the dot at the other end
    Ref<Node> connectingLine;  // active while drawn
    bool defaultState = false;
  };
  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<Node> dot;
    Ref<Node> dotGlow;
    List<NeighborState> neighbor;
    bool isVisited = false;
  };

  PzVisitOnce() { canPlay = false; }
  static void Describe(Type<PzVisitOnce>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ResetMg();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void EndMove() override;

  int SlotOf(const Ref<Node>& object) const;
  bool LineDrawn(const NeighborState& edge) const;
  bool IsStuck() const;
  bool IsWon() const;
  void TryMove(int target);
  void AfterMove();
  void DeactivateLines();

  VisitType visitType = VisitType::Visit_Line_Once;
  bool dontUseToken = false;
  float movementTime = 0.25f;
  Ref<Node> token;
  int tokenIndex = 0;
  List<Slot> neighbor;  // the dots
  PzEventSystem onClick, onFinish, onReset, onStartMove, onEndMove;
  int tokenDefaultIndex = 0;
  Ref<Node> tokenDefaultParent;
  bool canClick = false;
  bool canReset = false;
};

}  // namespace game::kit
