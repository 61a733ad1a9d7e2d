/*
 * Deals the picture's tiles onto a grid and slides them one at a time into the empty cell until
 * each is home. SetUp measures the spacing from the solved scene, places the tiles and builds the
 * SlideRules board from where they land. After that a press remembers a tile, and a release on it
 * leads through MovePuzzle to SwapFields, which changes the board, the tiles' row and column and
 * the nodes on screen together. These must stay in step: moves are looked up in the tiles, but the
 * win is read from the board alone.
 */
#include "game/level_puzzles/world_c/sliding_tiles.h"

namespace game::world_c {
namespace {

using rules::SlideRules;

constexpr int kIndexColumns = 3;  // of currentPosIndex, whatever the grid
constexpr int kEmptyRow = 2, kEmptyColumn = 2;
constexpr float kGlideSeconds = 0.25f;
// Outlasts the 0.25 s glide by 0.05 s; the constructor hands it to the base as the exit delay.
constexpr float kUnblockSeconds = 0.3f;

}  // namespace

void PuzzlePart_C_5::Describe(Type<PuzzlePart_C_5>& type) {
  type.Fields(FIELD(row), FIELD(column), FIELD(startPosX), FIELD(startPosY), FIELD(offsetX),
              FIELD(offsetY), FIELD(emptyPiece), FIELD(currentPosIndex), FIELD(finalLocationID))
      .Operations(OPERATION(MoveToPositionFinal));
}

// Works from row and column, so these must be set first. Rows run downward: with offsets of 2, row
// 1 and column 2 land 4 right of and 2 below the start, at index 2 + 3 x 1 = 5.
void PuzzlePart_C_5::MoveToPositionFinal() {
  const float z = node->LocalPosition().z;
  node->SetLocalPosition(Vec3(startPosX + static_cast<float>(column) * offsetX,
                              startPosY - static_cast<float>(row) * offsetY, z));
  currentPosIndex = column + kIndexColumns * row;
  // Whichever tile is dealt to row 2, column 2 becomes the empty one; later moves carry the flag
  // along in SwapFields instead.
  emptyPiece = row == kEmptyRow && column == kEmptyColumn;
}

void PuzzleMGController_C_5::SorterClass::Describe(Type<SorterClass>& type) {
  type.Fields(FIELD(row), FIELD(column));
}

PuzzleMGController_C_5::PuzzleMGController_C_5()
    : LevelPuzzle({.exitDelay = kUnblockSeconds, .logs = kLogGameFinished}) {}

void PuzzleMGController_C_5::Describe(Type<PuzzleMGController_C_5>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(startingPositions), FIELD(rows), FIELD(columns),
              FIELD(startPosX), FIELD(startPosY), FIELD(offset_X), FIELD(offset_Y),
              FIELD(blockClick), FIELD(miniGameFinished))
      .Operations(OPERATION(MiniGameFinished), OPERATION(UnblockClick),
                  OPERATION(CheckGameFinished))
      .Expects([](const PuzzleMGController_C_5& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        // SetUp reads tiles 0, 1 and 3 to measure the grid, hence at least four even for a smaller
        // one.
        if (self.allBlocks.Count() < std::max(4, self.rows * self.columns) ||
            self.startingPositions.Count() < self.rows * self.columns) {
          expect.Mistake("needs a tile and a starting cell for every cell of the grid");
        }
      });
}

// The scene lays the tiles out solved; the starting cells then deal them. The rules see a piece
// in every tile but the empty one, and want each tile's own cell to hold it, the empty one's free.
void PuzzleMGController_C_5::SetUp() {
  startPosX = allBlocks[0]->node->LocalPosition().x;
  startPosY = allBlocks[0]->node->LocalPosition().y;
  offset_X = std::abs(allBlocks[1]->node->LocalPosition().x - startPosX);
  offset_Y = std::abs(allBlocks[3]->node->LocalPosition().y - startPosY);
  for (const Ref<PuzzlePart_C_5>& tile : allBlocks) {
    tile->startPosX = startPosX;
    tile->startPosY = startPosY;
    tile->offsetX = offset_X;
    tile->offsetY = offset_Y;
  }
  for (int index = 0; index < rows * columns; ++index) {
    allBlocks[index]->row = startingPositions[index].row;
    allBlocks[index]->column = startingPositions[index].column;
    allBlocks[index]->MoveToPositionFinal();
  }

  const auto place = [this](int row, int column) { return row * columns + column; };
  List<int> wanted(rows * columns, SlideRules::kNoKind), kindOf, placeOf;
  // Must follow the dealing above, which settles each tile's row, column and emptyPiece.
  for (int index = 0; index < rows * columns; ++index) {
    const PuzzlePart_C_5& tile = *allBlocks[index];
    // finalLocationID counts in threes whatever the grid: 5 is row 1, column 2, which is place 5
    // with three columns and 6 with four.
    const int own =
        place(tile.finalLocationID / kIndexColumns, tile.finalLocationID % kIndexColumns);
    if (own < 0 || own >= wanted.Count()) continue;
    if (tile.emptyPiece) {
      wanted[own] = SlideRules::kFree;
      continue;
    }
    wanted[own] = index;
    kindOf.Add(index);
    placeOf.Add(place(tile.row, tile.column));
  }
  board = SlideRules(columns, List<bool>(rows * columns, false), std::move(wanted),
                     std::move(kindOf), std::move(placeOf));
}

