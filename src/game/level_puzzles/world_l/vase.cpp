/*
 * Lights a vase shard's first child when it is picked, raises both sprites in draw order while the
 * shard is lifted, and sets the options of the drag puzzle that holds the shards.
 */
#include "game/level_puzzles/world_l/vase.h"

#include "engine/graphics/sprite.h"

namespace game::world_l {
namespace {

constexpr int kLiftedOrder = 5, kLyingOrder = 1;

}  // namespace

void VasePart_L_4::Describe(Type<VasePart_L_4>& type) {
  type.Base<TargetPiece>()
      .Operations(OPERATION(Select), OPERATION(Deselect), OPERATION(SetRenderOrder))
      .Expects([](const VasePart_L_4&, Expectations& expect) { expect.Children(1); });
}

void VasePart_L_4::ShowLifted(bool lifted) {
  if (!lifted) Deselect();
  SetRenderOrder(lifted ? kLiftedOrder : kLyingOrder);
}

void VasePart_L_4::Select() { node->Child(0)->SetActive(true); }

void VasePart_L_4::Deselect() { node->Child(0)->SetActive(false); }

void VasePart_L_4::SetRenderOrder(int order) {
  node->Get<Sprite>()->order = order;
  // The highlight is drawn just over its own shard: a lifted shard gets 5 and its highlight 6, a
  // lying one 1 and 2, so a lifted shard covers the lying ones.
  node->Child(0)->Get<Sprite>()->order = order + 1;
}

VaseMGController_L_4::VaseMGController_L_4() {
  traits.id = "Cell_L4_pot";
  traits.winSound = SoundItem::None;
  pickSound = returnSound = SoundItem::L4ConnectingPiecesVase;
  everyReleaseHoldsExit = true;
}

void VaseMGController_L_4::Describe(Type<VaseMGController_L_4>& type) {
  type.Base<DragToTargetPuzzle>().Fields(FIELD_AS("sourceBlocks", allBlocks),
                                         FIELD_AS("finalBlocks", startingPositions));
}

}  // namespace game::world_l
