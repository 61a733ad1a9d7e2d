/*
 * Turns objects with the finger. A press records the angle from the finger to the object, and each
 * drag adds it back, so the object doesn't jump to the finger when it is gripped; a drag therefore
 * relies on the press before it. SimpleRotatableObject measures on the screen about its own
 * centre, and RotatableOnArcObject about a pivot in the world. TargetShootingObject adds a flight,
 * which starts on release and ends on arrival, on a hit, on a new press or on destruction.
 */
#include "game/level/objects/rotatable_object.h"

#include "engine/graphics/camera.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/objects/draggable_object.h"

namespace game::level {
namespace {

constexpr float kArrivedSquaredDistance = 0.05f;
constexpr float kReentryDegrees = 50;  // how near the end that it left the finger must come back

}  // namespace

void SimpleRotatableObject::MouseDown(Vec3 position) {
  myPosition = InteractionController::instance->interactionCamera->WorldToScreen(node->Position());
  // For example, an object at 30 degrees gripped with the finger at 100 gets an offset of -70;
  // when the finger reaches 120, the object stands at 50.
  angleOffset = node->Angle() - AngleOf(Vec2(position) - myPosition);
}

void SimpleRotatableObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  node->SetAngle(AngleOf(Vec2(position) - myPosition) + angleOffset);
}

void TargetShootingObject::Describe(Type<TargetShootingObject>& type) {
  type.Base<SimpleRotatableObject>().Fields(FIELD(anchorPosition), FIELD(speed), FIELD(targetId));
}

// The first enabling records the pose and each later one restores it, so hiding and showing the
// object puts it back at its start, unturned.
void TargetShootingObject::OnEnable() {
  if (!std::exchange(isSet, true)) {
    startingPosition = node->LocalPosition();
    startingQuaternion = node->LocalRotation();
  }
  node->SetLocalPosition(startingPosition);
  node->SetLocalRotation(startingQuaternion);
}

void TargetShootingObject::MouseDown(Vec3 position) {
  // A press in mid-flight stops the flight and destroys the old anchor before a new one takes its
  // place.
  EndFlight();
  SimpleRotatableObject::MouseDown(position);
  // As a child, the anchor turns with the node while the player aims, and so marks where the shot
  // will go.
  anchor = node->AddChild("anchor");
  anchor->SetPosition(anchorPosition);
}

void TargetShootingObject::MouseUp(Vec3, bool) {
  if (!anchor) return;
  // Detached, the anchor stays put in the world. Left as a child it would move along with the
  // node, which could then never reach it.
  anchor->SetParent(nullptr);
  isFired = true;
  Log("Fire");
}

void TargetShootingObject::OnFrame() {
  if (!isFired) return;
  node->SetPosition(MoveTowards(node->Position(), anchor->Position(), speed * DeltaTime()));
  // Both sides are squared, so the flight ends within about 0.22 units of the anchor.
  if (SquaredLength(anchor->Position() - node->Position()) < kArrivedSquaredDistance) EndFlight();
}

void TargetShootingObject::OnEnterTriggerInteractable(Ref<InteractableCollection> other) {
  Log("OnEnterTriggerInteractable: {}", other->node->name);
  if (other->node->Get<TargetSpotObject>() && other->interactableName == targetId) EndFlight();
}

void TargetShootingObject::EndFlight() {
  isFired = false;
  if (const auto spent = std::exchange(anchor, nullptr)) spent->Destroy();
}

void RotatableOnArcObject::Describe(Type<RotatableOnArcObject>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(pivotPosition), FIELD(arcAngle), FIELD(arcStartAngle), FIELD(rotateImage),
              FIELD(angleOffset), FIELD(allowFree))
      .Operations(OPERATION(ResetArc));
}

float RotatableOnArcObject::FingerAngle(Vec3 position) const {
  return AngleOf(DragPoint(position) - pivotPosition);
}

void RotatableOnArcObject::MouseDown(Vec3 position) {
  const Vec2 arm = node->Position() - pivotPosition;
  // The radius is fixed at the press, so a drag changes only the angle about the pivot.
  distanceFromPivot = Length(arm);
  gripAngle = AngleOf(arm) - FingerAngle(position);
  Log("distanceFromPivot: {}", distanceFromPivot);
  Log("currentAngle: {}", -Radians(AngleOf(-arm)));
}

void RotatableOnArcObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  const float angle = FingerAngle(position) + gripAngle;
  // Turns an angle counted anticlockwise from the right into a bearing clockwise from straight up:
  // 90 degrees gives 0, and 60 gives 30.
  if (!Follows(DeltaAngle(angle, 90))) return;
  const Vec2 place = Vec2(pivotPosition) + DirectionOf(angle) * distanceFromPivot;
  node->SetPosition(WithZ(place, node->Parent()->Position().z));
  if (rotateImage) node->SetAngle(angle + Degrees(angleOffset));
}

// Once the finger has left the arc, the object waits until it is back inside and within
// kReentryDegrees of the end where it left. With an arc from -90 to 90 left at the top end, a
// finger that comes round to -80 is 170 degrees from that end and is ignored, while one at 60 is
// 30 away and is followed. Without this the object would leap from one end to the other.
bool RotatableOnArcObject::Follows(float bearing) {
  const bool hasLeft = exitOnMax || exitOnMin;
  if (!allowFree && (bearing < arcStartAngle || bearing > arcAngle)) {
    // Only the first exit is noted, so a finger that circles on past the other end doesn't change
    // where it must return.
    if (!hasLeft) (bearing > arcAngle ? exitOnMax : exitOnMin) = true;
    return false;
  }
  if (!hasLeft) return true;

  const float minDist = std::abs(bearing - arcStartAngle);
  const float maxDist = std::abs(bearing - arcAngle);
  Log("Min dist = {} Max dist = {}", minDist, maxDist);
  if ((exitOnMax ? maxDist : minDist) >= kReentryDegrees) return false;
  Log("Enter on {}", exitOnMax ? "max" : "min");
  exitOnMax = exitOnMin = false;
  return true;
}

}  // namespace game::level
