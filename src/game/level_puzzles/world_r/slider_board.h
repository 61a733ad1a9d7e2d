#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_r {

using namespace level_puzzles;

// Blocks on a grid of tiles, each sliding along its own line and stopped by the others and by the
// board's edges; tile (c, r) has its centre at (c, r). A block is a tile wide and `length` tiles
// long, so that one of even length settles between two tiles. Plain data: the scene only shows it.
class SliderBoard {
 public:
  struct Block {
    bool across = false;  // slides left and right, else up and down
    int length = 2;
    Vec2 centre;
  };

  SliderBoard() = default;
  SliderBoard(int columns, int rows, List<Block> blocks, int player, List<IVec2> exits);

  // Takes the block along its line towards `along` (its centre's coordinate there), as far as it
  // gets from where it is without passing through a block or an edge; gives where it stops.
  float Slide(int block, float along);
  // Settles the block on its line: a block of odd length on the nearest tile, one of even length
  // half a tile from the nearest tile towards its centre, and towards lower tiles when the centre
  // lies on the tile. Gives whether it moved from where the last settle left it.
  bool Snap(int block);
  void Reset();

  // The exit tiles whose centres the player block covers; exactly two win.
  int ExitsCovered() const;
  bool IsSolved() const { return ExitsCovered() == 2; }
  const Block& BlockAt(int index) const { return blocks[index]; }
  int Count() const { return blocks.Count(); }

 private:
  struct Span {
    float low, high;
  };
  // Where the block reaches on the board's rows (`across`) or its columns.
  static Span Extent(const Block& block, bool across);

  int columns = 0, rows = 0;
  int player = -1;
  List<IVec2> exits;
  List<Block> blocks, start;
  List<Vec2> settled;  // each block's centre at its last settle
};

// A tile of the board; the exit tiles are marked.
class R_1_MG_Tile : public Component {
 public:
  static void Describe(Type<R_1_MG_Tile>& type);

  bool finishTile = false;
};

// Marks the board's edges.
class R_1_MG_Bound : public Component {
 public:
  static void Describe(Type<R_1_MG_Bound>&) {}
};

// The line along which a block slides.
ENUM(R_1_MG_ElementMotionType, Vertical, Horizontal);

// A block of the board, two tiles long unless `threePiece`. It lies across, and slides left and
// right, when it is turned a quarter turn; else it stands and slides up and down.
class R_1_MG_Element : public Component {
 public:
  static constexpr float kStepSize = 1.345f;

  static void Describe(Type<R_1_MG_Element>& type);

  void SetMotionType();
  void ResetPosition();

  bool player = false;
  bool threePiece = false;
  R_1_MG_ElementMotionType motionType = R_1_MG_ElementMotionType::Vertical;
  Vec2 currentTile;
  Vec3 startPosition;
  bool gotStartPosition = false;

 private:
  void OnCreate() override;
};

// Shows its board a quarter second after the close-up opens, and hides it as it shuts.
class R_1_MG_ElementsEnabler : public Component {
 public:
  static void Describe(Type<R_1_MG_ElementsEnabler>& type);

  void EnableStage();
  void DisableStage();

  Ref<Node> currentStage;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A board of sliding blocks, dragged along their lines until the player block covers the two exit
// tiles. The reset button, marked as the quoits' is, puts every block back where it started.
class R_1_MG_Puzzle_Controller : public LevelPuzzle {
 public:
  R_1_MG_Puzzle_Controller();
  static void Describe(Type<R_1_MG_Puzzle_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void LoadStage(int index);
  void ResetCurrentBoard();

  Ref<R_1_MG_Element> currentElement;
  Vec2 offset;
  int currentStage = 0;
  List<Ref<Node>> stages;
  Ref<R_1_MG_ElementsEnabler> stageEnabler;
  bool canClick = true;

 private:
  static constexpr float kFinishSeconds = 0.3f;

  void SetUp() override;
  void OnDisable() override;
  void OnWon() override { canClick = false; }
  void Release();
  void FinishStage();
  void Show(int block);
  Vec2 InBoard(Vec3 screenPosition) const;

  SliderBoard board;
  List<Ref<R_1_MG_Element>> elements;
  Vec2 origin;  // the first tile, in the stage's space
};

}  // namespace game::world_r
