#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

// The caretaker's flag.
namespace game::world_k {

using namespace level_puzzles;

ENUM(ColorType, None, Yellow, White, Red, Green);

// A pot of paint, or a field of the flag. A pot's first child marks it as picked; a field shows
// one of its looks, in the order green, white, yellow and red.
class PaintField_K_5 : public Component {
 public:
  static void Describe(Type<PaintField_K_5>& type);

  void DisableField();
  void EnableField();
  void ColorThisField(ColorType color);

  ColorType colorType = ColorType::None;  // a pot's colour; a field's as painted
  bool sampleFiled = false;               // a pot
  bool colorField = false;                // a field that counts
  ColorType finishColorType = ColorType::None;
  List<Ref<Node>> colors;
};

// A tap on a pot picks its colour, and a tap on a field paints it so. The flag is done when every
// field shows its colour.
class PaintMGController_K_5 : public LevelPuzzle {
 public:
  PaintMGController_K_5();
  static void Describe(Type<PaintMGController_K_5>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void SolvePuzzle() {}
  void CheckFinish();

  bool finished = false;
  List<Ref<PaintField_K_5>> sourceBlocks;   // the pots
  List<Ref<PaintField_K_5>> coloredBlocks;  // the fields
  ColorType activeColor = ColorType::None;

 private:
  void ActivateColorField(PaintField_K_5& pot);
};

}  // namespace game::world_k
