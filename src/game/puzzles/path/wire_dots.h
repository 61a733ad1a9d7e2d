#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/path/wire_rules.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A grid of coloured dots, on which the player drags straight wires from dot to dot; a wire over
// free dots of one colour lights them, and every dot lit wins. A button clears the grid.
class PzWireDots : public KitPuzzle {
 public:
  struct Dots {
    static void Describe(Type<Dots>& type);
    std::string color;
    Ref<Node> dotObject;  // its first child is its glow
    bool isSelected = false;
  };

  PzWireDots() { canPlay = false; }
  static void Describe(Type<PzWireDots>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  using Cell = WireRules::Cell;

  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }

  std::optional<Cell> CellOf(const Ref<Node>& object) const;
  Dots& At(Cell cell) { return initialArray[rules.IndexOf(cell)]; }
  void Hover(const Ref<Node>& over);
  void AimArrow(const Ref<Node>& at);
  void DestroyArrow();
  void Light(const List<Cell>& wire, bool lit);
  static void Glow(const Dots& dot, bool lit);
  void EndDrag();
  void Restart();

  bool canClick = true;
  List<Dots> samplePremolds;  // one of each colour, named as its dots are
  List<Dots> initialArray;    // the dots, row by row
  Vec2 gridSize;              // rows, then dots in a row
  bool isHolding = false;
  Dots selectedDot, endDot;
  Vec2 selectDotCor{-1}, endDotCor{-1};
  Ref<Node> dotObjectsParent;
  Ref<Node> restartButton;
  Ref<Node> arrowPremold;  // a sliced sprite that points right
  PzEventSystem onResetClick, completed, onClick, onGlow;
  List<Cell> activeList;  // the free dots of the wire under the finger
  bool listGenerated = false;
  bool oneObjectClicked = false;  // no good wire is pending
  Ref<Node> hitHolder;
  bool objectsTurnedOn = false;
  Ref<Node> arrowObject;
  float distanceBetween = 0;
  Vec3 pos, lookRotation, lookDirection;  // kept for content, read by nothing

  WireRules rules;
};

}  // namespace game::kit
