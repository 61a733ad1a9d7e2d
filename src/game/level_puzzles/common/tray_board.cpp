#include "game/level_puzzles/common/tray_board.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"

namespace game::level_puzzles {
namespace {

constexpr int kAllButDefaultLayer = ~1;
constexpr std::string_view kTrayCollider = "ScrollerCollider";

const TrayPlace& PlaceOf(const TrayPiece& piece) { return *piece.node->Parent()->Get<TrayPlace>(); }

}  // namespace

void TrayPiece::Describe(Type<TrayPiece>& type) {
  type.Fields(FIELD(elementOnBoard), FIELD(elementInScroll))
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

void TrayPiece::Settle() {
  SetRenderOrder(kRestingOrder);
  SetMasked(!elementOnBoard);
  SetUpColliderState(true);
}

void TrayPiece::SetUpElementInScroll() {
  elementOnBoard = false;
  elementInScroll = true;
  Settle();
}

Ref<TrayPiece> TrayPlace::Occupant() const { return node->GetBelow<TrayPiece>(Inactive::Include); }

void Tray::Describe(Type<Tray>& type) {
  type.Fields(FIELD(startPos), FIELD(distance), FIELD(scrollMoveDistance), FIELD(newScrollPos),
              FIELD(scrollSpeed), FIELD(marginLeft), FIELD(marginRight))
      .Operations(OPERATION(SetUpScroll), OPERATION(SetUpScrollElements), OPERATION(ScrollLeft),
                  OPERATION(ScrollRight))
      .Expects(
          [](const Tray&, Expectations& expect) { shell::Plays(expect, SoundItem::G4Scrollbar); });
}

void Tray::OnFrame() {
  SetScroll(Lerp(node->LocalPosition().x, newScrollPos, DeltaTime() * scrollSpeed));
}

void Tray::SetScroll(float x) {
  const Vec3 position = node->LocalPosition();
  node->SetLocalPosition({x, position.y, position.z});
}

void Tray::Park(float x) {
  marginLeft = marginRight = 0;
  newScrollPos = x;
  SetScroll(x);
}

void Tray::SetUpScroll() {
  SetUpScrollElements();
  FitToLength();
}

void Tray::SetUpScrollElements() {
  for (int slot = 0; slot < node->ChildCount(); ++slot) {
    node->Child(slot)->SetLocalPosition({startPos - float(slot) * distance, 0, 0});
  }
}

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

void Tray::ReturnElementOnSpecificPlaceInScroll(Ref<TrayPiece> piece, int index) {
  piece->node->SetParent(node);
  piece->node->SetSiblingIndex(index);
  piece->SetUpElementInScroll();
}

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
      .Fields(FIELD(scroller), FIELD(puzzleTablePlaces), FIELD(border))
      .Operations(OPERATION(CheckGameFinished))
      .Expects([](const TrayPuzzle&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::G4Reset, SoundItem::G4TileSelect});
        expect.Below(kTrayCollider);
      });
}

void TrayPuzzle::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

// A piece that is still on its way cannot be moved again.
Ref<TrayPiece> TrayPuzzle::PieceAt(const Hit& hit) {
  const Ref<TrayPlace> place = hit.Get<TrayPlace>();
  const Ref<TrayPiece> piece = place ? place->Occupant() : hit.Get<TrayPiece>();
  return piece && !piece->IsGliding() ? piece : nullptr;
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
  tempBlock->SetUpColliderState(false);
  drag.Follow(position);
}

void TrayPuzzle::PutBack() {
  const Ref<TrayPiece> piece = std::exchange(tempBlock, nullptr);
  if (!piece) return;
  piece->node->SetPosition(drag.Home());
  piece->Settle();
}

void TrayPuzzle::DropHeld(const Hit& releasedOn) {
  const Ref<TrayPiece> piece = std::exchange(tempBlock, nullptr);
  if (releasedOn && border->Contains(piece->node->Position()) && Drop(*piece, releasedOn)) {
    return FinishMove();
  }
  piece->GlideTo(drag.Home());
  PlaySound(SoundItem::G4Reset);
}

bool TrayPuzzle::Drop(TrayPiece& piece, const Hit& releasedOn) {
  if (const Hit beneath = DropProbe(*releasedOn.GetNode(), kAllButDefaultLayer)) {
    const bool overTray = HitName(beneath) == kTrayCollider;
    if (overTray) scroller->ReturnElementToScroll(&piece);
    return overTray;
  }
  const Ref<TrayPiece> other = PieceAt(releasedOn);
  const Ref<TrayPlace> place = releasedOn.Get<TrayPlace>();
  if (other && other->elementOnBoard) {
    DropOnPiece(piece, *other);
  } else if (place && !place->Occupant()) {
    PutOn(piece, *place);
  } else {
    return false;
  }
  return true;
}

void TrayPuzzle::DropOnPiece(TrayPiece& piece, TrayPiece& other) {
  constexpr int kSlotForDisplaced = 1;
  if (&piece == &other) return PutOn(piece, PlaceOf(piece));
  if (piece.elementOnBoard) return Exchange(piece, other);
  PutOn(piece, PlaceOf(other));
  scroller->ReturnElementOnSpecificPlaceInScroll(&other, kSlotForDisplaced);
}

void TrayPuzzle::PutOn(TrayPiece& piece, const TrayPlace& place) {
  piece.node->SetParent(place.node);
  piece.node->SetPosition(place.PiecePosition());
  piece.elementOnBoard = true;
  piece.elementInScroll = false;
  piece.Settle();
}

void TrayPuzzle::Exchange(TrayPiece& first, TrayPiece& second) {
  const TrayPlace &from = PlaceOf(first), &to = PlaceOf(second);
  first.node->SetParent(to.node);
  second.node->SetParent(from.node);
  first.GlideTo(to.PiecePosition());
  second.GlideTo(from.PiecePosition());
}

void TrayPuzzle::FinishMove() {
  CheckGameFinished();
  PlaySound(SoundItem::G4TileSelect);
}

void TrayPuzzle::CheckGameFinished() {
  scroller->SetUpScroll();
  const bool solved = puzzleTablePlaces.All([](const Ref<TrayPlace>& place) {
    return place->Occupant() && place->Occupant()->Picture() == place->Picture();
  });
  Log("GAME FINISHED!!!! {}", BoolText(solved));
  if (solved) Win();
}

}  // namespace game::level_puzzles
