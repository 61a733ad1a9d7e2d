#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// The faces of a box that turns one face at a time: the one in front, and the two beside it.
struct BoxFaces {
  struct InView {
    int left, front, right;
  };
  InView Around(int front) const;
  // The next face comes to the front, or the one before it; both wrap.
  int TurnLeft(int front) const;
  int TurnRight(int front) const;

  int count = 0;
};

// A box shown from one face at a time, which two arrows turn. Each face asks for one of the objects
// that lie about, dropped on it while it is in front; every face filled wins.
class PzBoxRotation : public KitPuzzle {
 public:
  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> correctObject;
    Ref<Node> leftView, frontView, rightView;
    bool isPlaced = false;
    PzEventSystem placedEvent;
    float placeEventDuration = 0;  // seconds that input waits after the drop
  };

  PzBoxRotation() { canPlay = false; }
  static void Describe(Type<PzBoxRotation>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MoveLeft();
  void MoveRight();
  void TurnOffSlots();
  void TurnOnSlots();

 private:
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &complete; }
  BoxFaces Faces() const { return {slots.Count()}; }
  void ShowSlots(bool shown);
  void CheckObject(const Ref<Node>& objectItem);
  void CheckIfCorrectObject();
  void PutBack();
  void CheckWin();
  // Input waits that long. A delayed call frees it, which goes on while the close-up is shut.
  void BlockClickFor(float seconds);
  void EndBlock();

  bool canClick = true;
  Ref<Node> dropSpot;
  Ref<Node> leftArrow, rightArrow;
  List<Slots> slots;  // in the order that the box turns
  int activeSlotIndex = 0;
  int spriteOrderOnDrag = 20;
  PzEventSystem leftButtonClick, rightButtonClick;
  float ArrowClickEventDuration = 0.3f;  // seconds
  Ref<Node> selectedObject;
  Vec3 selectObjectStartPos;  // in its parent's space, which the close-up moves
  int selectedObjectRenderOrder = 0;
  bool isHolding = false;
  Vec3 pos;
  PzEventSystem complete;

  core::DragSession drag;
};

}  // namespace game::kit
