/*
 * Runs puzzles in which pieces are dragged between a scrolling tray and the places of a board.
 * `Grab` takes a piece, `DragHeld` moves it, and `DropHeld` either finds it a new spot or glides
 * it home. Which piece lies on which place is kept in `board`, by index, and the nodes are moved
 * to match it. The rules stay untouched while a piece is held, so a drag that fails has only the
 * node to put back. A drop that succeeds ends in `FinishMove`, which closes up the tray and looks
 * for a win.
 */
#include "game/level_puzzles/common/tray_board.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"

namespace game::level_puzzles {
namespace {

// All bits but bit 0, so a probe passes over whatever lies on layer 0.
constexpr int kAllButDefaultLayer = ~1;

}  // namespace

void TrayPiece::Describe(Type<TrayPiece>& type) {
  type.Fields(FIELD(puzzlePiece))
      .Operations(OPERATION(Select), OPERATION(Deselect), OPERATION(PartTaken),
                  OPERATION(PartReleased), OPERATION(SetRenderOrder), OPERATION(SetUpColliderState),
                  OPERATION(SetUpElementInScroll));
}

void TrayPiece::Select() { node->Get<Animator>()->SetBool("state", true); }
void TrayPiece::Deselect() { node->Get<Animator>()->SetBool("state", false); }
void TrayPiece::SetRenderOrder(int order) { node->Get<Sprite>()->order = order; }

List<Ref<Sprite>> TrayPiece::MaskedSprites() const { return {node->Get<Sprite>()}; }

void TrayPiece::SetMasked(bool masked) {
  for (const Ref<Sprite>& sprite : MaskedSprites()) {
    sprite->maskInteraction = masked ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
  }
}

void TrayPiece::SetUpColliderState(bool on) { SetTouchable(*node, on); }

// On the board the piece is drawn whole; in the tray it shows only inside the mask.
void TrayPiece::Settle(bool onBoard) {
  SetRenderOrder(kRestingOrder);
  SetMasked(!onBoard);
  SetUpColliderState(true);
}

void TrayPlace::Describe(Type<TrayPlace>& type) { type.Fields(FIELD(puzzlePiece)); }

void Tray::Describe(Type<Tray>& type) {
  type.Fields(FIELD(startPos), FIELD(distance), FIELD(scrollMoveDistance), FIELD(newScrollPos),
              FIELD(scrollSpeed), FIELD(marginLeft), FIELD(marginRight))
      .Operations(OPERATION(SetUpScroll), OPERATION(SetUpScrollElements), OPERATION(ScrollLeft),
                  OPERATION(ScrollRight))
      .Expects(
          [](const Tray&, Expectations& expect) { shell::Plays(expect, SoundItem::G4Scrollbar); });
}

// Covers a share of the remaining way each frame, so the tray slows as it nears its goal: with 5
// to go, a speed of 4 and a frame of 0.025 s, it moves by 0.5.
void Tray::OnFrame() {
  SetScroll(Lerp(node->LocalPosition().x, newScrollPos, DeltaTime() * scrollSpeed));
}

void Tray::SetScroll(float x) {
  const Vec3 position = node->LocalPosition();
  node->SetLocalPosition({x, position.y, position.z});
}

void Tray::Park(float x) {
  marginLeft = marginRight = 0;
  // The goal is set along with the position, or `OnFrame` would glide the tray away again.
  newScrollPos = x;
  SetScroll(x);
}

void Tray::SetUpScroll() {
  SetUpScrollElements();
  FitToLength();
}

// The order of the children is the order of the row: with `startPos` 3 and `distance` 2, they lie
// at 3, 1 and -1.
void Tray::SetUpScrollElements() {
  for (int slot = 0; slot < node->ChildCount(); ++slot) {
    node->Child(slot)->SetLocalPosition({startPos - float(slot) * distance, 0, 0});
  }
}

// Distances ignore depth. Of two slots equally near the lower one wins, and an empty tray gives
// slot 0.
void Tray::ReturnElementToScroll(Ref<TrayPiece> piece) {
  const auto gap = [&](int slot) {
    return Distance(Vec2(node->Child(slot)->Position()), Vec2(piece->node->Position()));
  };
  int nearest = 0;
  for (int slot = 1; slot < node->ChildCount(); ++slot) {
    if (gap(slot) < gap(nearest)) nearest = slot;
  }
  ReturnElementOnSpecificPlaceInScroll(piece, nearest);
  SetUpScroll();
}

// The parent comes first, since the index counts among the tray's own children. The piece is not
// moved to its slot here; that waits for the next `SetUpScroll`.
void Tray::ReturnElementOnSpecificPlaceInScroll(Ref<TrayPiece> piece, int index) {
  piece->node->SetParent(node);
  piece->node->SetSiblingIndex(index);
  piece->SetUpElementInScroll();
}

// Counts from where the tray is now, not from its goal: a second call at 0.4, on the way to 1,
// aims for 1.4 if the margin allows it.
void Tray::ScrollLeft() {
  newScrollPos = std::min(marginLeft, node->LocalPosition().x + scrollMoveDistance);
  PlaySound(SoundItem::G4Scrollbar);
}

void Tray::ScrollRight() {
  newScrollPos = std::max(marginRight, node->LocalPosition().x - scrollMoveDistance);
  PlaySound(SoundItem::G4Scrollbar);
}

void TrayPuzzle::Describe(Type<TrayPuzzle>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(scroller), FIELD(puzzleTablePlaces), FIELD(trayArea), FIELD(border))
      .Operations(OPERATION(CheckGameFinished))
      .Expects([](const TrayPuzzle&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::G4Reset, SoundItem::G4TileSelect});
      });
}

