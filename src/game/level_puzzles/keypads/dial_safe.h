#pragma once

#include "game/level_puzzles/keypads/code_lock.h"

namespace game::keypads {

// A safe whose knob must be let go pointing at hours of its clock face, one after another: by
// default nine, three and six.
class Cell_D_5_SafeController : public CodeLock {
 public:
  static void Describe(Type<Cell_D_5_SafeController>& type);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void SetUpLights(bool correct);

 private:
  void OnWon() override;
  void CheckFinish();
  void Refuse();
  void ResetState();
  Routine Rotate(float duration);
  void UnBlockRotate();

  Ref<Node> knobObj;
  Ref<Node> redLight;
  Ref<Node> greenLight;
  List<int> hours = {9, 3, 6};  // the hours to let go at, in turn
  bool canRotate = false;       // the knob is held
  bool blockRotate = false;     // a wrong combination is being undone
  int step = 0;                 // how many stops were right
  std::optional<float> previousAngle;
};

}  // namespace game::keypads
