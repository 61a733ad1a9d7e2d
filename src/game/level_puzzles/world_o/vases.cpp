#include "game/level_puzzles/world_o/vases.h"

#include "engine/graphics/sprite.h"

namespace game::world_o {

void O_4_MG_Vase::Describe(Type<O_4_MG_Vase>& type) {
  type.Base<SwapPart>()
      .Fields(FIELD(flowerType))
      .Operations(OPERATION(Return_Y_Pos), OPERATION(MoveToPosition));
}

float O_4_MG_Vase::Return_Y_Pos() const {
  const auto shelf = *O_4_MG_PuzzleController::instance;
  return shelf ? shelf->HeightFor(currentPosition, flowerType) : 0;
}

void O_4_MG_Vase::MoveToPosition(Vec3 localPosition) {
  node->SetLocalPosition(Vec3(localPosition.x, Return_Y_Pos(), localPosition.z));
}

void O_4_MG_Vase::SetSpriteRenderer() { node->Get<Sprite>()->order = OrderBySlot(3, 4); }

O_4_MG_PuzzleController::O_4_MG_PuzzleController() {
  traits.id = "Cell_O4_flowers";
  traits.exitDelay = 0.45f;
}

void O_4_MG_PuzzleController::Describe(Type<O_4_MG_PuzzleController>& type) {
  type.Base<SwapPuzzle>().Fields(FIELD(vase_1_positions), FIELD(vase_2_positions),
                                 FIELD(vase_3_positions), FIELD(vase_4_positions),
                                 FIELD(vase_5_positions));
}

float O_4_MG_PuzzleController::HeightFor(int slot, int kind) const {
  const List<float>* heights[] = {&vase_1_positions, &vase_2_positions, &vase_3_positions,
                                  &vase_4_positions, &vase_5_positions};
  if (slot < 0 || slot >= 5 || !heights[slot]->HasIndex(kind - 1)) return 0;
  return (*heights[slot])[kind - 1];
}

// The vases stand where the scene put them; the room keeps its own flowers until the first swap.
void O_4_MG_PuzzleController::Deal() {
  for (const Ref<SwapPart>& vase : allBlocks) vase->Deselect();
}

// In the shelf's own space: the partner's place along it, at this vase's own height there. Every
// swap asks this, a vase swapped with itself too, once the rules have changed, so the room's pots
// show the new arrangement while the vases glide.
Vec3 O_4_MG_PuzzleController::PlaceInSlot(SwapPart& part, Vec3 partnerPosition) {
  if (const auto room = *O_4_Flowers_Scene_Controller::instance)
    room->SetUpFlowersInScene(allBlocks);
  const Ref<Node> shelf = part.node->Parent();
  const Vec3 local = shelf->ToLocal(partnerPosition);
  const float height = static_cast<O_4_MG_Vase&>(part).Return_Y_Pos();
  return shelf->ToWorld(Vec3(local.x, height, local.z));
}

void O_4_Flowers_Scene_Controller::Describe(Type<O_4_Flowers_Scene_Controller>& type) {
  type.Fields(FIELD(vases)).Operations(OPERATION(SetUpFlower), OPERATION(DisableFlowersInVase));
}

void O_4_Flowers_Scene_Controller::SetUpFlowersInScene(const List<Ref<SwapPart>>& shelf) {
  for (const Ref<SwapPart>& part : shelf) {
    const Ref<O_4_MG_Vase> vase = part.As<O_4_MG_Vase>();
    if (vase) SetUpFlower(vase->currentPosition, vase->flowerType);
  }
}

void O_4_Flowers_Scene_Controller::SetUpFlower(int slot, int kind) {
  if (!vases.HasIndex(slot)) return;
  DisableFlowersInVase(slot);
  if (kind >= 1 && kind <= vases[slot]->ChildCount()) vases[slot]->Child(kind - 1)->SetActive(true);
}

void O_4_Flowers_Scene_Controller::DisableFlowersInVase(int slot) {
  if (!vases.HasIndex(slot)) return;
  for (int child = 0; child < vases[slot]->ChildCount(); ++child) {
    vases[slot]->Child(child)->SetActive(false);
  }
}

}  // namespace game::world_o
