#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_f/balance_rules.h"

namespace game::world_f {

using namespace level_puzzles;

// Goods on the table beside the balance.
class Cell_F_4_Crosbar_SingleElement : public Component {
 public:
  NESTED_ENUM(ItemType, None, Camambert, Baguette, Macaron);
  static void Describe(Type<Cell_F_4_Crosbar_SingleElement>& type);

  void DisableMoving() { SetTouchable(*node, false); }
  void EnableMoving() { SetTouchable(*node, true); }
  void SetLayerOrder(int order);
  void ReturnLayerOrder() { SetLayerOrder(baseOrder); }

  int weight = 0;
  ItemType itemType = ItemType::None;
  int indexInList = 0;

 private:
  void OnStart() override;
  int baseOrder = 0;
};

// A place on a pan, which shows an item put there; a tap takes it back to the table.
class Cell_F_4_CrossBar_TasElement : public Component {
 public:
  static void Describe(Type<Cell_F_4_CrossBar_TasElement>& type);

  void SetState(bool state);
  void SetSide(bool left) {
    leftSide = left;
    rightSide = !left;
  }
  void SetIndex(int tempInd) { indexInMainList = tempInd; }
  void SetWeight(int value) { weight = value; }

  bool is_active = false;
  int indexInMainList = 0;
  bool leftSide = false, rightSide = false;
  int weight = 0;
};

// A balance with two pans, onto which the goods on the table are dragged. Its beam tilts by the
// difference of their weights; it is solved when every item is on a pan and both weigh the same.
class Cell_F_4_CrossBar_Controller : public LevelPuzzle {
 public:
  using ItemType = Cell_F_4_Crosbar_SingleElement::ItemType;

  Cell_F_4_CrossBar_Controller();
  static void Describe(Type<Cell_F_4_CrossBar_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void EnableMove() { EnableExitZZ(); }
  void CheckDrop(const Hit& hit);
  void UnDrop(Cell_F_4_CrossBar_TasElement& place);
  // Says whether the item found a place of its kind on that pan.
  bool TurnOnElementOnLeftWeight(ItemType itemType) { return PutOnPan(itemType, true); }
  bool TurnOnElementOnRightWeight(ItemType itemType) { return PutOnPan(itemType, false); }
  void CheckGameFinished();

  List<Ref<Cell_F_4_Crosbar_SingleElement>> allBlocks;
  Ref<Node> crossBarObj;
  List<Ref<Cell_F_4_CrossBar_TasElement>> camambertsLeft, camambertsRight, baguetteLeft,
      baguetteRight, macaronsLeft, macaronsRight;
  int IgnoreMe = 0;  // layers that a drop does not see
  std::string leftSpot = "DropSpotLeftWeight", rightSpot = "DropSpotRightWeight";

 private:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnExitFreed() override { canMoveAgain = true; }

  bool PutOnPan(ItemType itemType, bool left);
  List<Ref<Cell_F_4_CrossBar_TasElement>> PlacesOf(ItemType itemType, bool left) const;
  Routine LerpCrossweight(float startAngle, float endAngle, float time);
  void EndTilt(float angle);

  Ref<Cell_F_4_Crosbar_SingleElement> tempBlock;
  DragByOffset drag;
  BalanceRules pans;
  bool canMoveAgain = true;
  float currentAngle = 0;
  float targetAngle = 0;  // of the latest tilt
  int tilts = 0;          // running
  bool testWhenEnabled = false;
};

}  // namespace game::world_f
