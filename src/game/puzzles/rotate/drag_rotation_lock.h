#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/common/pointer_grip.h"

namespace game::kit {

// Objects that turn after the finger, each turning its neighbours by as much, the other way or the
// same way. Once a drag leaves every one at its angle, they settle there and the puzzle is won.
class PzDragRotationWN : public KitPuzzle {
 public:
  struct Neighbor {
    static void Describe(Type<Neighbor>& type);

    Ref<Node> neighbor;
    bool goReverse = false;  // turns the same way as the dragged one
  };

  struct ObjRotation {
    static void Describe(Type<ObjRotation>& type);
    float GetCurrentRot() const { return obj ? obj->Angle() : 0; }

    Ref<Node> obj;
    Ref<Node> minipanelObj;  // a copy that shows its orientation
    float allowedAngleOffset = 0;
    float correctAngle = 0;
    float rotationTime = 0;
    bool allNeighborsSameRot = false;
    List<Neighbor> neighbor;
    float currentAngle = 0;
    float originalAngle = 0;
  };

  static void Describe(Type<PzDragRotationWN>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck() override;
  void CheckAngles();
  void Mirror(const ObjRotation& each) const;

  List<ObjRotation> obj;
  PzEventSystem onClick, onStartDrag, onEndDrag, onFinish;

  Ref<Node> selectedObj;
  bool canRotate = true;
  bool isRotating = false;
  int selectedObjIndex = -1;
  bool settled = false;
  PointerGrip grip;
};

// An object that turns after the finger one way only, a little behind it, until the finger
// reaches a stopper; it is won the moment it comes near its angle.
class PzDragRotationWithLock : public KitPuzzle {
 public:
  NESTED_ENUM(Side, CW, CCW);

  static void Describe(Type<PzDragRotationWithLock>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck() override;
  void OnDisable() override;
  Routine CatchUp(Quat target);
  void StartWin();

  Side side = Side::CW;
  float goToMouseDirTime = 0.25f;
  float correctAngle = 0;
  float allowedAngleOffset = 0;
  Ref<Collider> onHitStopRotate;
  PzEventSystem onClick, onStartDrag, onEndDrag, onFinish;

  bool canRotate = true;
  bool rotate = false;
  RoutineHandle rot;
  Vec3 currentMousePos;
  PointerGrip grip;
};

}  // namespace game::kit
