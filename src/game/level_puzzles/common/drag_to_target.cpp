/*
 * Carries one piece at a time from the press to the release, where a real drag ends in Drop and a
 * click does not. `held` is the index of that piece and -1 between drags. The press blocks the
 * exit and the release frees it after a delay. `board` records which pieces have settled, and the
 * win is read from it, not from the pieces' positions.
 */
#include "game/level_puzzles/common/drag_to_target.h"

namespace game::level_puzzles {
namespace {

constexpr float kSnapDistance = 1;  // world units, depth included

}  // namespace

void TargetPiece::Describe(Type<TargetPiece>& type) { type.Fields(FIELD(finalLocationID)); }

void DragToTargetPuzzle::Describe(Type<DragToTargetPuzzle>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(startingPositions))
      .Operations(OPERATION(CheckGameFinished))
      .Expects([](const DragToTargetPuzzle& self, Expectations& expect) {
        shell::Plays(expect, {self.pickSound, self.returnSound, SoundItem::E3Correct});
      });
}

void DragToTargetPuzzle::SetUp() { board = rules::TargetRules(allBlocks.Count(), kSnapDistance); }

void DragToTargetPuzzle::Pressed(Vec3 position, const Hit& hit) {
  const int piece = core::IndexOfHit(allBlocks, hit);
  if (!TakesTouches() || piece < 0) return;
  // This also drops a release still pending from the last piece: one taken 0.3 seconds after a
  // drop, with the delay at 0.45, keeps the exit blocked.
  BlockExit();
  held = piece;
  allBlocks[piece]->OnPicked();
  drag.Grab(allBlocks[piece]->node, position);
  PlaySound(pickSound);
}

void DragToTargetPuzzle::Holding(Vec3 position) {
  if (held < 0) return;
  allBlocks[held]->ShowLifted(true);
  drag.Follow(position);
}

void DragToTargetPuzzle::Released(Vec3, bool isClick, const Hit&) {
  const int piece = std::exchange(held, -1);
  if (piece < 0) {
    if (everyReleaseHoldsExit && TakesTouches()) FreeExitSoon();
    return;
  }
  allBlocks[piece]->ShowLifted(false);
  if (!isClick) Drop(piece);
  FreeExitSoon();
}

// Near its spot a piece settles there at once, by the rules, and then glides on.
void DragToTargetPuzzle::Drop(int piece) {
  const Ref<Node> moved = allBlocks[piece]->node;
  const Vec3 position = moved->Position();
  // finalLocationID is an index into startingPositions and must lie within it: a piece with 2
  // belongs on the third spot.
  const Vec3 spot = startingPositions[allBlocks[piece]->finalLocationID]->Position();
  if (board.Drop(piece, Distance(position, spot))) {
    MovePiece(moved, spot, core::kGlideSeconds, core::Glide(moved),
              [moved] { SetTouchable(*moved, false); });
    PlaySound(SoundItem::E3Correct);
  } else if (!node->Get<Collider>()->Contains(position)) {
    MovePiece(moved, drag.Home(), core::kGlideSeconds, core::Glide(moved));
    PlaySound(returnSound);
  }
}

void DragToTargetPuzzle::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

void DragToTargetPuzzle::PutBack() {
  // Clearing `held` first makes a second call harmless, as when a skip is followed by the
  // disabling of the node. The piece returns at once, without a glide.
  const int piece = std::exchange(held, -1);
  if (piece < 0) return;
  allBlocks[piece]->ShowLifted(false);
  allBlocks[piece]->node->SetPosition(drag.Home());
}

void DragToTargetPuzzle::CheckGameFinished() {
  for (int piece = 0; piece < allBlocks.Count(); ++piece) {
    // One loose piece is enough to end the check, so Win is reached only with all settled, or with
    // no pieces listed.
    if (!board.IsSettled(piece)) return Log("{} :  je upaljen", allBlocks[piece]->node->name);
  }
  Win();
}

}  // namespace game::level_puzzles
