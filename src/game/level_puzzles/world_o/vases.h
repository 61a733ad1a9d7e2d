#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

namespace game::world_o {

using namespace level_puzzles;

// A vase of the flower shelf, holding one kind of flower.
class O_4_MG_Vase : public SwapPart {
 public:
  static void Describe(Type<O_4_MG_Vase>& type);

  // Its height in its slot, for its kind of flower: 0 in a slot that the shelf has not.
  float Return_Y_Pos() const;
  void MoveToPosition(Vec3 localPosition);
  void SetSpriteRenderer() override;

  int flowerType = 1;  // an O_4_MG_PuzzleController::FlowerType, from 1
};

// Five vases on a stepped shelf, to be set each in its own place; a vase stands higher or lower
// for its flower and its slot. The room's own vases show the flowers as the shelf has them.
class O_4_MG_PuzzleController : public SwapPuzzle {
 public:
  NESTED_ENUM(FlowerType, None, Sunflower, Hyacinth, Rose, Daisy, Aconite);

  O_4_MG_PuzzleController();
  static void Describe(Type<O_4_MG_PuzzleController>& type);

  // The height for flower `kind` in `slot`, or 0.
  float HeightFor(int slot, int kind) const;

  static inline PerWorld<Ref<O_4_MG_PuzzleController>> instance;
  List<float> vase_1_positions, vase_2_positions, vase_3_positions, vase_4_positions,
      vase_5_positions;

 private:
  void OnCreate() override { instance = Ref(this); }
  void Deal() override;
  Vec3 PlaceInSlot(SwapPart& part, Vec3 partnerPosition) override;
};

// Marks the shelf's reset button, for the room's reactions to take.
class O_4_MG_ResetButton : public Component {
 public:
  static void Describe(Type<O_4_MG_ResetButton>&) {}
};

// The room's vases, which show the flowers that the shelf in the close-up holds in each slot.
class O_4_Flowers_Scene_Controller : public Component {
 public:
  static void Describe(Type<O_4_Flowers_Scene_Controller>& type);

  void SetUpFlowersInScene(const List<Ref<SwapPart>>& shelf);
  // Shows flower `kind` in the room's vase of `slot`, and none other.
  void SetUpFlower(int slot, int kind);
  void DisableFlowersInVase(int slot);

  static inline PerWorld<Ref<O_4_Flowers_Scene_Controller>> instance;
  List<Ref<Node>> vases;  // by slot; a vase's children are its flowers, by kind from 1

 private:
  void OnCreate() override { instance = Ref(this); }
};

}  // namespace game::world_o
