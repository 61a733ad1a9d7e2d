/*
 * Exchanges picture pieces between slots by two taps. `board` knows by number which slot a piece
 * is in, `pieces` turns that number into a node, and the nodes are given new parents to match;
 * OnStart must fill both before a tap can work. Pressed leads to Select or SwapWith, and a swap
 * either ends at once or flies, with EndMove lowering the pieces again. `canSwap` stays closed
 * from the swap until WinCheck opens it.
 */
#include "game/puzzles/swap/jigsaw_swap.h"

#include "engine/graphics/sprite.h"

namespace game::kit {

using Path = shell::BezierCurveTransformAnimation;

void PzPuzzle::PuzzleSlot::Describe(Type<PuzzleSlot>& type) {
  type.Fields(FIELD(slot), FIELD(pieceName));
}

void PzPuzzle::Describe(Type<PzPuzzle>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(additionalLayerOrder), FIELD(secondAdditionalLayerOrder), FIELD(instantSwap),
              FIELD(swapDuration), FIELD(startTangentConstraints), FIELD(endTangentConstraints),
              FIELD(useHighlight), FIELD(useScaleAnimation), FIELD(scaleTime), FIELD(maxScale),
              FIELD(useRotateAnimation), FIELD(rotateTime), FIELD(rotateAngle), FIELD(puzzleSlot),
              FIELD(completed), FIELD(onClick), FIELD(onSelect), FIELD(onSwap), FIELD(hasMinipanel),
              FIELD(suffix), FIELD(minipanelSlots), FIELD(minipanelPieces), FIELD(canSwap),
              FIELD(win))
      .Expects([](const PzPuzzle& self, Expectations& expect) {
        for (const PuzzleSlot& each : self.puzzleSlot) expect.Children(each.slot.Get(), 1);
      });
}

PzPuzzle::PzPuzzle() { canPlay = false; }

void PzPuzzle::OnStart() {
  List<int> starts;
  for (int slot = 0; slot < puzzleSlot.Count(); ++slot) {
    const Ref<Node>& holder = puzzleSlot[slot].slot;
    // An empty slot adds no piece, so piece and slot numbers can differ: with slot 1 of three
    // empty, pieces 0 and 1 start in slots 0 and 2.
    if (!holder || holder->ChildCount() == 0) continue;
    pieces.Add(holder->Child(0));
    starts.Add(slot);
  }
  List<List<int>> accepted(pieces.Count());
  for (int piece = 0; piece < pieces.Count(); ++piece) {
    for (int slot = 0; slot < puzzleSlot.Count(); ++slot) {
      // Matching by name lets twins stand in for each other: two pieces named alike both accept
      // either slot that asks for that name.
      if (puzzleSlot[slot].pieceName == pieces[piece]->name) accepted[piece].Add(slot);
    }
  }
  board = rules::SwapRules(std::move(starts), std::move(accepted));
}

int PzPuzzle::PieceOf(const Hit& hit) const {
  return core::IndexOfHit(pieces, hit, [](const Ref<Node>& piece) { return piece; });
}

void PzPuzzle::Pressed(Vec3, const Hit& hit) {
  if (!canSwap || !TakesInput()) return;
  const int piece = PieceOf(hit);
  if (piece < 0) return Deselect();
  onClick.InvokeEvents();
  // A second tap on the chosen piece comes here too; SwapWith then only deselects it.
  if (selected.piece) return SwapWith(piece);
  onSelect.InvokeEvents();
  Select(piece);
}

void PzPuzzle::Select(int piece) {
  const Ref<Node> chosen = pieces[piece];
  selected = {chosen};
  if (useScaleAnimation) {
    // What the animation will change is noted before it starts, for Deselect to restore.
    selected.scale = chosen->LocalScale();
    selected.raised = chosen->Get<Sprite>() != nullptr;
    if (selected.raised) Raise(piece, additionalLayerOrder);
    selected.grow = Start(Grow(chosen));
  }
  if (useRotateAnimation) {
    selected.rotation = chosen->LocalRotation();
    selected.wobble = Start(Wobble(chosen));
  }
  if (!useHighlight) return;
  // The first child, if there is one, serves as the highlight. Otherwise the piece itself fades,
  // say from alpha 0.8 to 0.4, and its colour is kept for later.
  if (chosen->ChildCount() > 0) return chosen->Child(0)->SetActive(true);
  if (const auto sprite = chosen->Get<Sprite>()) {
    selected.color = sprite->color;
    sprite->color.a *= 0.5f;
  }
}

// Puts back what this selection changed, and nothing else.
void PzPuzzle::Deselect() {
  // Emptying the member first makes a repeated call return at the next line, so the layer can't be
  // lowered twice.
  Selection was = std::exchange(selected, {});
  if (!was.piece) return;
  // The routines stop before scale and rotation are put back, or their next frame would overwrite
  // both.
  was.grow.Stop();
  was.wobble.Stop();
  if (was.scale) was.piece->SetLocalScale(*was.scale);
  if (was.rotation) was.piece->SetLocalRotation(*was.rotation);
  if (was.raised) Raise(pieces.IndexOf(was.piece), -additionalLayerOrder);
  if (!useHighlight) return;
  if (was.piece->ChildCount() > 0) return was.piece->Child(0)->SetActive(false);
  if (const auto sprite = was.piece->Get<Sprite>(); sprite && was.color) sprite->color = *was.color;
}

Routine PzPuzzle::Grow(Ref<Node> piece) {
  const Vec3 from = piece->LocalScale();
  for (float elapsed = 0; elapsed < scaleTime;) {
    elapsed += DeltaTime();
    // The clamp makes the last step land on `maxScale`: with `scaleTime` 0.2 and frames of 0.15
    // the shares are 0.75 and 1. A time of 0 skips the loop and the size stays.
    piece->SetLocalScale(Lerp(from, maxScale, Clamp01(elapsed / scaleTime)));
    co_await NextFrame();
  }
}

