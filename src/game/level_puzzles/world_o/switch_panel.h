#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Sprite;
}

namespace game::world_o {

using namespace level_puzzles;

// Rows of switches, in each of which a flip also flips the switches beside it; the rows keep to
// themselves.
class SwitchRows {
 public:
  explicit SwitchRows(List<List<bool>> rows) : rows(std::move(rows)) {}

  void Flip(int row, int place);
  bool IsOn(int row, int place) const { return rows[row][place]; }
  bool AllOn() const;

 private:
  List<List<bool>> rows;
};

// A switch of the panel: its first child is lit while it is on, and that child's first child,
// the switch thrown the other way, shows while it is off.
class O_5_MG_Swtich : public Component {
 public:
  static void Describe(Type<O_5_MG_Swtich>& type);

  // Flips this switch alone.
  void ChangeState();
  void Show(bool on);

  bool state = false;

 private:
  void OnCreate() override;

  Ref<Sprite> onRenderer;
  Ref<Node> offObject;
};

// Two rows of switches to turn all on, each flip throwing its neighbours in its row as well.
class O_5_MG_PanelController : public LevelPuzzle {
 public:
  O_5_MG_PanelController();
  static void Describe(Type<O_5_MG_PanelController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ChangeSwitchState(Ref<O_5_MG_Swtich> currentSwitch);
  bool GameCompleted() const;

  List<Ref<O_5_MG_Swtich>> switches1, switches2;  // left to right
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override { canClick = false; }
  void ShowRows();

  std::optional<SwitchRows> panel;
  Ref<O_5_MG_Swtich> currentSwitch;
};

}  // namespace game::world_o
