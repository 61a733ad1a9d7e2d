#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/slide/slide_rules.h"

namespace game::kit {

// Tiles in a grid of slots, one of them usually empty. A tile is dragged onto the empty slot beside
// it; a tap turns it, or sends it to the empty slot. It is won when every slot holds its own tile
// at its own angle.
class PzSlidePuzzle : public KitPuzzle {
 public:
  NESTED_ENUM(OnClick, Rotate, MoveToEmpty);

  struct Slot {
    static void Describe(Type<Slot>& type);
    // Its first child, or none.
    Ref<Node> Tile() const { return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr; }
    float TileAngle() const { return Tile() ? NormalizeAngle(Tile()->LocalAngle()) : 0; }

    Ref<Node> slot;
    Ref<Node> correctTile;  // none for the slot that should end empty
    float correctAngle = 0;
    Ref<Node> startingTile;
    Quat startingTileLocalRot;
    int row = 0, col = 0;
  };

  static void Describe(Type<PzSlidePuzzle>& type);
  PzSlidePuzzle() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  // Puts every tile back where it stood at first.
  void ResetPuzzle();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void EndMove() override;
  void WinCheck() override;

  // Row and column of each slot, `col` to a row.
  void Number();
  void Deal();
  int SlotOf(const Hit& hit) const;
  void Slide(int from, int to);
  void Turn(int slot);

  int col = 4;
  float rotationTime = 0;
  float rotationAngle = 0;
  OnClick onClick = OnClick::Rotate;
  float movementTime = 0;
  List<Slot> grid;
  PzEventSystem onClickEvent, onSlide, onFinish, onReset;
  bool canClick = false;
  int startIndex = -1;

  rules::SlideRules board;
  List<Ref<Node>> tiles;  // the pieces of the rules, as they stood at first
  int refused = -1;       // the slot that the held tile was last refused, until it leaves it
};

}  // namespace game::kit
