/*
 * Shows a sliding block puzzle and turns drags into steps of its rules. SetUp builds the board
 * from the lists on the grid cells and blocks; from then on the board leads, and SetUpEmptyFields
 * copies its state back to those components. While a block is held, Holding finds the cell under
 * the finger, asks the board for a step and places the node where PlaceAfter says. Released looks
 * for the win or restarts. Block indices in allBlocks and on the board must stay the same.
 */
#include "game/level_puzzles/world_l/sliding_blocks.h"

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_l {
namespace {

using Size = SlidingBlockRules::Size;

constexpr float kHalfColumn = 0.8125f;      // of a two-cell block that lies across
constexpr float kHalfRowTall = 0.7783333f;  // of a two-cell block that stands up
constexpr float kHalfRowBig = 0.75f;        // of the big block
// One whole column, 2 * 0.8125, from the middle of a board of four columns.
constexpr float kBigSideColumn = 1.625f;    // the big block's place against either side
constexpr float kButtonSeconds = 0.15f;
constexpr float kMoveSoundSeconds = 0.25f;
constexpr float kExitSeconds = 0.25f;
const std::string kRestartButton = "RestartButton";

}  // namespace

void L_5_MG_Grid::Describe(Type<L_5_MG_Grid>& type) {
  type.Fields(FIELD(gridPos_x), FIELD(gridPos_y), FIELD(emptyField), FIELD(layerMask_2));
}

void L_5_MG_Block_2::Describe(Type<L_5_MG_Block_2>& type) {
  type.Fields(FIELD(blockSize), FIELD(gridPos_x), FIELD(gridPos_y), FIELD(call_1), FIELD(call_2),
              FIELD(call_3), FIELD(call_4), FIELD(reset_gridPos_x), FIELD(reset_gridPos_y),
              FIELD(startPosition))
      .Operations(OPERATION(ResetGameState));
}

// Kept before any step, because SetUpEmptyFields overwrites the lists as the blocks move.
void L_5_MG_Block_2::OnStart() {
  reset_gridPos_x = gridPos_x;
  reset_gridPos_y = gridPos_y;
  startPosition = node->LocalPosition();
}

void L_5_MG_Block_2::ResetGameState() {
  gridPos_x = reset_gridPos_x;
  gridPos_y = reset_gridPos_y;
  node->SetLocalPosition(startPosition);
}

void L_5_MG_PuzzleController_2::Describe(Type<L_5_MG_PuzzleController_2>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(gridList), FIELD(allBlocks), FIELD(finishedGamePosition), FIELD(layerMask),
              FIELD(restartClicked), FIELD(released), FIELD(callMoveSound), FIELD(mgPartlyFinished))
      .Operations(OPERATION(RestartMG), OPERATION(EnableCallMoveSound))
      .Expects([](const L_5_MG_PuzzleController_2& self, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
        expect.Below(kRestartButton);
        // The exit block is later fetched by this index without a check, so a list that is too
        // short is reported here.
        if (self.allBlocks.Count() <= kExitBlock) {
          expect.Mistake(fmt::format("the big block must be block {} of allBlocks", kExitBlock));
        }
      });
}

// The rules start from the cells that the blocks' lists give.
void L_5_MG_PuzzleController_2::SetUp() {
  List<SlidingBlockRules::Block> blocks;
  int columns = 0, rows = 0;
  for (const Ref<L_5_MG_Grid>& grid : gridList) {
    // Columns count from 0, so a highest gridPos_x of 3 makes 4 columns.
    columns = std::max(columns, grid->gridPos_x + 1);
    rows = std::max(rows, grid->gridPos_y + 1);
  }
  for (const Ref<L_5_MG_Block_2>& block : allBlocks) {
    SlidingBlockRules::Block cells{.size = block->blockSize};
    // The two lists are read in pairs; an entry without a partner in the other list is dropped.
    for (int i = 0; i < std::min(block->gridPos_x.Count(), block->gridPos_y.Count()); ++i) {
      cells.cells.Add({block->gridPos_x[i], block->gridPos_y[i]});
    }
    blocks.Add(cells);
  }
  board = SlidingBlockRules(columns, rows, blocks, kExitBlock);
  for (const Ref<L_5_MG_Grid>& grid : gridList) {
    grid->emptyField = board.IsEmpty({grid->gridPos_x, grid->gridPos_y});
  }
}

