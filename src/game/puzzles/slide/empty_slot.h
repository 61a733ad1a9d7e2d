#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/slide/slide_rules.h"

namespace engine {
class Sprite;
}

namespace game::kit {

// Blocks in a grid of slots, some of them missing. Pressing a block and moving onto an empty slot
// straight beside it slides it there; it is won when each block stands in its own slot.
class PzEmptySlotPuzzle : public KitPuzzle {
 public:
  struct PuzzleSlot {
    static void Describe(Type<PuzzleSlot>& type);

    bool inactive = false;   // no slot at this place of the grid
    Ref<Node> slotPosition;  // its block is its child
    bool canAcceptChild = false;
    std::string correctObject;  // the name of the block that belongs here; empty for none
  };

  static void Describe(Type<PzEmptySlotPuzzle>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  // Fills puzzleSlot with an entry for each place of the grid.
  void GenerateList();
  // Reports each place of the grid, row by row.
  void GenerateMatrix();

  List<PuzzleSlot> puzzleSlot;  // row-major
  int gridHeight = 0, gridWidth = 0;
  float moveTime = 0;
  Ref<Node> SlotParent;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override;
  void WinCheck() override;

  int SlotIndex(const Ref<Node>& slot) const;
  Ref<Node> BlockOf(int slot) const;
  void Select(int slot);
  // Gives the selected block its own colour again.
  void Deselect();

  Ref<Node> selectedObject, moveToSlot;
  Color selectedPieceColor;
  PzEventSystem completed, moveObject, selectDeselectObject;
  bool won = false;
  bool canClick = true;

  rules::SlideRules board;
  List<Ref<Node>> blocks;  // the pieces of the rules
  Color ownColor;          // of the selected block
};

// Builds the slots of a PzEmptySlotPuzzle on its background, deals the blocks into them at random
// and then switches the puzzle on.
class PzEmptySlotPuzzleGridGenerator : public Component {
 public:
  struct Index {
    static void Describe(Type<Index>& type);
    int row = 0, col = 0;
  };
  struct CorrectBlocksInfo {
    static void Describe(Type<CorrectBlocksInfo>& type);
    Ref<Node> gameObjectName;  // the block, whose name the puzzle compares
    Index slotNum;
  };
  struct PaddingBg {
    static void Describe(Type<PaddingBg>& type);
    float top = 0, bottom = 0, left = 0, right = 0;
  };

  static void Describe(Type<PzEmptySlotPuzzleGridGenerator>& type);

 private:
  void OnStart() override;
  Vec2 SlotScale() const;
  const CorrectBlocksInfo* BlockFor(int row, int col) const;
  bool IsInactive(int row, int col) const;
  void DealBlocks();

  bool fixedSlotSize = true;
  bool defaultSlotSize = true;
  Vec2 slotSize{1};
  IVec2 gridSize{0};  // rows, columns
  Vec2 slotSpacing{0};
  PaddingBg padding;
  float moveTime = 0;
  Ref<Node> slotSample;
  float slotSpriteSizeX = 0, slotSpriteSizeY = 0;
  Ref<Sprite> slotRenderer, backgroundSprite;
  float backgroundWidth = 0, backgroundHeight = 0;
  float SpriteScaleX = 1, SpriteScaleY = 1;
  List<CorrectBlocksInfo> IndexOfCorrectBlocks;
  List<Index> IndexOfInactiveSlots;
  Ref<PzEmptySlotPuzzle> puzzleScriptMain;
};

}  // namespace game::kit
