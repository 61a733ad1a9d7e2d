#include "game/level_puzzles/common/select_and_swap.h"

#include "engine/animation/animator.h"

namespace game::level_puzzles {

void SwapPart::Describe(Type<SwapPart>& type) {
  type.Fields(FIELD(currentPosition), FIELD(flagID))
      .Operations(OPERATION(Select), OPERATION(Deselect), OPERATION(SetSpriteRenderer));
}

void SwapPart::ShowSelected(bool selected) { node->Get<Animator>()->SetBool(highlight, selected); }

void SwapPart::MoveToPosition(Vec3 position, std::function<void()> arrived) {
  if (logsMoves) Log("MoveToPos: ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
  GlideTo(position, std::move(arrived));
}

int SwapPart::OrderBySlot(int base, int lastSlot) const {
  return base + (currentPosition > 0 && currentPosition <= lastSlot ? currentPosition : 0);
}

void SwapPuzzle::Describe(Type<SwapPuzzle>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(startingPositions), FIELD(tempBlock), FIELD(canMoveAgain))
      .Operations(OPERATION(SwitchPosition), OPERATION(CheckGameFinished),
                  OPERATION_AS("EnableMove", [](SwapPuzzle& self) { self.EnableExitZZ(); }))
      .Expects([](const SwapPuzzle& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, self.swapSound});
      });
}

void SwapPuzzle::Released(Vec3, bool isClick, const Hit& hit) {
  const Ref<SwapPart> part = hit.Get<SwapPart>();
  if (!TakesTaps() || !canMoveAgain || !part || !allBlocks.Contains(part)) return;
  if (isClick && tempBlock) {
    tempBlock->Deselect();
    SwitchPosition(std::exchange(tempBlock, nullptr), part);
    canMoveAgain = false;
  } else if (isClick) {
    tempBlock = part;
    part->Select();
    PlaySound(SoundItem::C2LockButton);
  }
  FreeExitSoon();
}

void SwapPuzzle::SwitchPosition(Ref<SwapPart> first, Ref<SwapPart> second) {
  BlockExit();
  FreeExitSoon();
  std::swap(first->currentPosition, second->currentPosition);
  const auto arrived = [self = Ref(this)] { self->OnPartArrived(); };
  const Vec3 from = first->node->Position(), to = second->node->Position();
  first->MoveToPosition(to, arrived);
  second->MoveToPosition(from, arrived);
  PlaySound(swapSound);
}

void SwapPuzzle::CheckGameFinished() {
  if (AllInPlace()) Win();
}

bool SwapPuzzle::AllInPlace() const {
  return allBlocks.All([this](const Ref<SwapPart>& part) { return IsInPlace(*part); });
}

void SwapPuzzle::PutOnMarker(SwapPart& part, int marker) const {
  part.node->SetPosition(startingPositions[marker]->Position());
  part.Deselect();
}

}  // namespace game::level_puzzles
