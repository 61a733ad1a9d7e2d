#include "game/level_puzzles/common/select_and_swap.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"

namespace game::level_puzzles {

void SwapPart::Describe(Type<SwapPart>& type) {
  type.Fields(FIELD(currentPosition), FIELD(flagID))
      .Operations(OPERATION(Select), OPERATION(Deselect), OPERATION(SetSpriteRenderer));
}

void SwapPart::ShowSelected(bool selected) { node->Get<Animator>()->SetBool(highlight, selected); }

void SwapPart::ShowMoving(bool isMoving) {
  moving = isMoving;
  SetSpriteRenderer();
}

void SwapPart::Refuse() {
  if (moving) return;
  StopShaking();
  shakeHome = node->LocalPosition();
  offHome = true;
  shaking = Start(Shake());
}

// Side to side, three times, dying away.
Routine SwapPart::Shake() {
  constexpr float kSeconds = 0.3f, kReach = 0.12f, kWaves = 3;
  for (float elapsed = 0; elapsed < kSeconds; elapsed += DeltaTime()) {
    const float left = 1 - elapsed / kSeconds;
    const float sway = std::sin(2 * std::numbers::pi_v<float> * kWaves * elapsed / kSeconds);
    node->SetLocalPosition(shakeHome + Vec3(kReach * left * sway, 0, 0));
    co_await NextFrame();
  }
  node->SetLocalPosition(shakeHome);
  offHome = false;
}

// The routine may already have been ended with the close-up, so the part is put back by the flag.
void SwapPart::StopShaking() {
  if (!offHome) return;
  shaking.Stop();
  node->SetLocalPosition(shakeHome);
  offHome = false;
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

void SwapPuzzle::SetUp() {
  Deal();
  MakeRules();
}

void SwapPuzzle::MakeRules() {
  List<int> starts;
  for (const Ref<SwapPart>& part : allBlocks) starts.Add(part->currentPosition);
  board = rules::SwapRules(std::move(starts), AcceptedSlots());
  ShowRules();
}

List<List<int>> SwapPuzzle::AcceptedSlots() const {
  List<int> home;
  for (const Ref<SwapPart>& part : allBlocks) home.Add(part->flagID);
  return rules::SwapRules::OwnSlots(home);
}

void SwapPuzzle::Pressed(Vec3, const Hit& hit) {
  const int index = core::IndexOfHit(allBlocks, hit);
  pressed = index >= 0 ? allBlocks[index] : nullptr;
}

// Only a tap selects or swaps. Any other touch that began or ended on a part shakes that part, the
// one it began on first, so that it is seen to have been refused.
void SwapPuzzle::Released(Vec3, bool isClick, const Hit& hit) {
  const int index = core::IndexOfHit(allBlocks, hit);
  const Ref<SwapPart> began = std::exchange(pressed, nullptr);
  if (!TakesTaps() || !canMoveAgain) return;
  if (!isClick && (began || index >= 0)) (began ? began : allBlocks[index])->Refuse();
  if (index < 0) return;
  const Ref<SwapPart> part = allBlocks[index];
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
  OnPartReleased();
}

void SwapPuzzle::SwitchPosition(Ref<SwapPart> first, Ref<SwapPart> second) {
  BlockExit();
  FreeExitSoon();
  Swap(allBlocks.IndexOf(first), allBlocks.IndexOf(second));
  PlaySound(swapSound);
}

// The rules change at once; the parts then glide to the slots that the rules give them. A part
// swapped with itself glides to where it stands, and is looked at again once it has.
void SwapPuzzle::Swap(int first, int second) {
  if (first == second && allBlocks.HasIndex(first)) {
    SwapPart& part = *allBlocks[first];
    part.StopShaking();
    return Move(part, PlaceInSlot(part, part.node->Position()));
  }
  if (!board.Swap(first, second)) return;
  SwapPart &a = *allBlocks[first], &b = *allBlocks[second];
  a.currentPosition = board.SlotOf(first);
  b.currentPosition = board.SlotOf(second);
  a.StopShaking();
  b.StopShaking();
  const Vec3 from = a.node->Position(), to = b.node->Position();
  Move(a, PlaceInSlot(a, to));
  Move(b, PlaceInSlot(b, from));
}

void SwapPuzzle::Move(SwapPart& part, Vec3 target) {
  if (part.logsMoves) Log("MoveToPos: ({:.1f}, {:.1f}, {:.1f})", target.x, target.y, target.z);
  part.ShowMoving(true);
  MovePiece(part.node, target, core::kGlideSeconds, core::Glide(part.node),
            [piece = Ref(&part)] { piece->ShowMoving(false); });
}

void SwapPuzzle::CheckGameFinished() {
  if (board.IsSolved()) Win();
}

void SwapPuzzle::PutOnMarker(SwapPart& part, int marker) const {
  part.node->SetPosition(startingPositions[marker]->Position());
  part.Deselect();
}

void DrawAboveTheRestWhileMoving(const SwapPart& part) {
  for (const auto& sprite : part.node->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->order = part.IsMoving() ? 2 : 1;
  }
}

}  // namespace game::level_puzzles