void L_5_MG_PuzzleController_2::Pressed(Vec3, const Hit& hit) {
  // With `released` cleared, the steps of the coming drag may sound.
  restartClicked = released = false;
  if (Halted() || !hit) return;
  const Ref<Node> hitNode = hit.GetNode();
  if (const Ref<L_5_MG_Block_2> block = hitNode->Get<L_5_MG_Block_2>()) {
    BlockExit();
    currentBlock = block;
    PlaySound(SoundItem::C2LockButton);
  } else if (hitNode->name == kRestartButton) {
    restartClicked = true;
    // Remembered apart from restartClicked, so that Released restores the button's size wherever
    // the finger is lifted, and even when the puzzle is halted.
    shrunkButton = hitNode;
    TweenScale(hitNode, Vec3(0.9f), kButtonSeconds);
  }
}

void L_5_MG_PuzzleController_2::Holding(Vec3 position) {
  if (Halted() || !currentBlock) return;
  currentGrid = GridUnder(position);
  if (!currentGrid) return;
  const int index = allBlocks.IndexOf(currentBlock);
  // A call takes at most one step, so a longer drag is followed cell by cell over several calls.
  const std::optional<SlidingBlockRules::Step> step =
      board.StepTowards(index, {currentGrid->gridPos_x, currentGrid->gridPos_y});
  if (!step) return;
  // PlaceAfter sees the cells from before the step. That is enough, since it reads only their
  // columns for a vertical step and their rows for a sideways one.
  const Vec3 to = PlaceAfter(index, *step, *currentGrid);
  currentBlock->node->SetLocalPosition({to.x, to.y, currentBlock->node->LocalPosition().z});
  board.Take(index, *step);
  SetUpEmptyFields();
}

void L_5_MG_PuzzleController_2::Released(Vec3, bool, const Hit& hit) {
  if (const Ref<Node> button = std::exchange(shrunkButton, nullptr)) {
    TweenScale(button, Vec3(1), kButtonSeconds);
  }
  if (Halted()) return;
  // A restart needs both the press and the release on the button.
  if (restartClicked && HitName(hit) == kRestartButton) {
    RestartMG();
    return;
  }
  // Set before the refresh below, which would otherwise play the drag sound.
  released = true;
  SetUpEmptyFields();
  currentBlock = nullptr;
  currentGrid = nullptr;
  // The win is looked for on release alone, so a big block that merely passes the exit during a
  // drag does not finish the puzzle.
  ChechFinishGame();
  FreeExitSoon();
}

// A drag cut short needs no undoing: node and board have moved together at each step, so the block
// stays at its last place.
void L_5_MG_PuzzleController_2::OnDisable() {
  LevelPuzzle::OnDisable();
  currentBlock = nullptr;
  currentGrid = nullptr;
}

Ref<L_5_MG_Grid> L_5_MG_PuzzleController_2::ReturnCurrentGrid(int posX, int posY) const {
  // Cells are found by node name, column first: column 2 in row 3 must be called "2.3".
  const std::string name = fmt::format("{}.{}", posX, posY);
  for (const Ref<L_5_MG_Grid>& grid : gridList) {
    if (grid->node->name == name) return grid;
  }
  return nullptr;
}

// The cell under the finger, whatever block covers it: a cell is a column wide and a row high
// about its middle.
Ref<L_5_MG_Grid> L_5_MG_PuzzleController_2::GridUnder(Vec3 screenPosition) const {
  const Vec3 finger = core::FingerAt(screenPosition);
  for (const Ref<L_5_MG_Grid>& grid : gridList) {
    const Vec3 at = grid->node->Parent()->ToLocal(finger) - grid->node->LocalPosition();
    // The edges count as inside, so a finger within reach of two cells gets the one that comes
    // first in gridList.
    if (std::abs(at.x) <= kHalfColumn && std::abs(at.y) <= kHalfRowTall) return grid;
  }
  return nullptr;
}

