/*
 * Builds a grid of tappable cells from row and column clues, derives the picture and tracks how
 * far the player's filling differs from it. OnStart prepares sums, cells and picture, then keeps a
 * snapshot for ResetGame. A tap goes through Pressed to OnCellClick, which toggles the cell,
 * settles finished lines and reports overfilled clues. The board is won when remainingCorrectCell
 * reaches 0. canClick shuts out further taps while one is handled or a wrong cell blinks.
 */
#include "game/puzzles/board/picross.h"

#include <numeric>

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/level/input/input_manager.h"
#include "game/puzzles/board/made_pieces.h"

namespace game::kit {

using level::InputManager;

void PzPicrossMinigame::CellNumber::Describe(engine::Type<CellNumber>& type) {
  type.Fields(FIELD(number), FIELD(onSumOver), FIELD(onSumUnder), FIELD(start), FIELD(sum),
              FIELD(isOverSum));
}

void PzPicrossMinigame::Describe(engine::Type<PzPicrossMinigame>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(startPosition), FIELD(cellDistanceHorizontal), FIELD(cellDistanceVertical),
              FIELD(cellSize), FIELD(rowNumbers), FIELD(colNumbers), FIELD(resetButton),
              FIELD(layerOrder), FIELD(sortingLayer), FIELD(setDefaultStart), FIELD(defaultStart),
              FIELD(select), FIELD(locked), FIELD(correct), FIELD(wrong), FIELD(wrongAnimDuration),
              FIELD(wrongAnimBlink), FIELD(onFinish), FIELD(onClick), FIELD(onReset),
              FIELD(remainingCorrectCell), FIELD(canClick))
      .Operations(OPERATION(ResetGame));
}

void PzPicrossMinigame::OnStart() {
  for (List<CellNumber>* clues : {&rowNumbers, &colNumbers}) {
    for (CellNumber& clue : *clues) {
      clue.sum = std::accumulate(clue.number.begin(), clue.number.end(), 0);
      clue.start.assign(clue.number.Count(), 0);
    }
  }
  // The cells must exist first, as DerivePicture writes correctState into them.
  MakeCells();
  DerivePicture();
  for (const List<Cell>& line : cell) {
    for (const Cell& each : line) remainingCorrectCell += each.correctState;
  }
  // No cell is filled yet, so the differences from the picture are just its filled cells. Both
  // copies are taken after the picture is derived, because ResetGame puts them back without
  // solving again.
  remainingCorrectCellCopy = remainingCorrectCell;
  cellCopy = cell;
}

void PzPicrossMinigame::MakeCells() {
  cell.assign(rowNumbers.Count(), List<Cell>(colNumbers.Count()));
  const Vec2 own = defaultStart ? defaultStart->Size() : Vec2(cellSize);
  for (int row = 0; row < rowNumbers.Count(); ++row) {
    for (int col = 0; col < colNumbers.Count(); ++col) {
      const Ref<Node> made = startPosition->Parent()->AddChild(fmt::format("[{},{}]", row, col));
      const Ref<Sprite> renderer = made->Add<Sprite>();
      renderer->order = layerOrder;
      renderer->sortingLayer = sortingLayer;
      if (sortingLayer == "Default") DrawAsPartOf(made, startPosition);
      ChangeSprite(renderer, setDefaultStart ? defaultStart : nullptr);
      // Columns step right and rows step down from startPosition: with a size of 2 and a gap of
      // 0.5, column 3 lies 7.5 to the right.
      made->SetLocalPosition(
          startPosition->LocalPosition() +
          Vec3((own.x + cellDistanceHorizontal) * col, -(own.y + cellDistanceVertical) * row, 0));
      made->Add<BoxCollider>()->SetSize(own);
      cell[row][col].renderer = renderer;
    }
  }
}

// Clues that no picture fits leave the board dead rather than unwinnable.
void PzPicrossMinigame::DerivePicture() {
  NonogramClues clues;
  for (const CellNumber& clue : rowNumbers) clues.rows.Add(clue.number);
  for (const CellNumber& clue : colNumbers) clues.cols.Add(clue.number);
  const NonogramSolver::Answer answer = NonogramSolver::Solve(clues);
  hasPicture = answer.way != NonogramSolver::Way::NoPicture;
  if (!hasPicture) return LogError("PZ: Can't find solution.");
  for (int row = 0; row < clues.Rows(); ++row) {
    for (int col = 0; col < clues.Cols(); ++col) {
      cell[row][col].correctState = answer.picture[row * clues.Cols() + col];
    }
  }
}

void PzPicrossMinigame::ChangeSprite(const Ref<Sprite>& renderer, const Ref<Image>& sprite) const {
  if (!sprite) return;
  renderer->image = sprite;
  const Vec2 size = sprite->Size();
  // The image is stretched to cellSize both ways, whatever its proportions: a 4 by 8 image with
  // cellSize 2 gets scales 0.5 and 0.25.
  renderer->node->SetLocalScale({cellSize / size.x, cellSize / size.y, 1});
}

// Searches for the cell whose renderer sits on `object`; row and col mean something only when it
// returns true. A null object matches nothing.
bool PzPicrossMinigame::IsHitObjCell(const Ref<Node>& object, int& row, int& col) const {
  for (row = 0; object && row < cell.Count(); ++row) {
    for (col = 0; col < cell[row].Count(); ++col) {
      if (cell[row][col].renderer->node == object) return true;
    }
  }
  return false;
}

