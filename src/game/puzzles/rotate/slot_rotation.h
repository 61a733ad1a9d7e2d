#pragma once

#include "game/level/actions/event_to_invoke.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"
#include "game/puzzles/rotate/slot_turn_rules.h"

namespace game::kit {

// A building block: a tap on its node turns another by an angle, at once to that angle or over a
// time by that much more, and plays its delayed calls, through which content chains it on.
class PzSimpleRotate : public KitPuzzle {
 public:
  static void Describe(Type<PzSimpleRotate>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void SetAngle(float an);
  // Turns by the configured angle; the argument is not used.
  void LerpForAngle(float an);
  void LerpAngle(float an);
  void SetLerpSpeed(float speed) { lerpTime = speed; }

 private:
  bool useTasks = false;  // the node's own taps are ignored, and content drives it
  Ref<Node> objectToRotate;
  float angle = 0;     // degrees
  float lerpTime = 0;  // seconds; 0 turns at once
  List<level::EventToInvoke> eventsToInvoke;
};

// Holders that two buttons turn together, each with a piece to drag onto one drop spot. The spot
// takes a piece only while its holder stands at its angle, and it is won when all are taken.
class PzSlotRotationPuzzle : public KitPuzzle {
 public:
  struct Slots {
    static void Describe(Type<Slots>& type);

    Ref<Node> rotationSlot;  // its first child is the piece
    float startRotation = 0;
    float correctRotation = 0;  // of the holder in the world, degrees
    PzEventSystem correct;
    bool hasAlternativeCorrectRotation = false;
    float alternativeCorrectRotation = 0;
    Ref<Node> alternativeRotationPairObject;
    PzEventSystem alternativeCorrect;
    bool isPlaced = false;
    bool isPlacedAlternative = false;
  };

  static void Describe(Type<PzSlotRotationPuzzle>& type);
  PzSlotRotationPuzzle() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void RotateSlots() { RotateSlotsBy(rotationDegree); }
  void CheckClickedSlot(Ref<Node> slot);
  void MoveChildToPoint(Vec3 mousePos);
  void CheckIfCorrectRotation();
  bool CheckAlternative() const;
  void CheckWin();
  int GetIndex(Ref<Node> rotObject) const;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override { canClick = !won; }

  void RotateSlotsBy(float degrees);
  void BlockClickFor(float seconds);
  void Unblock();
  void PutBack();
  void ClearActive();

  bool canClick = true;
  float rotationDegree = 90;
  float rotationTime = 0.4f;
  List<Slots> slots;
  float correctPlaceEventDuration = 0.5f;
  Ref<Node> activeSlot, activeChild;
  int activeSlotIndex = -1;
  Ref<Node> dropSpotObject, rotateLeftButton, rotateRightButton;
  PzEventSystem leftClickEvent, rightClickEvent;
  bool isHolding = false;
  PzEventSystem completed, pieceDroppedCorrect, pieceDroppedIncorrect;
  Vec3 pos;

  SlotTurnRules rules;
  core::DragSession drag;
  bool won = false;
};

}  // namespace game::kit
