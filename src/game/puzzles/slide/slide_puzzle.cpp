/*
 * Lets tiles slide into empty slots or turn in place, with board as the judge of what may move and
 * when the puzzle is solved. OnStart numbers the grid, remembers the starting tiles and calls
 * Deal, which builds board from where the tiles stand; ResetPuzzle puts them back and calls Deal
 * again. Pressed notes a slot, Holding drags from it, and Released takes letting go on the same
 * slot as a tap. canClick is shut during a move and stays shut after the win.
 */
#include "game/puzzles/slide/slide_puzzle.h"

#include "engine/graphics/camera.h"

namespace game::kit {

using rules::SlideRules;

void PzSlidePuzzle::Slot::Describe(Type<Slot>& type) {
  type.Fields(FIELD(slot), FIELD(correctTile), FIELD(correctAngle), FIELD(startingTile),
              FIELD(startingTileLocalRot), FIELD(row), FIELD(col));
}

void PzSlidePuzzle::Describe(Type<PzSlidePuzzle>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(col), FIELD(rotationTime), FIELD(rotationAngle), FIELD(onClick),
              FIELD(movementTime), FIELD(grid), FIELD(onClickEvent), FIELD(onSlide),
              FIELD(onFinish), FIELD(onReset), FIELD(canClick), FIELD(startIndex))
      .Operations(OPERATION(ResetPuzzle));
}

void PzSlidePuzzle::Number() {
  int row = 0, column = 0;
  for (Slot& slot : grid) {
    slot.row = row;
    slot.col = column;
    // With col 3, the slot at index 4 gets row 1 and column 1.
    if (++column >= col) {
      column = 0;
      ++row;
    }
  }
}

// Measured when first switched on, from the tiles as the scene has them.
void PzSlidePuzzle::OnStart() {
  Number();
  for (Slot& slot : grid) {
    slot.startingTile = slot.Tile();
    if (slot.startingTile) slot.startingTileLocalRot = slot.startingTile->LocalRotation();
    tiles.Add(slot.startingTile);
  }
  // Empty slots leave no gap, so the index in tiles is the piece number in board. The order stays
  // fixed from here on, also over a reset.
  tiles.RemoveIf([](const Ref<Node>& tile) { return !tile; });
  Deal();
  canClick = true;
}

// The rules as the tiles stand now.
void PzSlidePuzzle::Deal() {
  List<int> wanted, kinds, placeOf;
  List<float> angles, wantedAngles;
  for (int index = 0; index < tiles.Count(); ++index) kinds.Add(index);
  for (const Slot& slot : grid) {
    const int kind = slot.correctTile ? tiles.IndexOf(slot.correctTile) : SlideRules::kFree;
    // A wanted tile that stood in no slot at the start must not pass for kFree, which is for slots
    // that want nothing.
    wanted.Add(slot.correctTile && kind < 0 ? SlideRules::kNoKind : kind);
    wantedAngles.Add(slot.correctAngle);
  }
  for (const Ref<Node>& tile : tiles) {
    int place = 0;
    while (place < grid.Count() && grid[place].Tile() != tile) ++place;
    // A tile that is in no slot gets no place.
    placeOf.Add(place < grid.Count() ? place : SlideRules::kFree);
    angles.Add(NormalizeAngle(tile->LocalAngle()));
  }
  board = SlideRules(col, List<bool>(grid.Count(), false), std::move(wanted), std::move(kinds),
                     std::move(placeOf));
  board.SetAngles(std::move(angles), std::move(wantedAngles));
  board.FillEveryWantedPlace();
}

int PzSlidePuzzle::SlotOf(const Hit& hit) const {
  return core::IndexOfHit(grid, hit, [](const Slot& slot) { return slot.slot; });
}

