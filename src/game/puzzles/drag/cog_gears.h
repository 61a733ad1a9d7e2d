#pragma once

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"
#include "game/puzzles/helpers/waver.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;
using kit::PZWaver;

class PzCogGearController;

// One gear of a gear train. Its teeth are a trigger on its own node, which meets the teeth of the
// gears beside it; a gear on a screw that such a neighbour drives turns the other way, at the
// same rate, and drives its own neighbours in turn. A smaller trigger, "colliderHelper", is the
// middle that no other gear may be dropped over.
class PzCogGear : public level::MiniGameInputController, public ContactListener {
 public:
  static void Describe(Type<PzCogGear>& type);

  // Takes its drive from the start, or from the neighbour that the scene gives it.
  void NewStart();
  // Takes its drive from the first turning neighbour, if it sits on a screw and has none.
  void CheckIfNeighbourRotating();
  // Drives every neighbour on a screw that stands still and has no driver, and theirs after them.
  void TellNeighboursRotationObject();
  // Stops every neighbour that it drives, and those that they drive.
  void TellNeighboursRemoveObject();
  // Settles whether it turns, and shows that.
  void ChekStats();
  void SwitchRotStat();
  void PlaceCogOnScrew(const Ref<Node>& screw);

  bool isRotating = false;
  bool isPlaced = false;
  bool isTouchingOutter = false;
  bool isTouchingInner = false;
  bool isMoving = false;
  Ref<PzCogGearController> mainScript;
  bool neverMoves = false;
  bool alwaysRotates = false;
  Ref<PZWaver> waver;  // its addAngle is the speed and the way round, in degrees a frame
  Ref<Node> rotationGiver;
  Ref<PzCogGear> rotationGiverScript;
  Ref<Node> rotationGraphic;  // shown while it turns; its first child spins
  Ref<Node> staticGraphic;    // shown while it stands
  bool rotateWinCondition = false;
  int innerA = 0;  // middles of gears on screws that it lies over, while it is moved
  int outerA = 0;  // gears whose teeth meet its own
  List<Ref<PzCogGear>> neighbours;

 private:
  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  bool IsOwn(const Node& other) const;
  // Whether `other` is the middle of another gear that sits on a screw, while this one moves.
  bool IsPlacedMiddle(const Node& other) const;
  void TakeDrive(PzCogGear& driver);
  void LoseDrive();
};

// A gear train to complete: gears are dragged from where they lie onto free screws, until the
// drive reaches the gear that wins, or every gear, as the puzzle is set.
class PzCogGearController : public KitPuzzle {
 public:
  PzCogGearController() { canPlay = false; }
  static void Describe(Type<PzCogGearController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void InvokeStart();
  int GetGearIndex(const Ref<Node>& gear) const;
  int GetScrewIndex(const Ref<Node>& screw) const;
  void ChangeScrewState(bool state);
  void FollowCursor(Vec3 mousePos);
  void CheckAllCogStats();
  void CheckForAll();
  void CheckWin();
  void GameWon();

 private:
  static constexpr float kFlightSeconds = 0.3f;
  static constexpr float kCheckSeconds = 0.1f;
  static constexpr int kChecks = 10;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void WinCheck() override;
  // Lays the held gear down where it is, off the screws.
  void LayLoose();
  void MoveAndTry(int gear, int screw);
  void CheckIfCanPlace(int gear, int screw);
  void MoveBack(int gear);
  // Settles every gear a few times over, as drives come and go.
  Routine CheckForTime(bool thenJudge = false);
  void SetOrder(int gear, int order);

  bool canClick = true;
  List<Ref<PzCogGear>> gears;
  List<Ref<Node>> screws;
  List<Ref<CircleCollider>> colliders;
  List<Ref<PzCogGear>> gearsScript;
  List<Ref<Sprite>> spriteRenderer;
  Ref<BoxCollider> boundaries;
  bool isHolding = false;
  int activeGearIndex = -1;
  Vec3 startPosition;  // in the loose gears' space, which the close-up moves
  int startSortingOrder = 0;
  bool isTakenFromScrew = false;
  Ref<Node> takenParent;
  int movingSpriteOrder = 20, placedSpriteOrder = 5, notPlacedSpriteOrder = 10;
  Ref<Node> nonPlacedCogsHolder;
  bool allGearsMustRotate = false;
  Ref<PzCogGear> startGear;
  PzEventSystem pickCog, dropCog;
  int startInnerTouch = 0;
  int startOuterTouch = 0;
  Ref<Node> rotationGiverSaver;
  Ref<PzCogGear> rotationGiverSaverScript;
  Vec3 dragPos;
  int activeDropSpot = -1;
  float elapsed = 0;
  bool canCheckNeigh = false;

  bool started = false;
  core::DragSession drag;
};

}  // namespace game::kit
