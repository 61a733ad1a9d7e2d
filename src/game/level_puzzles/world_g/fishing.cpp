/*
 * Moves a hook down and up past drifting objects and wins when it touches the key on its way up.
 * Pressing the area starts the way down and letting go over it starts the way up, both run by
 * SmoothLerp. MovableObject moves itself each frame and reports a touch of the hook through the
 * static instance to CheckFinish, where a fish sends the hook back to its start. MGStarted must
 * run first: it records that start and lets input through.
 */
#include "game/level_puzzles/world_g/fishing.h"

#include "engine/physics/body.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_g {
namespace {

constexpr float kRodSeconds = 0.7f;
constexpr float kWaterLine = 1.05f;  // the hook's local y below which it is in the water
constexpr float kKeyHideSeconds = 0.5f;
constexpr float kLiftSeconds = 0.2f;

}  // namespace

void MovableObject::Describe(Type<MovableObject>& type) {
  type.Fields(FIELD(movableDirection), FIELD(resetPoint), FIELD(startingPoint), FIELD(reversePoint),
              FIELD(movementSpeed), FIELD(objectType), FIELD(ableToMove))
      .Operations(OPERATION(MoveObject), OPERATION(RepeatMovement), OPERATION(StartMoving),
                  OPERATION(ResetObjectOnLevelEnd), OPERATION(FinishGame));
}

void MovableObject::OnCreate() { rbody2D = node->Get<Body>(); }

void MovableObject::OnFrame() {
  if (ableToMove) MoveObject();
  // This runs even when ableToMove is false, so a stopped object past its limit is still put back.
  RepeatMovement();
}

void MovableObject::MoveObject() {
  // Vertical objects go down at a fixed x, all others go right. At speed 2, a frame of 0.5 seconds
  // moves y from 5 to 4 or x from 5 to 6.
  const Vec3 at = node->LocalPosition();
  const float step = movementSpeed * DeltaTime();
  const Vec3 to = movableDirection == MovableDirection::Vertical
                      ? Vec3(startingPoint.x, at.y - step, at.z)
                      : Vec3(at.x + step, at.y, at.z);
  // The body is moved to a world position, so the local target goes through the parent first.
  const Vec3 world = node->Parent() ? node->Parent()->ToWorld(to) : to;
  if (rbody2D) {
    rbody2D->MoveTo(Vec2(world));
  } else {
    node->SetLocalPosition(to);
  }
}

void MovableObject::RepeatMovement() {
  const Vec3 at = node->LocalPosition();
  const bool out = movableDirection == MovableDirection::Vertical ? at.y < reversePoint.y
                                                                  : at.x > reversePoint.x;
  // resetPoint must not itself lie beyond reversePoint, or the object would be put back every
  // frame.
  if (out) node->SetLocalPosition(resetPoint);
}

void MovableObject::ResetObjectOnLevelEnd() {
  node->SetLocalPosition(resetPoint);
  ableToMove = false;
  CancelAll();
}

void MovableObject::FinishGame() {
  ableToMove = false;
  CancelAll();
}

void MovableObject::OnContactEnter(const Contact& contact) {
  const Ref<FishMGController> board = FishMGController::instance;
  if (!board || !contact.other || !Contains(contact.other->node->name, board->hookName)) return;
  board->CheckFinish(objectType);
}

FishMGController::FishMGController() : LevelPuzzle({.logs = kLogSkipLoudly}) {}