// The rules know pieces and places only by their index in `pieces` and `puzzleTablePlaces`, so
// neither list may be reordered afterwards.
void TrayPuzzle::SetUp() {
  List<int> pictures, wanted;
  pieces = node->GetAllBelow<TrayPiece>(Inactive::Include);
  for (const Ref<TrayPiece>& piece : pieces) pictures.Add(static_cast<int>(piece->puzzlePiece));
  for (const Ref<TrayPlace>& place : puzzleTablePlaces) {
    wanted.Add(static_cast<int>(place->puzzlePiece));
  }
  board = rules::PlacementRules(std::move(pictures), std::move(wanted));
}

void TrayPuzzle::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

// The piece must be on the board, as its place is used as an index.
const TrayPlace& TrayPuzzle::PlaceOf(const TrayPiece& piece) const {
  return *puzzleTablePlaces[board.PlaceOf(IndexOf(piece))];
}

// A place that is empty or belongs to another board is passed over, and the thing that was hit is
// then tried as a piece itself.
Ref<TrayPiece> TrayPuzzle::PieceAt(const Hit& hit) const {
  const Ref<TrayPlace> place = hit.Get<TrayPlace>();
  const int onPlace =
      place && puzzleTablePlaces.Contains(place) ? board.PieceOn(IndexOf(*place)) : -1;
  const Ref<TrayPiece> piece = onPlace >= 0 ? pieces[onPlace] : hit.Get<TrayPiece>();
  return piece && pieces.Contains(piece) && !IsMoving(*piece->node) ? piece : nullptr;
}

bool TrayPuzzle::Grab(Vec3 position, const Hit& hit) {
  tempBlock = PieceAt(hit);
  if (!tempBlock) return false;
  BlockExit();
  tempBlock->PartTaken();
  drag.Grab(tempBlock->node, position);
  return true;
}

void TrayPuzzle::DragHeld(Vec3 position) {
  tempBlock->SetRenderOrder(TrayPiece::kDraggedOrder);
  // The held piece must not be what a touch finds in place of the things under it. `Settle` makes
  // it touchable again.
  tempBlock->SetUpColliderState(false);
  drag.Follow(position);
}

void TrayPuzzle::PutBack() {
  const Ref<TrayPiece> piece = std::exchange(tempBlock, nullptr);
  if (!piece) return;
  piece->node->SetPosition(drag.Home());
  Settle(*piece);
}

