#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

// The battery leads of the caretaker's workbench.
namespace game::world_k {

using namespace level_puzzles;

// A terminal in the top or the bottom row; its first child marks it as chosen.
class WireMGField_K_3 : public Component {
 public:
  static void Describe(Type<WireMGField_K_3>& type);

  void EnablePoint() { usedPoint = false; }
  void Select();
  void Deselect();

  bool topPosition = false;
  bool usedPoint = false;  // a lead ends here
  int finalIndex = 0;      // the terminal of the other row that it belongs with has the same
};

// A lead laid between two terminals, the first chosen first.
class Wire_K_3 : public Component {
 public:
  static void Describe(Type<Wire_K_3>& type);

  bool CheckPairsIsCorrect() const;

  List<Ref<WireMGField_K_3>> pointsForWire;
};

// Two taps, on a terminal of each row, lay a lead between them, and a tap on a lead takes it up.
// When five lie, they are judged: each must join two terminals that belong together.
class WireMGController_K_3 : public LevelPuzzle {
 public:
  WireMGController_K_3();
  static void Describe(Type<WireMGController_K_3>& type);

  void Pressed(Vec3, const Hit&) override {}
  void Holding(Vec3) override {}
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void EnableMove();
  void CheckGameFinished();

  Ref<Wire_K_3> wireObj;     // the template of a lead, 4 long along its y axis
  Ref<Node> holderForWires;  // holds the leads and nothing else
  bool canMoveAgain = true;

 private:
  static constexpr int kWires = 5;

  void DestroyWire(Wire_K_3& wire);
  void SwitchPosition(WireMGField_K_3& old, WireMGField_K_3& chosen);
  void DeselectObj(Ref<WireMGField_K_3> old, Ref<WireMGField_K_3> chosen);

  Ref<WireMGField_K_3> tempBlock;  // the chosen terminal
};

}  // namespace game::world_k
