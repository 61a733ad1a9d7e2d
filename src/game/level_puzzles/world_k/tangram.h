#pragma once

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_k/tangram_rules.h"

// The tangrams of the caretaker's hall.
namespace game::world_k {

using namespace level_puzzles;

// A flat piece of a tangram. A tap may turn it an eighth of a turn clockwise.
class Puzzle_Part_K_1 : public Component {
 public:
  static void Describe(Type<Puzzle_Part_K_1>& type);

  void SetRenderOrder(int order);
  void RotateObject();

  bool disableCollider = false;  // it stays untouchable after gliding back
  float currentRotation = 0;     // degrees about the view axis; clockwise turns lower it

 private:
  void OnStart() override;
};

// Loose pieces lie about the outline of a figure, and are dragged into it. A piece stays wherever
// it is dropped inside the play area, which is the collider on this node, and glides back from
// outside it. The figure is made when every piece's pivot lies in the outline and no piece overlaps
// another on `layerMask`, judged a while after each drop.
class TangramPuzzle : public LevelPuzzle {
 public:
  struct Play {
    bool tapTurns;    // a tap on a piece turns it instead of dropping it
    bool blocksExit;  // the close-up stays open while a piece is held, and a while after
    int firstOrder;   // the sorting order below that of the first piece pressed
  };

  TangramPuzzle(PuzzleTraits traits, Play play);
  static void Describe(Type<TangramPuzzle>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MGFinished() { mg_finished = true; }
  void CheckGameFinished();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUp() override { orderIndex = play.firstOrder; }
  void OnWon() override { mg_finished = true; }
  void OnSkipped() override { mg_finished = true; }
  void Drop(Puzzle_Part_K_1& piece);
  void Judge();
  List<TangramRules::Piece> Pieces() const;
  void PutBack();

  Play play;
  List<Ref<Puzzle_Part_K_1>> sourceBlocks;
  Ref<Collider> figureCollider;  // the outline
  int orderIndex = 0;            // the sorting order of the piece pressed last; it only grows
  int layerMask = -1;            // the layers of the pieces that the others must not overlap
  Vec3 offsetField;              // added to a held piece's place
  bool mg_finished = false;
  bool judgeWhenEnabled = false;   // a judgement fell due while the close-up was shut
  Ref<Puzzle_Part_K_1> tempBlock;  // the held piece
  DragByOffset drag;
};

// The tangram on the lid of the puzzle box, whose pieces lie the right way up.
class Puzzle_MG_Controller_K_1 : public TangramPuzzle {
 public:
  Puzzle_MG_Controller_K_1();
};

// The tangram whose pieces are turned by a tap. It reports nothing to analytics.
class Puzzle_MG_Controller_K_1_Figure3 : public TangramPuzzle {
 public:
  Puzzle_MG_Controller_K_1_Figure3();
};

}  // namespace game::world_k