Vec3 L_5_MG_PuzzleController_2::PlaceAfter(int index, SlidingBlockRules::Step step,
                                           const L_5_MG_Grid& target) const {
  const L_5_MG_Block_2& block = *allBlocks[index];
  const Vec3 t = target.node->LocalPosition();
  const Vec3 now = block.node->LocalPosition();
  const SlidingBlockRules::Block& cells = board.BlockAt(index);
  const auto at = [&](int x, int y) {
    const Ref<L_5_MG_Grid> grid = ReturnCurrentGrid(x, y);
    // A cell that is not found is replaced by the target's own place.
    return grid ? grid->node->LocalPosition() : t;
  };
  const auto mean = [](Vec3 a, Vec3 b) { return (a + b) * 0.5f; };
  const List<SlidingBlockRules::Cell>& c = cells.cells;
  const int tx = target.gridPos_x, ty = target.gridPos_y;
  switch (block.blockSize) {
    case Size::_1x1:
      return t;
    case Size::_2x1:
      // The target is the cell newly covered, so the middle lies half a block behind it: stepping
      // right to a cell at x = 0.8125 puts the block at 0.
      if (step.sideways) return {t.x + (step.right ? -kHalfColumn : kHalfColumn), t.y, 0};
      return {mean(at(c[0].x, ty), at(c[1].x, ty)).x, t.y, 0};
    case Size::_1x2:
      if (step.sideways) return {t.x, mean(at(tx, c[0].y), at(tx, c[1].y)).y, 0};
      // Going down, the target becomes the lower cell and the middle lies above it; going up,
      // below it.
      return {t.x, t.y + (step.down ? kHalfRowTall : -kHalfRowTall), 0};
    case Size::_2x2:
      if (step.sideways) {
        // The target is the block's new leading column. Column 0 means it covers 0 and 1, column 3
        // means 2 and 3; a target of 1 or 2 leaves it on the middle two, at x = 0.
        return {tx == 0 ? -kBigSideColumn : tx == 3 ? kBigSideColumn : 0.f, now.y, 0};
      }
      return {now.x, t.y + (step.down ? kHalfRowBig : -kHalfRowBig), 0};
    case Size::None:
      break;
  }
  return now;
}

// The cells and the blocks' lists follow the rules; a drag sounds at most every quarter second.
void L_5_MG_PuzzleController_2::SetUpEmptyFields() {
  for (const Ref<L_5_MG_Grid>& grid : gridList) {
    grid->emptyField = board.IsEmpty({grid->gridPos_x, grid->gridPos_y});
  }
  for (int i = 0; i < allBlocks.Count(); ++i) {
    List<int> xs, ys;
    for (const SlidingBlockRules::Cell cell : board.BlockAt(i).cells) {
      xs.Add(cell.x);
      ys.Add(cell.y);
    }
    allBlocks[i]->gridPos_x = xs;
    allBlocks[i]->gridPos_y = ys;
  }
  if (callMoveSound && !released) {
    callMoveSound = false;
    PlaySound(SoundItem::C2LockButton);
    // Drops a timer still pending, so that the quarter second runs from this sound.
    Cancel(&L_5_MG_PuzzleController_2::EnableCallMoveSound);
    After(kMoveSoundSeconds, &L_5_MG_PuzzleController_2::EnableCallMoveSound);
  }
}

void L_5_MG_PuzzleController_2::ChechFinishGame() {
  if (!board.IsSolved()) return;
  mgPartlyFinished = true;
  const Ref<Node> big = allBlocks[kExitBlock]->node;
  // The glide moves the node alone; the board keeps the winning cells.
  MovePiece(big, finishedGamePosition->Position(), kExitSeconds, core::Glide(big));
  Win();
}

void L_5_MG_PuzzleController_2::RestartMG() {
  // The board must go back along with the nodes: SetUpEmptyFields below writes its cells over the
  // blocks' lists, and without this they would name the old cells while the nodes stood at the
  // start.
  board.Restart();
  for (const Ref<L_5_MG_Block_2>& block : allBlocks) block->ResetGameState();
  PlaySound(SoundItem::C2LockButton);
  SetUpEmptyFields();
}

}  // namespace game::world_l
