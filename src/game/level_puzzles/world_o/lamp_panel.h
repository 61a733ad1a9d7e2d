#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Label;
}

namespace game::world_o {

using namespace level_puzzles;

// The lights of a panel of square buttons. A press toggles the pressed light and then each light
// that the button is linked to, in its list's order: a link is one-way, and a light named twice
// toggles twice.
class LampPanel {
 public:
  LampPanel(List<bool> lit, List<List<int>> links, int goal)
      : lit(std::move(lit)), links(std::move(links)), goal(goal) {}

  void Press(int button);
  void Toggle(int button);
  void TurnOff(int button);
  void Restart();
  bool IsLit(int button) const { return lit[button]; }
  int LitCount() const;
  // Exactly `goal` are lit: a panel of more buttons is not solved by lighting them all.
  bool IsSolved() const { return LitCount() == goal; }

 private:
  List<bool> lit;
  List<List<int>> links;
  int goal;
};

class O_1_MG_PuzzleController;

// A square button of the lamp panel, whose first child is its lit picture.
class O_1_MG_Button : public Component {
 public:
  static void Describe(Type<O_1_MG_Button>& type);

  // Itself and its neighbours; itself only; dark.
  void ChangeState();
  void ChangeSingleState();
  void TurnOff();
  void Show(bool lit);

  List<Ref<O_1_MG_Button>> neighbours;
  bool on = false;

 private:
  void OnCreate() override;
  Ref<O_1_MG_PuzzleController> Panel() const;

  Ref<Node> buttonOn;
};

// Marks the button that puts every light of the panel out.
class O_1_MG_RestartButton : public Component {
 public:
  static void Describe(Type<O_1_MG_RestartButton>&) {}
};

// A panel of lamp buttons linked to one another, with a counter of the lit ones. Won when exactly
// 24 are lit; the restart button puts them all out.
class O_1_MG_PuzzleController : public LevelPuzzle {
 public:
  static constexpr int kGoal = 24;

  O_1_MG_PuzzleController();
  static void Describe(Type<O_1_MG_PuzzleController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  // Refreshes the counter.
  bool GameCompleted();
  void UpdateText(int onButtons);
  void RestartGame();

  // What the buttons' own operations do, through the rules.
  void Press(O_1_MG_Button& button, bool withNeighbours);
  void TurnOff(O_1_MG_Button& button);

  List<Ref<O_1_MG_Button>> buttons;
  Ref<Label> counterText;
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override { canClick = false; }
  void ShowLights();

  std::optional<LampPanel> panel;
  Ref<O_1_MG_Button> currentButton;
};

}  // namespace game::world_o
