/*
 * Turns touches into tile moves, either by drag or by two taps. A press grabs a tile or remembers
 * an arrow, holding moves the tile only once a short timer has run out, and a release drops it or,
 * for a click, puts it back and reads the tap. The tapped selection in tempBlock_2 outlives the
 * touch, apart from the held tile in tempBlock, until a move or a drag clears it.
 */
#include "game/level_puzzles/world_g/picture_board.h"

namespace game::world_g {
namespace {

constexpr float kHoldSeconds = 0.2f;  // before a tile follows the finger
constexpr int kTiles = 15, kTilesInView = 7;

// The scroll limit for that many tiles: 15 give -10.2 and 10 give -3.7, so it comes 1.3 nearer to
// zero with each tile gone.
float RightMarginFor(int tiles) { return float(kTiles - tiles) * 1.3f - 10.2f; }

}  // namespace

void PuzzleController_G_4::Describe(Type<PuzzleController_G_4>& type) {
  type.Base<TrayPuzzle>()
      .Fields(FIELD(leftArrow), FIELD(rightArrow))
      .Expects([](const PuzzleController_G_4&, Expectations& expect) {
        shell::Plays(expect, SoundItem::G4TileDown);
      });
}

void PuzzleController_G_4::Pressed(Vec3 position, const Hit& hit) {
  Log("Pressed: {}", HitName(hit));
  const Ref<Node> pressed = hit ? hit.GetNode() : nullptr;
  if (pressed && (pressed == leftArrow || pressed == rightArrow)) {
    BlockExit();
    rayTemp = pressed;
  } else if (Grab(position, hit)) {
    // A timer left from a quick earlier press would otherwise switch holding on too early in this
    // one.
    holdCheck.Stop();
    holdCheck = Start(CheckForHolding());
  }
}

Routine PuzzleController_G_4::CheckForHolding() {
  activateHolding = false;
  co_await Seconds(kHoldSeconds);
  activateHolding = true;
}

void PuzzleController_G_4::Holding(Vec3 position) {
  if (!activateHolding || !tempBlock) return;
  ClearSelection();
  DragHeld(position);
}

void PuzzleController_G_4::Released(Vec3, bool isClick, const Hit& hit) {
  Log("Released: {} : {}", HitName(hit), BoolText(isClick));
  if (isClick) {
    PutBack();
    Click(hit);
  } else if (tempBlock) {
    Log("Nije klik");
    ClearSelection();
    DropHeld(hit);
  }
  FreeExitSoon();
}

void PuzzleController_G_4::Click(const Hit& hit) {
  const Ref<Node> tapped = hit ? hit.GetNode() : nullptr;
  if (tapped && tapped == rayTemp && tapped == leftArrow) return scroller->ScrollLeft();
  if (tapped && tapped == rayTemp && tapped == rightArrow) return scroller->ScrollRight();
  if (const Ref<TrayPiece> piece = PieceAt(hit)) return ClickPiece(*piece);

  const Ref<TrayPlace> place = hit.Get<TrayPlace>();
  if (!place || !IsFree(*place) || !tempBlock_2) return;
  Log("Postavi na tablu : {}", HitName(hit));
  PutOn(*tempBlock_2, *place);
  ClearSelection();
  FinishMove();
}

void PuzzleController_G_4::ClickPiece(TrayPiece& piece) {
  if (!tempBlock_2) {
    Log("Selektuj : {}", piece.node->name);
    tempBlock_2 = &piece;
    piece.Select();
    PlaySound(SoundItem::G4TileDown);
  } else if (IsOnBoard(*tempBlock_2) && IsOnBoard(piece)) {
    // Tiles change places only when both are on the board; with either in the tray, the tap leaves
    // the selection as it was.
    Log("Switchuj od : {} sa: {}", tempBlock_2->node->name, piece.node->name);
    Exchange(*tempBlock_2, piece);
    ClearSelection();
    FinishMove();
  }
}

void PuzzleController_G_4::ClearSelection() {
  if (const Ref<TrayPiece> selected = std::exchange(tempBlock_2, nullptr)) selected->Deselect();
}

void Scroller_G_4::FitToLength() {
  constexpr float kHalfTile = 0.77f;
  const int tiles = node->ChildCount();
  // Seven tiles park at 0, and five at 2 * 0.77 = 1.54.
  if (tiles <= kTilesInView) return Park(float(kTilesInView - tiles) * kHalfTile);
  marginLeft = 0;
  marginRight = RightMarginFor(tiles);
  // A tray scrolled beyond half of its new range goes to the new end: with 10 tiles, from x =
  // -1.85 downwards.
  if (node->LocalPosition().x <= marginRight / 2) newScrollPos = marginRight;
}

}  // namespace game::world_g
