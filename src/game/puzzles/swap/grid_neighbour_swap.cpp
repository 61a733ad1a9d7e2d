/*
 * Lets a first tap choose a piece and a second trade it with a neighbour that shares an attribute.
 * The attribute strings in `row` decide what may be swapped and when the grid is won; the nodes
 * follow them. Select lights the glows of the legal partners and Pressed later reads those glows
 * back as the legal moves, so both must agree on what sharing means. Swap exchanges strings and
 * nodes, then asks WinCheck.
 */
#include "game/puzzles/swap/grid_neighbour_swap.h"

#include "game/puzzles/helpers/waver.h"

namespace game::kit {

void PzGridNeighbourSwap::SelectableObject::Describe(Type<SelectableObject>& type) {
  type.Fields(FIELD(selectable), FIELD(glow), FIELD(current_A), FIELD(current_B), FIELD(correct_A),
              FIELD(correct_B), FIELD(nowHolding), FIELD(correctCombination),
              FIELD(positionInGrid));
}

void PzGridNeighbourSwap::Colum::Describe(Type<Colum>& type) {
  type.Fields(FIELD(selectableObject));
}

void PzGridNeighbourSwap::Row::Describe(Type<Row>& type) { type.Fields(FIELD(column)); }

void PzGridNeighbourSwap::Describe(Type<PzGridNeighbourSwap>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(row), FIELD(finish));
}

Ref<Node> PzGridNeighbourSwap::PieceAt(IVec2 place) {
  const Ref<Node>& selectable = At(place).selectable;
  return selectable && selectable->ChildCount() > 0 ? selectable->Child(0) : nullptr;
}

// Equips the pieces with their pulse and the glows with theirs, once each.
void PzGridNeighbourSwap::OnEnable() {
  KitPuzzle::OnEnable();
  for (int r = 0; r < row.Count(); ++r) {
    for (int c = 0; c < row[r].column.Count(); ++c) {
      SelectableObject& place = At({r, c});
      place.nowHolding = place.current_A + " / " + place.current_B;
      place.correctCombination = place.correct_A + " / " + place.correct_B;
      place.positionInGrid = {r, c};
      if (const Ref<Node> piece = PieceAt({r, c});
          piece && !place.selectable->GetBelow<PZWaver>()) {
        PZWaver& pulse = *piece->Add<PZWaver>();
        pulse.playOnStart = false;
        pulse.period = 0.3f;
        pulse.useScaleProp = pulse.scaleX = pulse.scaleY = true;
        pulse.scale = Vec2(1.1f);
      }
      if (place.glow && !place.glow->Get<PZWaver>()) place.glow->Add<PZWaver>()->alpha = true;
    }
  }
}

// Sweeps the whole grid, so it need not know what was lit. It leaves `selectedObject` to the
// caller.
void PzGridNeighbourSwap::ClearSelections() {
  for (int r = 0; r < row.Count(); ++r) {
    for (int c = 0; c < row[r].column.Count(); ++c) {
      if (const Ref<Node>& glow = At({r, c}).glow) glow->SetActive(false);
      const Ref<Node> piece = PieceAt({r, c});
      if (const Ref<PZWaver> pulse = piece ? piece->GetBelow<PZWaver>() : nullptr) {
        // The pulse may stop at any size up to 1.1, so the scale goes back to 1 after it has
        // stopped.
        pulse->Stop();
        piece->SetLocalScale(Vec3(1));
      }
    }
  }
}

void PzGridNeighbourSwap::Pressed(Vec3, const Hit& hit) {
  if (!TakesInput() || !hit) return;
  std::optional<IVec2> tapped;
  for (int r = 0; r < row.Count() && !tapped; ++r) {
    for (int c = 0; c < row[r].column.Count(); ++c) {
      if (At({r, c}).selectable == hit.GetNode()) tapped = IVec2(r, c);
    }
  }
  if (!tapped) return;
  if (!selectedObject) return Select(*tapped);
  const SelectableObject &chosen = At(*selectedObject), &other = At(*tapped);
  const bool shares = other.current_A == chosen.current_A || other.current_B == chosen.current_B;
  // A lit glow already proves that the two places touch, so no distance is worked out here. A
  // neighbour without a glow can't be swapped with.
  if (*tapped != *selectedObject && shares && other.glow && other.glow->IsActive()) {
    return Swap(*selectedObject, *tapped);
  }
  ClearSelections();
  selectedObject.reset();
}

void PzGridNeighbourSwap::Select(IVec2 place) {
  // Must come before the new choice is shown, or it would put out the glows lit below.
  ClearSelections();
  selectedObject = place;
  const Ref<Node> piece = PieceAt(place);
  if (const Ref<PZWaver> pulse = piece ? piece->GetBelow<PZWaver>() : nullptr) pulse->Play();
  const SelectableObject& chosen = At(place);
  const int columns = row[place.x].column.Count();
  for (const IVec2 step :
       {IVec2(-1, 0), {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}}) {
    // From (0, 0) in a grid of 3 by 3 only (1, 0), (1, 1) and (0, 1) pass the bounds.
    const IVec2 next = place + step;
    if (next.x < 0 || next.x >= row.Count() || next.y < 0 || next.y >= columns) continue;
    const SelectableObject& neighbour = At(next);
    const bool shares =
        neighbour.current_A == chosen.current_A || neighbour.current_B == chosen.current_B;
    if (shares && neighbour.glow) neighbour.glow->SetActive(true);
  }
}

// The attributes change places at once; the pieces then slide to their new places.
void PzGridNeighbourSwap::Swap(IVec2 first, IVec2 second) {
  ClearSelections();
  SelectableObject &a = At(first), &b = At(second);
  std::swap(a.current_A, b.current_A);
  std::swap(a.current_B, b.current_B);
  // The glow goes with its attributes, while `selectable` and the correct pair stay with the
  // place.
  std::swap(a.glow, b.glow);
  for (SelectableObject* place : {&a, &b}) {
    place->nowHolding = place->current_A + " / " + place->current_B;
  }
  // Both are looked up before either changes parent: once the first piece is child 0 of the second
  // place, PieceAt would return it there.
  const Ref<Node> pieceA = PieceAt(first), pieceB = PieceAt(second);
  for (const auto& [piece, to] : {std::pair{pieceA, b.selectable}, {pieceB, a.selectable}}) {
    if (!piece) continue;
    BlockInputForMove();
    piece->SetParent(to);
    // PieceAt takes child 0 for the piece, and for a moment the place may hold two.
    piece->SetSiblingIndex(0);
    MovePiece(piece, to->ToWorld(Vec3(0, 0, piece->LocalPosition().z)), 0.3f,
              core::Straight(piece, piece->Position()));
  }
  selectedObject.reset();
  // Needs no wait for the slide, since the check reads the attributes alone.
  WinCheck();
}

void PzGridNeighbourSwap::WinCheck() {
  for (int r = 0; r < row.Count(); ++r) {
    for (int c = 0; c < row[r].column.Count(); ++c) {
      const SelectableObject& place = At({r, c});
      if (place.current_A != place.correct_A || place.current_B != place.correct_B) return;
    }
  }
  Win(&finish, EventOrder::AfterReport);
}

}  // namespace game::kit
