#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_f {

using namespace level_puzzles;

// A number, an operator or the equals sign on the lid of the box. Once chosen it shows lit and
// cannot be chosen again until the lid is cleared.
class MathBox_SingleField_F_3 : public Component {
 public:
  static void Describe(Type<MathBox_SingleField_F_3>& type);

  void SelectField();
  void DeSelectField();
  void BlockFields() { SetTouchable(*node, false); }
  void UnblockFields() { SetTouchable(*node, true); }

  std::string fieldValue;
  bool equallyOperand = false;
};

// A lid of numbers and operators, each to be used once, from which to make a sum that comes to the
// box's number; equals tests it.
class MathBoxMGController_F_3 : public LevelPuzzle {
 public:
  MathBoxMGController_F_3();
  static void Describe(Type<MathBoxMGController_F_3>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void BlockAllFields();
  void ResetAllFields();
  void GameFinished() { Win(); }

  List<Ref<MathBox_SingleField_F_3>> allBlocks;
  double finalResult = 3;

 private:
  void SetUp() override { finalString.clear(); }
  void Wrong() { PlaySound(SoundItem::F3BledneRozwiazanie); }

  std::string finalString;
};

}  // namespace game::world_f
