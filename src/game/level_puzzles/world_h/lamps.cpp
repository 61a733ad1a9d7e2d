/*
 * Hangs coloured lamps at heights looked up by colour and slot, and mirrors their arrangement in
 * the room's light sticks. Swapping itself is the base class's work; the controller supplies the
 * position of a lamp in its new slot, and after a release passes the lamps to the room's
 * controller, which lights one stick for each. Both sides read a lamp's currentPosition and
 * lampType, so these must be up to date before a refresh.
 */
#include "game/level_puzzles/world_h/lamps.h"

#include "engine/graphics/sprite.h"

namespace game::world_h {
namespace {

using LampType = LampMGController_H_2::LampType;

constexpr int kSlots = 4;
// Rows follow the order of LampType without None, so a new colour needs its row at the same place.
constexpr float kHeights[][kSlots] = {
    {1.315f, 1.23f, 1.14f, 1.11f},  // blue
    {1.69f, 1.69f, 1.6f, 1.6f},     // green
    {1.26f, 1.17f, 1.105f, 1.08f},  // red
    {2.07f, 1.95f, 1.89f, 1.835f},  // purple
};

}  // namespace

void LightstickSceneController::Describe(Type<LightstickSceneController>& type) {
  type.Fields(FIELD(redObjs), FIELD(blueObjs), FIELD(purpleObjs), FIELD(greenObjs))
      .Operations(OPERATION(TurnOffAllLightsticks), OPERATION(SetUpSingleField));
}

void LightstickSceneController::TurnOffAllLightsticks() {
  // The red list sets the number of slots to clear; the other lists may be shorter or have gaps.
  for (int slot = 0; slot < redObjs.Count(); ++slot) {
    for (const List<Ref<Node>>* sticks : {&redObjs, &blueObjs, &purpleObjs, &greenObjs}) {
      if (slot < sticks->Count() && (*sticks)[slot]) (*sticks)[slot]->SetActive(false);
    }
  }
}

void LightstickSceneController::SetUpSingleField(int lampType, int slot) {
  const List<Ref<Node>>* sticks = nullptr;
  switch (static_cast<LampType>(lampType)) {
    case LampType::Blue:
      sticks = &blueObjs;
      break;
    case LampType::Green:
      sticks = &greenObjs;
      break;
    case LampType::Red:
      sticks = &redObjs;
      break;
    case LampType::Pruple:
      sticks = &purpleObjs;
      break;
    case LampType::None:
      break;
  }
  // None, a slot out of range or an empty entry lights nothing.
  if (sticks && slot >= 0 && slot < sticks->Count() && (*sticks)[slot]) {
    (*sticks)[slot]->SetActive(true);
  }
}

void LightstickSceneController::SetUpPositions(const List<Ref<SwapPart>>& lamps) {
  // Sticks of the former arrangement would stay lit beside the new ones without this.
  TurnOffAllLightsticks();
  for (const Ref<SwapPart>& lamp : lamps) {
    SetUpSingleField(static_cast<int>(lamp.As<LampPart_H_2>()->lampType), lamp->currentPosition);
  }
}

LampMGController_H_2::LampMGController_H_2() { traits.id = "Cell_H2_bulbs"; }

void LampMGController_H_2::Describe(Type<LampMGController_H_2>& type) {
  type.Base<SwapPuzzle>()
      .Fields(FIELD(mgFinished))
      .Operations(OPERATION(MGSolved), OPERATION(SetUpStickPositionInScene));
}

void LampMGController_H_2::Deal() {
  for (int index = 0; index < allBlocks.Count(); ++index) {
    const Ref<LampPart_H_2> lamp = allBlocks[index].As<LampPart_H_2>();
    Vec3 at = lamp->node->Parent()->ToLocal(startingPositions[index]->Position());
    // The starting point gives only the place along the row; the height depends on the lamp's own
    // colour.
    at.y = lamp->ReturnOffsetForLamp();
    lamp->node->SetLocalPosition(at);
    lamp->Deselect();
  }
  SetUpStickPositionInScene();
}

void LampMGController_H_2::Released(Vec3 position, bool isClick, const Hit& hit) {
  if (!mgFinished) SwapPuzzle::Released(position, isClick, hit);
}

Vec3 LampMGController_H_2::PlaceInSlot(SwapPart& part, Vec3 partnerPosition) {
  auto& lamp = static_cast<LampPart_H_2&>(part);
  const Ref<Node> parent = lamp.node->Parent();
  Vec3 at = parent->ToLocal(partnerPosition);
  // The partner's height belongs to another colour, so it is replaced: a blue lamp put in slot 3
  // hangs at 1.11, wherever its partner hung. This is done in the parent's space, where the
  // table's heights apply.
  at.y = lamp.ReturnOffsetForLamp();
  return parent->ToWorld(at);
}

void LampMGController_H_2::OnExitFreed() {
  SwapPuzzle::OnExitFreed();
  CheckGameFinished();
}

void LampMGController_H_2::SetUpStickPositionInScene() {
  // Without a room controller in this world, the puzzle goes on with no sticks to update.
  if (const Ref<LightstickSceneController> sticks = *LightstickSceneController::instance) {
    sticks->SetUpPositions(allBlocks);
  }
}

void LampPart_H_2::Describe(Type<LampPart_H_2>& type) {
  type.Base<SwapPart>()
      .Fields(FIELD(lampType), FIELD(lamp_pos_Y))
      .Operations(OPERATION(ReturnOffsetForLamp));
}

float LampPart_H_2::ReturnOffsetForLamp() {
  const int colour = static_cast<int>(lampType) - 1;
  // Outside the four slots the last height is kept. Inside them it is looked up and stored, with 0
  // for a lamp of no colour.
  if (currentPosition < 0 || currentPosition >= kSlots) return lamp_pos_Y;
  lamp_pos_Y = colour >= 0 && colour < 4 ? kHeights[colour][currentPosition] : 0;
  return lamp_pos_Y;
}

void LampPart_H_2::SetSpriteRenderer() {
  const int slot = currentPosition;
  // Slots 1 to 3 draw at 4 to 6, each above the one before, and slot 0 at 3.
  node->Child(0)->Get<Sprite>()->order = slot >= 1 && slot <= 4 ? slot + 3 : 3;
}

}  // namespace game::world_h
