#pragma once

#include "engine/graphics/line_renderer.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/world_j/lacing_rules.h"

namespace game::world_j {

using namespace level_puzzles;

// An eyelet of the slipper. Those with one number are one to the pattern.
class SlippersPoints_J_2 : public Component {
 public:
  static void Describe(Type<SlippersPoints_J_2>& type);

  void ResetField() { fieldActive = true; }
  void SetUpFiledState(bool state) { fieldActive = state; }

  bool fieldActive = true;  // free to be laced through
  int fieldID = 0;
};

// The slipper of the rose guest room: a lace drawn in one stroke from eyelet to eyelet must pass
// them in the order of the pattern. A wrong stroke is unpicked half a second after it ends.
class SlippersMGController_J_2 : public LevelPuzzle {
 public:
  SlippersMGController_J_2();
  static void Describe(Type<SlippersMGController_J_2>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void CheckForHolding() { activateHolding = true; }
  void ResetLines();
  // With false, hides the close-up's animated figure; with true it does nothing.
  void AllowExitZZ(bool state);

  Ref<LineRenderer> current_lineRenderer;
  int positionCount = 0;
  int IgnoreMe = -1;  // the layers that a drag looks for eyelets on
  List<Ref<SlippersPoints_J_2>> allBlocks;
  List<Ref<SlippersPoints_J_2>> checkedFields;
  List<int> finalFieldsOrder;
  Ref<Node> spineAnim;
  bool activateHolding = false;
  bool blockClick = false;

 private:
  void SetUp() override;
  void AddField(const Ref<SlippersPoints_J_2>& field);
  void CheckGameFinished();

  LacingRules rules;
};

}  // namespace game::world_j
