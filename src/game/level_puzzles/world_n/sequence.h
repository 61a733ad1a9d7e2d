#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_n {

using namespace level_puzzles;

// Buttons of a grid that light one after another once the start button is pressed; the player
// presses them again in that order, each marked with the number of its press. The last press of a
// try, right or wrong, shows the order again, unless the room's clues give it instead.
class Cell_N_3_MG2 : public LevelPuzzle {
 public:
  Cell_N_3_MG2();
  static void Describe(Type<Cell_N_3_MG2>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void Press(const Ref<Node>& button);
  void Reset_Game();
  void CheckIfFinished();

  Ref<Node> startButton;
  Ref<Node> resetButton;
  List<Ref<Node>> numbers;        // entry k marks the k-th press of a try
  List<Ref<Node>> buttons;        // a button's number is its place here
  List<Ref<Node>> markedButtons;  // each button lit
  List<int> pattern;              // the order, as buttons' numbers
  List<int> playerPattern;
  float delay = 1;  // seconds of a step of the showing
  int currentIndex = 0;
  bool finished = false;
  bool started = false;
  bool canClick = false;  // the player's turn
  // Unset, the order is never shown: the start and every new try give the player the turn at
  // once, for a room whose clues give the order.
  bool showsPattern = true;
  Ref<Node> finalNumber;  // shown at the win

 protected:
  void OnEnable() override;

 private:
  Routine StartGameLoop();
  void Click(const Ref<Node>& button) const;
};

}  // namespace game::world_n
