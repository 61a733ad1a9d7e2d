#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_g/block_slots_rules.h"

namespace game::world_g {

using namespace level_puzzles;

class PuzzlePart_G_5 : public Component {
 public:
  static void Describe(Type<PuzzlePart_G_5>& type);

  void SetRenderOrder(int order);
  void SetUpColliderState(bool on) { SetTouchable(*node, on); }

  bool correct_place = false;  // it lay in a slot at the last test
};

// Loose blocks and three slots. A block stays where it is dropped on the board, unless it lands in
// a slot that holds one already; the board is won when every block lies in a slot.
class PuzzleController_G_5 : public LevelPuzzle {
 public:
  PuzzleController_G_5();
  static void Describe(Type<PuzzleController_G_5>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MGSolved() { mgSolved = true; }
  void CheckGameFinished();

  List<Ref<PuzzlePart_G_5>> allBlocks;
  Ref<BoxCollider> border;
  Ref<BoxCollider> finalPos_1, finalPos_2, finalPos_3;

 private:
  void SetUp() override;
  List<Ref<BoxCollider>> Slots() const { return {finalPos_1, finalPos_2, finalPos_3}; }
  BlockSlotsRules::Beds BedsUnder(Vec3 point) const;
  void MarkSlots();
  // The fields show the rules' marks, for the room and the tests to read.
  void ShowMarks();

  Ref<PuzzlePart_G_5> tempBlock;
  DragByOffset drag;
  bool mgSolved = false;
  bool pos_taken_1 = false, pos_taken_2 = false, pos_taken_3 = false;
  BlockSlotsRules rules{3, 0};
};

}  // namespace game::world_g
