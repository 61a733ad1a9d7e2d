#pragma once

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_g {

using namespace level_puzzles;

// A fish or the key, drifting across the water on an endless loop, that tells the fishing board
// when the hook touches it.
class MovableObject : public Component, public ContactListener {
 public:
  NESTED_ENUM(MovableDirection, Horizontal, Vertical);
  NESTED_ENUM(ObjectType, None, Fish, Key);

  static void Describe(Type<MovableObject>& type);

  void MoveObject();
  void RepeatMovement();
  void StartMoving() { ableToMove = true; }
  void ResetObjectOnLevelEnd();
  void FinishGame();

  // Points and speeds are in the board's own units, since a close-up moves and changes its size.
  MovableDirection movableDirection = MovableDirection::Horizontal;
  Vec3 resetPoint;          // where it comes in again
  Vec3 startingPoint;       // the x of one that sinks
  Vec3 reversePoint;        // where it leaves: its x going right, or its y sinking
  float movementSpeed = 0;  // units a second
  ObjectType objectType = ObjectType::None;
  bool ableToMove = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

  Ref<Body> rbody2D;
};

// A rod over a pond: a press lowers the hook and a release raises it. A fish that the hook touches,
// or the key touched on the way down, sends the rod back to its start; the key touched on the way
// up is caught, which ends the minigame.
class FishMGController : public LevelPuzzle {
 public:
  FishMGController();
  static void Describe(Type<FishMGController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MGStarted();
  void CheckFinish(MovableObject::ObjectType objectType);
  void DisableCollectedKey();
  void FinishGamePlayAnim();

  static inline Ref<FishMGController> instance;

  Ref<Node> fishingRod;      // the hook, whose local y runs between the two positions
  Ref<Node> collectedKey;    // shown on the rod once the key is caught
  Ref<Node> fishingRodOver;  // shown while the hook is in the water
  Vec3 startFishRodPos;
  List<Ref<MovableObject>> movableObjects;
  bool mgStarted = false;
  Vec3 topPosition, bottomPosition;
  bool finalDirectionDown = false;
  bool canMoveAgain = true;
  bool gameSkiped = false;
  std::string areaName = "FishMiniGameController";  // a part of the name of the play area
  std::string hookName = "Pecaljka";                // and of the hook's collider

 private:
  void OnCreate() override;
  void SetUp() override { MGStarted(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnSkipped() override { gameSkiped = true; }

  bool IsArea(const Hit& hit) const;
  void StartRod(bool directionDown);
  void StopRod();
  Routine SmoothLerp(bool directionDown);
  void BackToStart();
  // The exit is blocked only while the rod moves or a press is held.
  void FreeExitIfResting();

  std::optional<bool> rodMove;  // down or up, while the rod is on its way
  bool pressHeld = false;
};

}  // namespace game::world_g
