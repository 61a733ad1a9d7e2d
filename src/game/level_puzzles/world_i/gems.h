#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The gems, a select-and-swap puzzle.
namespace game::world_i {

using namespace level_puzzles;

// Gems in settings. Two of one colour are interchangeable.
class GemsMGController_I_4 : public SwapPuzzle {
 public:
  NESTED_ENUM(GemsType, None, Orange, Purple, Blue, Red, Green, Yellow, Pink, Light_Blue);

  GemsMGController_I_4();
  static void Describe(Type<GemsMGController_I_4>& type);

  void CheckGameFinished() override;

 private:
  List<List<int>> AcceptedSlots() const override;

  List<GemsType> finalGemsOrder;  // by slot
};

class Gems_Part_I_4 : public SwapPart {
 public:
  Gems_Part_I_4();
  static void Describe(Type<Gems_Part_I_4>& type);

  void SetSpriteRenderer() override;

  GemsMGController_I_4::GemsType gemsType = GemsMGController_I_4::GemsType::None;
};

}  // namespace game::world_i
