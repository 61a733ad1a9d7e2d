#pragma once

#include "game/level_puzzles/keypads/code_lock.h"

namespace game::keypads {

// A push button that enters a piece of a safe's key.
class Safe_D_4_Button : public Component {
 public:
  static void Describe(Type<Safe_D_4_Button>& type);

  void SetButtonState(bool pressed);

  std::string flagID;  // its piece

 private:
  Ref<Node> buttonPresed;
  Ref<Node> buttonReleased;
};

// A safe that starts over at the first button that is wrong.
class Safe_D_4_Controller : public CodeLock {
 public:
  Safe_D_4_Controller();
  static void Describe(Type<Safe_D_4_Controller>& type);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void SetUpLights(bool correct);
  void TurnOfLights();

 private:
  void SetUp() override { TurnOfLights(); }
  void OnWon() override;
  void CheckGameFinished();

  Ref<Safe_D_4_Button> tempBlock;  // the one that is held
  std::string currentKey;
  std::string finalKey;
  Ref<Node> greenLight;
  Ref<Node> redLight;
};

}  // namespace game::keypads
