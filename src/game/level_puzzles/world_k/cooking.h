#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

// The stove of the caretaker's kitchen.
namespace game::world_k {

using namespace level_puzzles;

class FoodMGController_K_2;

// What a part of the stove is, and what a drop spot takes.
ENUM(FoodFieldType, None, Eggs, Knife, Sausage, Spices, Spoon, Vegetables, PlaceForChopping,
     CookingField, Knob, Plate);

// Something on the stove that is dragged or tapped: an ingredient, a tool, the chopping board or
// the knob. A part with two children shows the first in its usual look and the second in its other
// one, such as the spoon empty and full.
class FoodField_K_2 : public Component {
 public:
  static void Describe(Type<FoodField_K_2>& type);

  int GetRenderOrder() const;
  void SetRenderOrder(int order);
  void SetRenderOrderWithDelay(int order, float seconds);
  void MoveToPosition(Vec3 position);
  void MoveToPositionFinal(Vec3 position);
  void RotateObject();
  void PlayErrorAnim();
  void GetStartPos();
  // Back to how the stove was first laid.
  void Reset();
  void SpoonFull();
  void SpoonEmpty(int plate);

  FoodFieldType foodFieldType = FoodFieldType::None;
  FoodFieldType foodInsideType = FoodFieldType::None;  // on the chopping board: what lies on it
  bool disableCollider = false;
  bool foodChoped = false;
  bool emptyField = true;  // on the chopping board: nothing lies on it
  Vec3 startPos;           // its local place, taken a moment after the start
  Ref<Node> objForAnim;    // the knob's error sign
  bool spoonFull = false;
  int spoonEmptyCounter = 0;  // servings made

 private:
  void OnStart() override;
  Ref<Sprite> Look(int child) const;
  void ShowLook(bool other);
  void TurnUpright();

  friend class FoodMGController_K_2;
};

// The pot and the plates: where chopped food and the spoon are dropped.
class CookingField_K_2 : public Component {
 public:
  static void Describe(Type<CookingField_K_2>& type);

  void AddFoodInList(FoodFieldType kind);
  bool IsIngerdientsOrderCorrect() const;
  void Reset() { foodList.clear(); }

  FoodFieldType foodFieldType = FoodFieldType::None;
  List<FoodFieldType> foodList;  // each kind once, in the order it first came
  List<FoodFieldType> correctFoodOrder;
  bool soupCooked = false;
};

// Ingredients are laid on the chopping board and chopped with the knife, then put into the pot in
// the recipe's order; the knob cooks them, and two spoonfuls served onto the plates finish it. The
// room shows each result by the reaction ids that it raises. A reset starts the cooking again.
class FoodMGController_K_2 : public LevelPuzzle {
 public:
  FoodMGController_K_2();
  static void Describe(Type<FoodMGController_K_2>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void CheckIngradientsOrder();
  void ResetMG();
  void MgFinished() { Win(); }
  void Glide(FoodField_K_2& part, Vec3 target, bool colliderStaysOff);

  static inline Ref<FoodMGController_K_2> _instance;

  Ref<FoodField_K_2> placeForChoping;
  Ref<CookingField_K_2> cookingFieldDropSpot;
  int layerMask = -1;
  List<Ref<FoodField_K_2>> allBlocks;  // the fourth is the spoon
  Ref<Node> ingredientsInPot;
  Ref<Node> potFull, potHalfFull, plateFull, plateHalfFull, plateFull_2, plateHalfFull_2,
      resetButton, knobButton;
  Vec3 choppingPlace = {-0.33f, 1.72f, 0};  // an ingredient's local place on the board
  bool mg_finished = false;
  bool spoonSelected = false;
  bool knobEnabled = false;

 private:
  void SetUp() override;
  void OnWon() override;
  void OnSkipped() override;
  void OnDisable() override;

  void Click(const Hit& hit);
  void Drop(FoodField_K_2& held, Vec3 position);
  void DropIngredient(FoodField_K_2& held, Vec3 position);
  void ServeWithSpoon(FoodField_K_2& held);
  void GlideBack(FoodField_K_2& part) { Glide(part, drag.Home(), false); }
  void ClearBoard();
  void Tail();
  bool IsFixed(const FoodField_K_2& part) const;

  Ref<FoodField_K_2> tempBlock;
  Ref<FoodField_K_2> blockOnWood;
  int currentLayerIndex = 0;
  DragByOffset drag;
};

}  // namespace game::world_k
