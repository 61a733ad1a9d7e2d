#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The animal jigsaw, a select-and-swap puzzle.
namespace game::world_c {

using namespace level_puzzles;

// Places that stand empty until the room hands each an animal, in their order; then two taps swap
// two, until each slot shows the animal that it wants.
class JigsawMGController_C_1 : public SwapPuzzle {
 public:
  NESTED_ENUM(AnimalType, None, Koala, Spider, Snake, Bat, Kangoo);

  JigsawMGController_C_1();
  static void Describe(Type<JigsawMGController_C_1>& type);

  // Shows the animal of that name on the first empty place.
  void PlaceElementOnEmptyPlace(const std::string& animal);
  // Once every place shows an animal, they can be swapped.
  void CheckAllPartsDroped();
  void CheckGameFinished() override;

 private:
  void Deal() override;
  List<List<int>> AcceptedSlots() const override;
  bool TakesTaps() const override { return filled; }

  List<AnimalType> flagTypes;  // by slot
  bool filled = false;
};

// Its children show the animals, in the order of their kinds, None apart.
class JigsawPart_C_1 : public SwapPart {
 public:
  JigsawPart_C_1();
  static void Describe(Type<JigsawPart_C_1>& type);

  void SetSpriteRenderer() override;
  void SetUpColliders(bool on) { SetTouchable(*node, on); }
  bool CheckFieldISEmpty() const;
  void SetUpAnimal(JigsawMGController_C_1::AnimalType animal);

  JigsawMGController_C_1::AnimalType animalType = JigsawMGController_C_1::AnimalType::None;
};

}  // namespace game::world_c