// Swings about the piece's own rotation, starting half-way through the first swing.
Routine PzPuzzle::Wobble(Ref<Node> piece) {
  if (rotateTime <= 0) co_return;
  const Quat own = piece->LocalRotation();
  // An angle of 20 swings from -10 to 10 degrees about the piece's own rotation. The loop below
  // has no end of its own; Deselect stops it.
  Quat from = TurnZ(-rotateAngle / 2) * own, to = TurnZ(rotateAngle / 2) * own;
  for (float elapsed = 0.5f;;) {
    if (elapsed >= rotateTime) {
      std::swap(from, to);
      elapsed = 0;
    }
    elapsed += DeltaTime();
    piece->SetLocalRotation(Lerp(from, to, Clamp01(elapsed / rotateTime)));
    co_await NextFrame();
  }
}

// The rules change at once; in flight, the pieces then take each other's exact places, and at
// once each keeps its own offset within its new slot.
void PzPuzzle::SwapWith(int second) {
  // Read before Deselect, which empties `selected`.
  const int first = pieces.IndexOf(selected.piece);
  Deselect();
  if (first == second) return;
  // Closed only after the return for the same piece, since nothing would follow there to open it
  // again.
  canSwap = false;
  onSwap.InvokeEvents();
  const Ref<Node> a = pieces[first], b = pieces[second];
  // Taken before the parents change, as local positions are relative to the parent.
  const Vec3 localA = a->LocalPosition(), localB = b->LocalPosition();
  board.Swap(first, second);
  a->SetParent(puzzleSlot[board.SlotOf(first)].slot);
  b->SetParent(puzzleSlot[board.SlotOf(second)].slot);
  if (instantSwap) {
    a->SetLocalPosition(localA);
    b->SetLocalPosition(localB);
    UpdateMinipanel();
    return WinCheck();
  }
  moving = {first, second};
  Raise(first, additionalLayerOrder);
  Raise(second, secondAdditionalLayerOrder);
  BlockInputForMove();
  MovePiece(a, a->Parent()->ToWorld(localB), swapDuration, Flight(a, 0));
  MovePiece(b, b->Parent()->ToWorld(localA), swapDuration, Flight(b, -1));
}

// Along a random arc from where the piece is, `depth` nearer the viewer on the way.
core::Way PzPuzzle::Flight(const Ref<Node>& piece, float depth) const {
  const Vec3 from = piece->LocalPosition();  // in its new slot
  // Drawn once per flight; drawing inside the returned function would bend the arc anew at every
  // step.
  const Vec3 leaving = startTangentConstraints.Draw(), arriving = endTangentConstraints.Draw();
  return [=](float share, Vec3 target) {
    const Vec3 start = piece->Parent()->ToWorld(from) + Vec3(0, 0, depth);
    const Vec3 end = target + Vec3(0, 0, depth);
    piece->SetPosition(Path::CalcBezierPoint(start, start + leaving, end + arriving, end, share));
  };
}

void PzPuzzle::EndMove() {
  // Taking the pair out lets the layers be lowered once only, even if this is called again.
  const auto [first, second] = std::exchange(moving, {-1, -1});
  if (first < 0) return;
  Raise(first, -additionalLayerOrder);
  Raise(second, -secondAdditionalLayerOrder);
  UpdateMinipanel();
}

void PzPuzzle::Raise(int piece, int amount) const {
  // Shifts the order rather than storing it, so a raise needs an equal lowering later: 3 goes to
  // 53 and back to 3.
  if (const auto sprite = pieces[piece]->Get<Sprite>()) sprite->order += amount;
}

// Each small slot shows the small copy of the piece in its slot of the board. One that it gives
// up waits, hidden, on the small board itself, so that it goes with the room.
void PzPuzzle::UpdateMinipanel() {
  if (!hasMinipanel) return;
  for (int slot = 0; slot < minipanelSlots.Count() && slot < puzzleSlot.Count(); ++slot) {
    const Ref<Node>& small = minipanelSlots[slot];
    const Ref<Node>& holder = puzzleSlot[slot].slot;
    if (!small || !holder || (small->ChildCount() == 0 && holder->ChildCount() == 0)) continue;
    if (small->ChildCount() == 1) {
      const Ref<Node> shown = small->Child(0);
      // After slots 0 and 1 trade A for B, slot 0 hides A's copy here and takes B's straight out
      // of slot 1. Slot 1 is then empty, finds A's copy by name and shows it again.
      shown->SetParent(small->Parent());
      shown->SetActive(false);
    }
    if (holder->ChildCount() == 0) continue;
    const std::string wanted = holder->Child(0)->name + suffix;
    for (const Ref<Node>& copy : minipanelPieces) {
      if (!copy || copy->name != wanted) continue;
      copy->SetParent(small);
      copy->SetLocalPosition({0, 0, -0.1f});
      copy->SetActive(true);
      break;
    }
  }
}

void PzPuzzle::WinCheck() {
  // Fewer pieces than slots means that a slot was empty at the start, and such a board can't be
  // won.
  if (win || !board.IsSolved() || pieces.Count() < puzzleSlot.Count()) {
    canSwap = !win;
    return;
  }
  win = true;
  Win(&completed);
}

void PzPuzzle::OnDisable() {
  KitPuzzle::OnDisable();
  // Keeps the piece from staying enlarged, tilted or highlighted while the board is off.
  Deselect();
}

}  // namespace game::kit