// Every press forgets the one before, even one that touches nothing of the puzzle.
void PzSlidePuzzle::Pressed(Vec3, const Hit& hit) {
  startIndex = -1;
  refused = -1;
  if (!hit || !canClick || !TakesInput()) return;
  startIndex = SlotOf(hit);
  if (startIndex >= 0) onClickEvent.InvokeEvents();
}

void PzSlidePuzzle::Holding(Vec3 position) {
  if (!canClick || startIndex < 0 || !TakesInput()) return;
  const int over = SlotOf(HitAt(Camera::Main()->ScreenToWorld(position)));
  // Each slot is tried once as the finger comes onto it: with 5 full, the first frame sets refused
  // to 5 and the next stops here. Going on to 8 tries 8, and coming back tries 5 again.
  if (over < 0 || over == startIndex || over == std::exchange(refused, over)) return;
  Slide(startIndex, over);
}

void PzSlidePuzzle::Released(Vec3, bool, const Hit& hit) {
  if (!canClick || startIndex < 0 || !TakesInput()) return;
  if (SlotOf(hit) != startIndex || board.PieceIn(startIndex) == SlideRules::kFree) return;
  if (onClick == OnClick::Rotate) return Turn(startIndex);
  for (int empty = 0; empty < grid.Count(); ++empty) {
    // Only the first empty slot in grid order is tried, wherever it lies; board.Move decides
    // whether the tile may go there.
    if (board.PieceIn(empty) == SlideRules::kFree) return Slide(startIndex, empty);
  }
}

void PzSlidePuzzle::Slide(int from, int to) {
  const int piece = board.PieceIn(from);
  // After a slide startIndex still names the slot just emptied, so holding on ends here.
  if (piece == SlideRules::kFree || board.PieceIn(to) != SlideRules::kFree) return;
  onSlide.InvokeEvents();
  // A refused move has raised onSlide as well, but starts no travel and blocks no input.
  if (!board.Move(from, to)) return WinCheck();
  canClick = false;
  BlockInputForMove();
  const Ref<Node> tile = tiles[piece], slot = grid[to].slot;
  tile->SetParent(slot);
  MovePiece(tile, slot->ToWorld(Vec3(0, 0, tile->LocalPosition().z)), movementTime,
            core::Straight(tile, tile->Position()));
}

// A turn is a move that stays in place; cut short, it ends on the angle that the rules have.
void PzSlidePuzzle::Turn(int slot) {
  // The slot must hold a tile; Released has checked that.
  const int piece = board.PieceIn(slot);
  const Ref<Node> tile = tiles[piece];
  board.Turn(piece, rotationAngle);
  canClick = false;
  BlockInputForMove();
  const Quat start = tile->LocalRotation(), end = start * TurnZ(rotationAngle);
  // The rules have turned already, so this is the angle at the end. Setting it last keeps rounding
  // in the blend from adding up over many turns.
  const float angle = board.AngleOf(piece);
  MovePiece(
      tile, tile->Position(), rotationTime,
      [tile, start, end](float share, Vec3) { tile->SetLocalRotation(Lerp(start, end, share)); },
      [tile, angle] { tile->SetLocalAngle(angle); });
}

void PzSlidePuzzle::EndMove() { canClick = !IsOver(); }

void PzSlidePuzzle::WinCheck() {
  if (IsOver() || !board.IsSolved()) return;
  canClick = false;
  Win(&onFinish);
}

void PzSlidePuzzle::ResetPuzzle() {
  if (!canClick || !TakesInput()) return;
  onReset.InvokeEvents();
  for (Slot& slot : grid) {
    if (!slot.startingTile) continue;
    slot.startingTile->SetParent(slot.slot);
    slot.startingTile->SetLocalPosition(Vec3(0, 0, slot.startingTile->LocalPosition().z));
    slot.startingTile->SetLocalRotation(slot.startingTileLocalRot);
  }
  // Has to wait for the whole loop, as it reads the places and angles of the tiles from the scene.
  Deal();
}

}  // namespace game::kit