void PzPicrossMinigame::Pressed(Vec3, const Hit& hit) {
  if (!canClick || !TakesInput() || !hit || !hasPicture) return;
  // Shut before the tap is handled. A tap on neither the button nor a cell opens it again below;
  // the other paths leave canClick to the method they call.
  canClick = false;
  InputManager::instance->DisableInputs();
  if (resetButton && hit.GetNode() == resetButton) return ResetGame();
  int row = 0, col = 0;
  if (IsHitObjCell(hit.GetNode(), row, col)) return OnCellClick(row, col);
  canClick = true;
  InputManager::instance->EnableInputs();
}

void PzPicrossMinigame::OnCellClick(int row, int col) {
  Cell& tapped = cell[row][col];
  if (tapped.locked) {
    if (tapped.currentState != tapped.correctState) return;
    return WrongAnimation(tapped.renderer);
  }
  if (!tapped.currentState) {
    ChangeSprite(tapped.renderer, select);
  } else if (setDefaultStart) {
    ChangeSprite(tapped.renderer, defaultStart);
  }
  tapped.currentState = !tapped.currentState;
  // The counter covers differences in both directions: with 5 left, a right fill gives 4 and a
  // wrong one then gives 5 again, so a win also needs every extra cell cleared.
  if (tapped.currentState == tapped.correctState) {
    --remainingCorrectCell;
    CheckRowCol(row, col);
    if (remainingCorrectCell == 0) {
      InputManager::instance->EnableInputs();
      return Win(&onFinish);
    }
  } else {
    ++remainingCorrectCell;
  }
  InputManager::instance->EnableInputs();
  canClick = true;
  int rowFilled = 0, colFilled = 0;
  for (int i = 0; i < cell[row].Count(); ++i) rowFilled += cell[row][i].currentState;
  for (int i = 0; i < cell.Count(); ++i) colFilled += cell[i][col].currentState;
  CheckSum(rowNumbers[row], rowFilled);
  CheckSum(colNumbers[col], colFilled);
}

// Fires only when the state changes: with a sum of 3, the fourth filled cell invokes onSumOver, a
// fifth nothing, and dropping back to 3 invokes onSumUnder.
void PzPicrossMinigame::CheckSum(CellNumber& clue, int filled) {
  if (filled > clue.sum) {
    if (!std::exchange(clue.isOverSum, true)) clue.onSumOver.InvokeEvents();
  } else if (std::exchange(clue.isOverSum, false)) {
    clue.onSumUnder.InvokeEvents();
  }
}

// Only the tapped cell has changed, so no other row or column can have become complete. The
// crossing cell may be completed twice, with the same result.
void PzPicrossMinigame::CheckRowCol(int row, int col) {
  const auto matches = [](const Cell& each) { return each.currentState == each.correctState; };
  if (cell[row].All(matches)) {
    for (Cell& each : cell[row]) Complete(each);
  }
  bool columnDone = true;
  for (const List<Cell>& line : cell) columnDone = columnDone && matches(line[col]);
  if (!columnDone) return;
  for (List<Cell>& line : cell) Complete(line[col]);
}

void PzPicrossMinigame::Complete(Cell& each) {
  // A filled cell loses its collider and can no longer be tapped; an empty one keeps it, so that a
  // tap can still show the wrong blink.
  if (each.correctState) {
    each.renderer->node->Get<Collider>()->SetEnabled(false);
  } else {
    each.locked = true;
  }
  ChangeSprite(each.renderer, each.correctState ? correct : locked);
}

// A move of the cell that stays where it is, so that the blink ends whenever the close-up shuts.
void PzPicrossMinigame::WrongAnimation(Ref<Sprite> renderer) {
  const Ref<Image> shown = renderer->image;
  const auto restore = [this, renderer, shown] {
    ChangeSprite(renderer, shown);
    renderer->color.a = 1;
    canClick = true;
  };
  if (!wrong) {
    InputManager::instance->EnableInputs();
    return restore();
  }
  ChangeSprite(renderer, wrong);
  renderer->color.a = 1;
  // The alpha rises over each half blink and falls over the next.
  const float halfBlink = wrongAnimDuration / (2 * std::max(wrongAnimBlink, 1));
  const float duration = wrongAnimDuration;
  const auto blink = [renderer, halfBlink, duration](float share, Vec3) {
    // With 1.5 seconds and 3 blinks a half blink lasts 0.25 s; at share 0.25 the phase is 0.375 s
    // and the alpha is 2 - 1.5 = 0.5, on its way down.
    const float phase = std::fmod(share * duration, 2 * halfBlink);
    renderer->color.a = Clamp01(phase < halfBlink ? phase / halfBlink : 2 - phase / halfBlink);
  };
  BlockInputForMove();
  MovePiece(renderer->node, renderer->node->Position(), duration, blink, restore);
}

void PzPicrossMinigame::ResetGame() {
  if (!canReset) return;
  // Makes a ResetGame call from a listener of the events below return at once instead of starting
  // a second reset.
  canReset = false;
  onReset.InvokeEvents();
  for (const List<Cell>& line : cell) {
    for (const Cell& each : line) {
      if (setDefaultStart) ChangeSprite(each.renderer, defaultStart);
    }
  }
  for (List<CellNumber>* clues : {&rowNumbers, &colNumbers}) {
    for (CellNumber& clue : *clues) clue.onSumUnder.InvokeEvents();
  }
  remainingCorrectCell = remainingCorrectCellCopy;
  cell = cellCopy;
  for (const List<Cell>& line : cell) {
    // The snapshot shares its renderers with the live cells, so colliders that Complete switched
    // off must be switched on separately.
    for (const Cell& each : line) each.renderer->node->Get<Collider>()->SetEnabled(true);
  }
  canClick = true;
  canReset = true;
}

}  // namespace game::kit
