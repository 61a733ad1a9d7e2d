#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

namespace game::world_h {

using namespace level_puzzles;

// Coloured light sticks in the room, which show how the lamps of the close-up hang.
class LightstickSceneController : public Component {
 public:
  static void Describe(Type<LightstickSceneController>& type);

  void SetUpPositions(const List<Ref<SwapPart>>& lamps);
  void TurnOffAllLightsticks();
  void SetUpSingleField(int lampType, int slot);

  List<Ref<Node>> redObjs, blueObjs, purpleObjs, greenObjs;  // by slot

  static inline PerWorld<Ref<LightstickSceneController>> instance;

 private:
  void OnCreate() override { instance = this; }
};

// Coloured lamps hanging in four slots, which two taps swap. Each hangs at a height of its colour
// and its slot, and the room's light sticks follow every tap.
class LampMGController_H_2 : public SwapPuzzle {
 public:
  NESTED_ENUM(LampType, None, Blue, Green, Red, Pruple);

  LampMGController_H_2();
  static void Describe(Type<LampMGController_H_2>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MGSolved() { mgFinished = true; }
  void SetUpStickPositionInScene();

 private:
  void Deal() override;
  Vec3 PlaceInSlot(SwapPart& part, Vec3 partnerPosition) override;
  void OnPartReleased() override { SetUpStickPositionInScene(); }
  // The test waits until the lamps may be tapped again, and not for the end of their glides.
  void WinCheck() override {}
  void OnExitFreed() override;

  bool mgFinished = false;
};

class LampPart_H_2 : public SwapPart {
 public:
  static void Describe(Type<LampPart_H_2>& type);

  void SetSpriteRenderer() override;
  // The height of its colour in the slot that it is in, in its parent's space, which a close-up
  // raised above a banner carries up with it.
  float ReturnOffsetForLamp();

  LampMGController_H_2::LampType lampType = LampMGController_H_2::LampType::None;
  float lamp_pos_Y = 0;
};

}  // namespace game::world_h
