#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/common/pointer_grip.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// How the turntable's angles compare, the shorter way round, so that 359.9 is next to 0.
struct DiscAngles {
  static constexpr float kLineUp = 5;   // degrees
  static constexpr float kRightTo = 1;  // degrees

  // Whether the disc's slot lines up with a slot that accepts it at `accept`.
  static bool LinesUp(float disc, float accept);
  // The first lock angle within `reach`.
  static std::optional<float> Snap(float disc, const List<float>& locks, float reach);
  static bool IsRight(float angle, float correct);
};

// Pieces moved by dragging between neighbouring slots, and turned by carrying them on a disc that
// the finger turns: a piece can get on or off the disc only where the disc's slot lines up. Every
// piece in its slot, the right way round, wins.
class PzMoveRotateObjectPuzzle : public KitPuzzle {
 public:
  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> slot;  // a piece is its first child
    List<Ref<Node>> neighbourSlots;
    bool neighbourIsCircle = false;
    float rotationCircleCanAccept = 0;  // the disc's angle that lines its slot up with this one
    bool isInsideRotateCircle = false;
  };
  struct Pieces {
    static void Describe(Type<Pieces>& type);
    Ref<Node> piece;
    float correctRotation = 0;
    Ref<Node> correctSlot;
    Ref<Node> startSlot;
    float startRotation = 0;
  };

  PzMoveRotateObjectPuzzle() { canPlay = false; }
  static void Describe(Type<PzMoveRotateObjectPuzzle>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  bool IsUnderSlots(const Node& object) const;
  int SlotOf(const Ref<Node>& object) const;
  Ref<Node> DiscSlot() const;
  void TryMoveTo(const Ref<Node>& target);
  void LetGoOfDisc();
  void CheckWin();
  void Restart();

  List<Slots> slots;
  Slots activeSlot;
  Slots moveToSlot;
  Ref<Node> slotsParent;
  Ref<Node> circleObject;
  List<float> lockRotations;
  float circleLockOffset = 20;  // degrees
  int indexOfCircleSlot = -1;
  List<Pieces> pieces;
  bool isHolding = false;
  bool isHoldingCircle = false;
  Ref<Node> restartButton;
  float circleRotateDegree = 90, circleRotationTime = 0.3f;
  PzEventSystem completed, pieceClicked, pieceMoved, startDragRotation, endDragRotation, restart;
  bool canClick = true;
  float camZ = 0;

  kit::PointerGrip grip;
};

}  // namespace game::kit