void FishMGController::Describe(Type<FishMGController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(fishingRod), FIELD(collectedKey), FIELD(fishingRodOver), FIELD(startFishRodPos),
              FIELD(movableObjects), FIELD(mgStarted), FIELD(topPosition), FIELD(bottomPosition),
              FIELD(finalDirectionDown), FIELD(canMoveAgain), FIELD(gameSkiped), FIELD(areaName),
              FIELD(hookName))
      .Operations(OPERATION(MGStarted), OPERATION(CheckFinish), OPERATION(DisableCollectedKey),
                  OPERATION(FinishGamePlayAnim))
      .Expects([](const FishMGController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

void FishMGController::OnCreate() {
  LevelPuzzle::OnCreate();
  instance = this;
}

void FishMGController::MGStarted() {
  startFishRodPos = fishingRod->LocalPosition();
  mgStarted = true;
}

// A move that the close-up cut short goes on when it opens again, so that the hook and the fish
// stay together.
void FishMGController::OnEnable() {
  LevelPuzzle::OnEnable();
  // The move begins again from where the hook is now and takes the full 0.7 seconds.
  if (rodMove) StartRod(*rodMove);
}

void FishMGController::OnDisable() {
  LevelPuzzle::OnDisable();
  // A press that the closing cut short must not go on holding the exit.
  pressHeld = false;
}

bool FishMGController::IsArea(const Hit& hit) const { return HitNameHas(hit, areaName); }

void FishMGController::Pressed(Vec3 position, const Hit& hit) {
  pressHeld = true;
  if (!mgStarted) return;
  LevelPuzzle::Pressed(position, hit);
  if (!IsArea(hit) || !canMoveAgain) return;
  isAnimationActive = true;
  // The old move has to end first, or two routines would set the rod's position in turn.
  StopRod();
  StartRod(true);
  PlaySound(SoundItem::C2LockButton);
}

void FishMGController::Holding(Vec3 position) {
  if (mgStarted) LevelPuzzle::Holding(position);
}

// Let go off the area, the hook goes on down.
void FishMGController::Released(Vec3 position, bool isClick, const Hit& hit) {
  pressHeld = false;
  if (!mgStarted) return;
  LevelPuzzle::Released(position, isClick, hit);
  if (IsArea(hit) && canMoveAgain) {
    StopRod();
    StartRod(false);
  } else {
    FreeExitIfResting();
  }
}

void FishMGController::StartRod(bool directionDown) {
  // Holds true for down, false for up and nothing at rest, so that OnEnable can tell what to
  // resume.
  rodMove = directionDown;
  Start("SmoothLerp", SmoothLerp(directionDown));
}

void FishMGController::StopRod() {
  StopAllRoutines();
  rodMove.reset();
}

Routine FishMGController::SmoothLerp(bool directionDown) {
  if (!gameSkiped) {
    const Vec3 start = fishingRod->LocalPosition();
    finalDirectionDown = directionDown;
    const Vec3 end = directionDown ? bottomPosition : topPosition;
    for (float elapsed = 0; elapsed < kRodSeconds; elapsed += DeltaTime()) {
      fishingRod->SetLocalPosition(start +
                                   (end - start) * std::clamp(elapsed / kRodSeconds, 0.f, 1.f));
      // On a move from y 2 to y 0, half the time gives y 1, which is under 1.05, so fishingRodOver
      // is shown.
      const bool inWater = fishingRod->LocalPosition().y < kWaterLine;
      fishingRodOver->SetActive(inWater);
      // canMoveAgain is false once the key is caught, so the key is hidden only after the hook has
      // brought it out of the water.
      if (!inWater && !canMoveAgain) After(kKeyHideSeconds, &FishMGController::DisableCollectedKey);
      co_await NextFrame();
    }
    Log("SmoothLerp: {}", BoolText(directionDown));
    if (!directionDown) isAnimationActive = false;
  }
  rodMove.reset();
  FreeExitIfResting();
}

void FishMGController::FreeExitIfResting() {
  if (!rodMove && !pressHeld) isAnimationActive = false;
}

void FishMGController::BackToStart() {
  StopRod();
  fishingRod->SetLocalPosition(startFishRodPos);
  FreeExitIfResting();
}

// The key is caught once; later touches of it are nothing. Nor is a touch while the close-up shuts,
// as the hook's rise goes on when it opens again.
void FishMGController::CheckFinish(MovableObject::ObjectType objectType) {
  using Type = MovableObject::ObjectType;
  if (level::MinigameController::instance->currentMinigame != OwnMinigame()) return;
  if (objectType == Type::Fish) {
    BackToStart();
    // SmoothLerp has been stopped and no longer updates this node, so it is hidden here.
    fishingRodOver->SetActive(false);
  } else if (objectType == Type::Key && canMoveAgain) {
    // The key counts only on the way up; touched on the way down, it sends the hook back to its
    // start.
    if (finalDirectionDown) return BackToStart();
    // From here on presses and releases no longer move the rod, and further touches of the key do
    // nothing.
    canMoveAgain = false;
    collectedKey->SetParent(fishingRod);
    collectedKey->SetActive(true);
    for (const Ref<MovableObject>& drifting : movableObjects) drifting->FinishGame();
    Log("GAME FINISHED!!!! : {}", BoolText(gameSkiped));
    Win();
    After(kLiftSeconds, &FishMGController::FinishGamePlayAnim);
  }
}

void FishMGController::FinishGamePlayAnim() {
  StopRod();
  StartRod(false);
}

void FishMGController::DisableCollectedKey() { collectedKey->SetActive(false); }

}  // namespace game::world_g
