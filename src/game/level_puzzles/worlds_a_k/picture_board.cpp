/*
 * Drives a picture board whose tiles are placed by click or by drag. A press grabs a tile and
 * starts a short timer; after it has run, holding drags the tile and the release drops it, while a
 * click puts the tile back and then selects, places or exchanges. tempBlock_2 keeps the selected
 * tile from one click to the next. The tray's margins or its parked place follow from the number
 * of tiles in it.
 */
#include "game/level_puzzles/worlds_a_k/picture_board.h"

namespace game::worlds_a_k {
namespace {

constexpr float kHoldSeconds = 0.2f;  // before a tile follows the finger
constexpr int kTiles = 15, kTilesInView = 7;

bool IsArrow(std::string_view name) { return Contains(name, "ArrowButton"); }

// Each tile fewer moves the margin 1.3 to the right: 15 tiles give -10.2, and 10 give 5 * 1.3 -
// 10.2 = -3.7.
float RightMarginFor(int tiles) { return float(kTiles - tiles) * 1.3f - 10.2f; }

}  // namespace

void PuzzleController_G_4::Describe(Type<PuzzleController_G_4>& type) {
  type.Base<TrayPuzzle>().Expects([](const PuzzleController_G_4&, Expectations& expect) {
    expect.Below("LeftArrowButton");
    expect.Below("RightArrowButton");
    shell::Plays(expect, SoundItem::G4TileDown);
  });
}

void PuzzleController_G_4::Pressed(Vec3 position, const Hit& hit) {
  Log("Pressed: {}", HitName(hit));
  if (IsArrow(HitName(hit))) {
    BlockExit();
    rayTemp = HitName(hit);
  } else if (Grab(position, hit)) {
    // A timer left running from an earlier press would let this tile be dragged too early.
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
  // A drag ends the selection, so that a later click doesn't place a tile chosen before it.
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
  const std::string name = HitName(hit);
  // Scrolls only if the arrow released on is the one last pressed; sliding from one arrow to the
  // other doesn't scroll.
  if (name == rayTemp && name == "LeftArrowButton") return scroller->ScrollLeft();
  if (name == rayTemp && name == "RightArrowButton") return scroller->ScrollRight();
  if (const Ref<TrayPiece> piece = PieceAt(hit)) return ClickPiece(*piece);

  const Ref<TrayPlace> place = hit.Get<TrayPlace>();
  // A click that gets this far without a free place and a selected tile leaves the selection as it
  // was.
  if (!place || place->Occupant() || !tempBlock_2) return;
  Log("Postavi na tablu : {}", name);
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
  } else if (tempBlock_2->elementOnBoard && piece.elementOnBoard) {
    Log("Switchuj od : {} sa: {}", tempBlock_2->node->name, piece.node->name);
    Exchange(*tempBlock_2, piece);
    ClearSelection();
    FinishMove();
  }
}

void PuzzleController_G_4::ClearSelection() {
  if (const Ref<TrayPiece> selected = std::exchange(tempBlock_2, nullptr)) selected->Deselect();
}

void PuzzlePart_G_4::Describe(Type<PuzzlePart_G_4>& type) {
  type.Base<TrayPiece>().Fields(FIELD(puzzlePiece));
}

void PuzzleTablePlace_G_4::Describe(Type<PuzzleTablePlace_G_4>& type) {
  type.Fields(FIELD(puzzlePiece));
}

void Scroller_G_4::FitToLength() {
  constexpr float kHalfTile = 0.77f;
  const int tiles = node->ChildCount();
  // Seven tiles or fewer need no scrolling and are parked: 5 tiles at (7 - 5) * 0.77 = 1.54, and 7
  // at 0.
  if (tiles <= kTilesInView) return Park(float(kTilesInView - tiles) * kHalfTile);
  marginLeft = 0;
  marginRight = RightMarginFor(tiles);
  // A tray at or past the middle of its range is sent to the new right end. With 10 tiles the
  // margin is -3.7, so a tray at -2 heads there, while one at -1 keeps its target.
  if (node->LocalPosition().x <= marginRight / 2) newScrollPos = marginRight;
}

}  // namespace game::worlds_a_k
