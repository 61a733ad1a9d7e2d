#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/rotate/rotation_rules.h"

namespace game::kit {

// Symbols of pieces spread about their centres. One button turns a symbol, another its pieces
// about themselves; the merge button gathers them, and each symbol that stands right then locks.
// Once all have, it raises its ids and fires its events, and leaves the minigame to them.
class PzPuzzleLock : public KitPuzzle {
 public:
  struct SymbolPiece {
    static void Describe(Type<SymbolPiece>& type);

    Ref<Node> piece;
    Vec3 startLocalPos;
    float correctAngle = 0;  // whole degrees; only the first piece's counts
  };

  struct Symbol {
    static void Describe(Type<Symbol>& type);

    Ref<Node> rotateAroundSelfBtn, rotateCircleBtn, symbolToRotate;
    float correctAngle = 0;  // whole degrees
    List<SymbolPiece> piece;
    PzEventSystem onCorrect;
    bool isCorrect = false;
  };

  static void Describe(Type<PzPuzzleLock>& type);
  PzPuzzleLock() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  enum class Phase { Idle, Gathering, Waiting, Spreading };

  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void EndMove() override;
  void WinCheck() override;

  bool CanStart() const { return TakesInput() && phase == Phase::Idle; }
  void TurnSymbol(Symbol& chosen);
  void TurnPieces(Symbol& chosen);
  void Merge();
  void Spread();
  // Turns `turned` by `degrees` about z over `seconds`, in the world or in its parent.
  void Turn(const Ref<Node>& turned, float degrees, float seconds, bool local);
  void MovePieces(bool toCentre);

  float angleToRotateCircle = 60;
  float timeToRotateCircle = 0.3f;
  float angleToRotateSelf = 45;
  float timeToRotateSelf = 0.3f;
  Ref<Node> buttonMergeAll;
  float timeToMerge = 0.4f;
  float mergeButtonAngleRotation = 90;
  List<Symbol> symbol;
  List<std::string> reactionOnFinish;
  PzEventSystem onClick, onMergePress, onRotateCirclePress, onRotateSelfPress, onFinish;

  rules::LockRules lock;
  Phase phase = Phase::Idle;
  Quat buttonStart;
};

}  // namespace game::kit
