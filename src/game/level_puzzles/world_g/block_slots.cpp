/*
 * Lets the player drag blocks into three slots and keeps the slot marks in BlockSlotsRules.
 * Pressed lifts a block's marks, Holding moves it, and Released either sends it back to the drag's
 * home or lets it lie and tests for the win. BedsUnder turns a block's position into slot numbers
 * for the rules, and ShowMarks copies the rules' flags back to the fields.
 */
#include "game/level_puzzles/world_g/block_slots.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace game::world_g {
namespace {

constexpr int kHeldOrder = 3, kDroppedOrder = 2, kBackOrder = 5;

bool IsInside(const BoxCollider& collider, Vec3 point) { return collider.Contains(Vec2(point)); }

}  // namespace

void PuzzlePart_G_5::Describe(Type<PuzzlePart_G_5>& type) {
  type.Fields(FIELD(correct_place))
      .Operations(OPERATION(SetRenderOrder), OPERATION(SetUpColliderState));
}

void PuzzlePart_G_5::SetRenderOrder(int order) { node->Get<Sprite>()->order = order; }

PuzzleController_G_5::PuzzleController_G_5()
    : LevelPuzzle({.exitDelay = 0.45f,
                   .logs = kLogSkipLoudly,
                   .winSound = SoundItem::G5PoprawnaKombinacja,
                   .winEndsOwnMinigame = true}) {}

void PuzzleController_G_5::Describe(Type<PuzzleController_G_5>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(border), FIELD(finalPos_1), FIELD(finalPos_2),
              FIELD(finalPos_3), FIELD(mgSolved), FIELD(pos_taken_1), FIELD(pos_taken_2),
              FIELD(pos_taken_3))
      .Operations(OPERATION(MGSolved), OPERATION(CheckGameFinished))
      .Expects([](const PuzzleController_G_5&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::G5WrongCode, SoundItem::G5Tarcza});
      });
}

// The marks that the board was laid out with are where the rules begin.
void PuzzleController_G_5::SetUp() {
  // The 3 must match the list from Slots(), as a slot's index there is its index in rules.taken.
  rules = BlockSlotsRules(3, allBlocks.Count());
  rules.taken = {pos_taken_1, pos_taken_2, pos_taken_3};
  for (int block = 0; block < allBlocks.Count(); ++block) {
    rules.laid[block] = allBlocks[block]->correct_place;
  }
}

BlockSlotsRules::Beds PuzzleController_G_5::BedsUnder(Vec3 point) const {
  BlockSlotsRules::Beds beds;
  const List<Ref<BoxCollider>> slots = Slots();
  for (int slot = 0; slot < slots.Count(); ++slot) {
    if (IsInside(*slots[slot], point)) beds.Add(slot);
  }
  return beds;
}

void PuzzleController_G_5::ShowMarks() {
  pos_taken_1 = rules.taken[0];
  pos_taken_2 = rules.taken[1];
  pos_taken_3 = rules.taken[2];
  for (int block = 0; block < allBlocks.Count(); ++block) {
    allBlocks[block]->correct_place = rules.laid[block];
  }
}

void PuzzleController_G_5::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (mgSolved || !hit) return;
  Log("Pressed: {}", HitName(hit));
  const Ref<PuzzlePart_G_5> block = hit.GetNode()->Get<PuzzlePart_G_5>();
  if (!block) return;
  BlockExit();
  tempBlock = block;
  block->correct_place = false;
  if (const int index = allBlocks.IndexOf(block); index >= 0) {
    // The block's own slot is freed first; otherwise its mark would make Refuses turn down a drop
    // back into that same slot.
    rules.Lift(index, BedsUnder(block->node->Position()));
    ShowMarks();
  }
  drag.Grab(block->node, position);
}

void PuzzleController_G_5::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (mgSolved || !tempBlock) return;
  tempBlock->SetRenderOrder(kHeldOrder);
  drag.Follow(position);
}

// A block that is only tapped, or refused, takes its slot back at once, so that no other can
// share it.
void PuzzleController_G_5::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mgSolved) return;
  if (hit) Log("Pressed: {}", HitName(hit));
  const Ref<PuzzlePart_G_5> block = std::exchange(tempBlock, nullptr);
  if (block && !isClick) {
    const Vec3 at = block->node->Position();
    // The rules are asked before MarkSlots runs, as the block's new marks would make it refuse
    // itself. The block's own position counts here, not the pointer's.
    const bool refused = rules.Refuses(IsInside(*border, at), BedsUnder(at));
    if (refused) {
      // The block takes no touches while it glides back; the callback restores them at the end.
      block->SetUpColliderState(false);
      MovePiece(block->node, drag.Home(), core::kGlideSeconds, core::Glide(block->node), [block] {
        block->SetUpColliderState(true);
        block->SetRenderOrder(kBackOrder);
      });
      // This follows MovePiece so that the block is already moving and is counted at its home, not
      // at the spot where it was refused.
      MarkSlots();
      PlaySound(SoundItem::G5WrongCode);
    } else {
      block->SetRenderOrder(kDroppedOrder);
      block->SetUpColliderState(true);
      CheckGameFinished();
    }
  } else if (block) {
    // Pressed took the marks away, so a mere tap has to set them again from where the block lies.
    MarkSlots();
  }
  FreeExitSoon();
}

// Blocks that are gliding back are counted where they are going.
void PuzzleController_G_5::MarkSlots() {
  for (int index = 0; index < allBlocks.Count(); ++index) {
    const Node& block = *allBlocks[index]->node;
    const Vec3 at =
        IsMoving(block) && allBlocks[index]->node == drag.Held() ? drag.Home() : block.Position();
    rules.Lay(index, BedsUnder(at));
  }
  ShowMarks();
}

void PuzzleController_G_5::CheckGameFinished() {
  MarkSlots();
  const bool won = rules.IsSolved();
  Log("GAME FINISHED!!!! {}", BoolText(won));
  // The sound below is for a drop that does not win; on a win the method ends before it.
  if (won) return Win();
  PlaySound(SoundItem::G5Tarcza);
}

}  // namespace game::world_g