void PuzzleMGController_C_5::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (blockClick || miniGameFinished || !hit) return;
  const Ref<PuzzlePart_C_5> tile = hit.GetNode()->Get<PuzzlePart_C_5>();
  if (!tile) return;
  BlockExit();
  tempBlock = tile;
}

// A release that moves nothing frees the exit that the press held.
void PuzzleMGController_C_5::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (blockClick || miniGameFinished) return;
  const Ref<PuzzlePart_C_5> held = std::exchange(tempBlock, nullptr);
  const Ref<PuzzlePart_C_5> tile = hit ? hit.GetNode()->Get<PuzzlePart_C_5>() : nullptr;
  if (isClick && tile && held && tile->node->name == held->node->name && !tile->emptyPiece) {
    return MovePuzzle(*tile);
  }
  if (held) EnableExitZZ();
}

void PuzzleMGController_C_5::MovePuzzle(PuzzlePart_C_5& tile) {
  blockClick = true;
  Log("MovePuzzle Click: {}", tile.node->name);
  bool moved = false;
  // Looks above and below first, then left and right. Once a swap is made, `moved` stops the rest,
  // for tile.row and tile.column already name the new cell.
  for (const int row : {tile.row - 1, tile.row + 1}) {
    if (moved || row < 0 || row >= rows) continue;
    const int found = FindNextElement(row, tile.column);
    if (found >= 0 && allBlocks[found]->emptyPiece) {
      SwapFields(tile, *allBlocks[found]);
      moved = true;
    }
  }
  Log("Piece moved succes : {}", BoolText(moved));
  for (const int column : {tile.column - 1, tile.column + 1}) {
    if (moved || column < 0 || column >= columns) continue;
    const int found = FindNextElement(tile.row, column);
    if (found >= 0 && allBlocks[found]->emptyPiece) {
      SwapFields(tile, *allBlocks[found]);
      moved = true;
    }
  }
  // Needed after a failed move too: the press blocked the exit, and blockClick stays up until
  // OnExitFreed lowers it.
  FreeExitSoon();
}

int PuzzleMGController_C_5::FindNextElement(int row, int column) const {
  for (int index = 0; index < allBlocks.Count(); ++index) {
    if (allBlocks[index]->row == row && allBlocks[index]->column == column) return index;
  }
  return -1;
}

// The rules change at once; both tiles then glide, and the win test waits for the second.
void PuzzleMGController_C_5::SwapFields(PuzzlePart_C_5& tile, PuzzlePart_C_5& empty) {
  // Comes before the swaps, while both tiles still hold their old cells: on a 3 x 3 grid, a tile
  // at row 2, column 1 moving right gives Move(7, 8).
  board.Move(tile.row * columns + tile.column, empty.row * columns + empty.column);
  std::swap(tile.currentPosIndex, empty.currentPosIndex);
  std::swap(tile.row, empty.row);
  std::swap(tile.column, empty.column);
  tile.emptyPiece = false;
  empty.emptyPiece = true;
  // Both positions are read before either glide starts, so that neither tile aims at a place the
  // other has begun to leave.
  const Vec3 to = empty.node->Position(), from = tile.node->Position();
  MovePiece(tile.node, to, kGlideSeconds, core::Glide(tile.node));
  MovePiece(empty.node, from, kGlideSeconds, core::Glide(empty.node));
  PlaySound(SoundItem::C2LockButton);
}

void PuzzleMGController_C_5::CheckGameFinished() {
  if (!miniGameFinished && board.IsSolved()) Win();
}

}  // namespace game::world_c
