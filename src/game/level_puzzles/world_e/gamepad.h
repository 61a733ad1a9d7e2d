#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_e {

using namespace level_puzzles;

class GamePad_E_1_Button : public Component {
 public:
  static void Describe(Type<GamePad_E_1_Button>& type);

  void SetButtonState(bool pressed) { buttonPresed->SetActive(pressed); }

  std::string flagID;  // "u", "r", "d" or "l"
  Ref<Node> buttonPresed;
};

// A toy gamepad on which to enter a sequence of arrows. A right step lights the arrow's green lamp,
// a wrong one its red lamp and starts the sequence over.
class GamePad_E_1_Controller : public LevelPuzzle {
 public:
  GamePad_E_1_Controller();
  static void Describe(Type<GamePad_E_1_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void TurnOfAllLights();
  void CheckGameFinished();
  void SetUpLights(bool state);

  std::string finalKey;
  Ref<Node> up_green, up_red, right_green, right_red, down_green, down_red, left_green, left_red;

 private:
  void SetUp() override { TurnOfAllLights(); }
  void OnWon() override;
  List<Ref<Node>> Lights() const;

  Ref<GamePad_E_1_Button> tempBlock;
  std::string currentKey;
  bool mg_finished = false;
  int counter = -1;
};

}  // namespace game::world_e
