#include "game/level_puzzles/common/drag_to_target.h"

namespace game::level_puzzles {
namespace {

constexpr float kSnapDistance = 1;  // world units, depth included

}  // namespace

void TargetPiece::Describe(Type<TargetPiece>& type) {
  type.Fields(FIELD(finalLocationID), FIELD(disableCollider));
}

void TargetPiece::MoveToPosition(Vec3 position, std::function<void()> arrived) {
  disableCollider = false;
  GlideTo(position, std::move(arrived));
}

void TargetPiece::MoveToPositionFinal(Vec3 position, std::function<void()> arrived) {
  disableCollider = true;
  GlideTo(position, std::move(arrived));
}

void TargetPiece::OnArrived() { SetTouchable(!disableCollider); }

void DragToTargetPuzzle::Describe(Type<DragToTargetPuzzle>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(startingPositions))
      .Operations(OPERATION(CheckGameFinished))
      .Expects([](const DragToTargetPuzzle&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::E3Correct});
      });
}

void DragToTargetPuzzle::Pressed(Vec3 position, const Hit& hit) {
  const Ref<TargetPiece> piece = hit.Get<TargetPiece>();
  if (!TakesTouches() || !piece || !allBlocks.Contains(piece)) return;
  BlockExit();
  tempBlock = piece;
  drag.Grab(piece->node, position);
  PlaySound(SoundItem::C2LockButton);
}

void DragToTargetPuzzle::Holding(Vec3 position) {
  if (!tempBlock) return;
  tempBlock->ShowLifted(true);
  drag.Follow(position);
}

void DragToTargetPuzzle::Released(Vec3, bool isClick, const Hit&) {
  const Ref<TargetPiece> piece = std::exchange(tempBlock, nullptr);
  if (!piece) return;
  piece->ShowLifted(false);
  if (!isClick) Drop(*piece);
  FreeExitSoon();
}

void DragToTargetPuzzle::Drop(TargetPiece& piece) {
  const Vec3 position = piece.node->Position();
  const Vec3 spot = startingPositions[piece.finalLocationID]->Position();
  const auto arrived = [self = Ref(this)] { self->CheckGameFinished(); };
  if (Distance(position, spot) < kSnapDistance) {
    piece.MoveToPositionFinal(spot, arrived);
    PlaySound(SoundItem::E3Correct);
  } else if (!node->Get<Collider>()->Contains(position)) {
    piece.MoveToPosition(drag.Home(), arrived);
    PlaySound(SoundItem::C2LockButton);
  }
}

void DragToTargetPuzzle::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

void DragToTargetPuzzle::PutBack() {
  const Ref<TargetPiece> piece = std::exchange(tempBlock, nullptr);
  if (!piece) return;
  piece->ShowLifted(false);
  piece->node->SetPosition(drag.Home());
}

void DragToTargetPuzzle::CheckGameFinished() {
  for (const Ref<TargetPiece>& piece : allBlocks) {
    if (!piece->disableCollider) return Log("{} :  je upaljen", piece->node->name);
  }
  Win();
}

}  // namespace game::level_puzzles