// Needs a held piece. `Drop` is tried last because it changes the board. A refused piece is
// settled only when its glide ends, so until then it keeps the drawing order and collider state of
// the drag.
void TrayPuzzle::DropHeld(const Hit& releasedOn) {
  const Ref<TrayPiece> piece = std::exchange(tempBlock, nullptr);
  if (releasedOn && border->Contains(piece->node->Position()) && Drop(*piece, releasedOn)) {
    return FinishMove();
  }
  MovePiece(piece->node, drag.Home(), core::kGlideSeconds, core::Glide(piece->node),
            [this, piece] { Settle(*piece); });
  PlaySound(SoundItem::G4Reset);
}

bool TrayPuzzle::Drop(TrayPiece& piece, const Hit& releasedOn) {
  // Anything found beneath decides the matter alone: the tray area takes the piece, and anything
  // else refuses it. Only when nothing is found do the board's places count.
  if (const Hit beneath = DropProbe(*releasedOn.GetNode(), kAllButDefaultLayer)) {
    const bool overTray = beneath.GetNode() == trayArea;
    if (overTray) ReturnToTray(piece);
    return overTray;
  }
  const Ref<TrayPiece> other = PieceAt(releasedOn);
  const Ref<TrayPlace> place = releasedOn.Get<TrayPlace>();
  if (other && IsOnBoard(*other)) {
    DropOnPiece(piece, *other);
  } else if (place && IsFree(*place)) {
    PutOn(piece, *place);
  } else {
    return false;
  }
  return true;
}

void TrayPuzzle::DropOnPiece(TrayPiece& piece, TrayPiece& other) {
  constexpr int kSlotForDisplaced = 1;
  // A piece released over its own place meets itself here, since the rules still have it there.
  if (&piece == &other) return PutOn(piece, PlaceOf(piece));
  if (IsOnBoard(piece)) return Exchange(piece, other);
  // The place is looked up before the other piece leaves, because the rules forget it then. The
  // other piece has to go first to free the place for the new one.
  const TrayPlace& place = PlaceOf(other);
  ReturnToTray(other, kSlotForDisplaced);
  PutOn(piece, place);
}

void TrayPuzzle::ReturnToTray(TrayPiece& piece, std::optional<int> slot) {
  board.Remove(IndexOf(piece));
  if (slot) return scroller->ReturnElementOnSpecificPlaceInScroll(&piece, *slot);
  scroller->ReturnElementToScroll(&piece);
}

// `Settle` asks the rules whether the piece is on the board, so they are brought up to date before
// it.
void TrayPuzzle::PutOn(TrayPiece& piece, const TrayPlace& place) {
  if (board.PlaceOf(IndexOf(piece)) != IndexOf(place)) board.Put(IndexOf(piece), IndexOf(place));
  piece.node->SetParent(place.node);
  piece.node->SetPosition(place.PiecePosition());
  Settle(piece);
}

// The rules change at once; the pieces then glide to their new places.
void TrayPuzzle::Exchange(TrayPiece& first, TrayPiece& second) {
  // Both places are read before the exchange; afterwards each piece would be given the place where
  // it already was.
  const TrayPlace &from = PlaceOf(first), &to = PlaceOf(second);
  board.Exchange(IndexOf(first), IndexOf(second));
  for (const auto& [piece, place] : {std::pair{&first, &to}, {&second, &from}}) {
    piece->node->SetParent(place->node);
    MovePiece(piece->node, place->PiecePosition(), core::kGlideSeconds, core::Glide(piece->node),
              [this, moved = Ref(piece)] { Settle(*moved); });
  }
}

void TrayPuzzle::FinishMove() {
  CheckGameFinished();
  PlaySound(SoundItem::G4TileSelect);
}

void TrayPuzzle::CheckGameFinished() {
  // Also closes the gap that a piece leaves in the row when it goes to the board.
  scroller->SetUpScroll();
  const bool solved = board.IsSolved();
  Log("GAME FINISHED!!!! {}", BoolText(solved));
  if (solved) Win();
}

}  // namespace game::level_puzzles
