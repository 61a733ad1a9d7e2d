#pragma once

#include "game/level_puzzles/common/tray_board.h"

namespace game::world_g {

using namespace level_puzzles;

// Up to fifteen picture tiles, from a tray that scrolls by two arrows. Besides dragging a tile, the
// player can tap it and then tap where it should go.
class PuzzleController_G_4 : public TrayPuzzle {
 public:
  static void Describe(Type<PuzzleController_G_4>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  Routine CheckForHolding();
  void Click(const Hit& hit);
  void ClickPiece(TrayPiece& piece);
  void ClearSelection();

  Ref<Node> leftArrow, rightArrow;
  Ref<Node> rayTemp;           // the arrow under the last press
  Ref<TrayPiece> tempBlock_2;  // the selected tile
  bool activateHolding = false;
  RoutineHandle holdCheck;
};

// Shows seven tiles at a time, and centres them when there are no more than that.
class Scroller_G_4 : public Tray {
  void OnStart() override { FitToLength(); }
  void FitToLength() override;
};

}  // namespace game::world_g
