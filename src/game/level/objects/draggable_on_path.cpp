/*
 * Keeps a dragged node on a track, either a straight line or a cubic curve. The line is reduced at
 * start to a slope, an intercept and limits, and each drag computes one coordinate from the other.
 * The curve is sampled at start into linePoints, and while it is held the node is put each frame
 * at the point nearest to the finger. Changing the end points or tangents after the start
 * therefore has no effect on either.
 */
#include "game/level/objects/draggable_on_path.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "game/level/objects/draggable_object.h"

namespace game::level {
namespace {

constexpr float kVerticalSlope = 1000;
constexpr float kLineWidth = 0.1f;

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const float squaredLength = SquaredLength(to - from);
  // Projects the point onto the segment: from (0, 0) to (4, 0), the point (1, 3) gives 4 / 16 =
  // 0.25 and so (1, 0). Two samples at the same place would divide by zero, hence the check.
  return squaredLength > 0 ? Lerp(from, to, Dot(point - from, to - from) / squaredLength) : from;
}

}  // namespace

void DraggableOnLineObject::Describe(Type<DraggableOnLineObject>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(xIsPreferred), FIELD(startPosition), FIELD(endPosition),
              FIELD(myCurrentPosition))
      .Operations(OPERATION(ReturnToStartPosition), OPERATION(UpdatePositionInEditor),
                  OPERATION(Reset));
}

void DraggableOnLineObject::Reset() {
  myCurrentPosition = node->Position();
  startPosition = myCurrentPosition - Vec3(1, 0, 0);
  endPosition = myCurrentPosition + Vec3(1, 0, 0);
  Log("Reset");
}

void DraggableOnLineObject::OnStart() {
  // The ends may be given in either order, but the clamps while dragging need the smaller value
  // first.
  const auto [left, right] = std::minmax(startPosition.x, endPosition.x);
  const auto [bottom, top] = std::minmax(startPosition.y, endPosition.y);
  limits = {{left, bottom}, {right, top}};
  const Vec3 span = endPosition - startPosition;
  if (span.x == 0) Log("{} slides on a vertical line", node->name);
  // A vertical line has no finite slope, so a very steep one stands in. From (3, 0) to (3, 2) the
  // intercept is -2998, and x strays only from 2.998 to 3. Such a line needs xIsPreferred off,
  // since its x has no room to move.
  slope = span.x != 0 ? span.y / span.x : kVerticalSlope;
  intercept = endPosition.y - slope * endPosition.x;
}

void DraggableOnLineObject::MouseDown(Vec3 position) {
  mouseStartPosition = DragPoint(position);
  objectStartPosition = node->Position();
}

void DraggableOnLineObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  // Moving by the finger's travel since the press keeps the node from jumping to be centred under
  // it.
  const Vec3 wanted = objectStartPosition + DragPoint(position) - mouseStartPosition;
  // A level line has to take this branch, as the other divides by the slope. On a line from (0, 0)
  // to (4, 2), a wanted x of 5 is clamped to 4 and y becomes 2.
  if (xIsPreferred || slope == 0) {
    const float x = Clamp(wanted.x, limits.min.x, limits.max.x);
    node->SetPositionXY({x, slope * x + intercept});
  } else {
    const float y = Clamp(wanted.y, limits.min.y, limits.max.y);
    node->SetPositionXY({(y - intercept) / slope, y});
  }
}

void DraggableOnBezierObject::Describe(Type<DraggableOnBezierObject>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(startPoint), FIELD(endPoint), FIELD(startTangent), FIELD(endTangent),
              FIELD(precision), FIELD(drawLine), FIELD(bezierFollowType))
      .Operations(OPERATION(ReturnToStartPosition), OPERATION(Reset));
}

void DraggableOnBezierObject::Reset() {
  startPoint = node->Position();
  endPoint = startPoint + Vec3(1, 0, 0);
  // Both tangents start on the straight line between the ends, so a reset curve is straight.
  startTangent = Lerp(startPoint, endPoint, 0.25f);
  endTangent = Lerp(startPoint, endPoint, 0.75f);
}

void DraggableOnBezierObject::OnStart() {
  // At least one segment keeps the division below valid. A precision of 4 gives five points, at t
  // = 0, 0.25, 0.5, 0.75 and 1.
  const int segments = std::max(precision, 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float u = 1 - t;
    // The tangents are control points in world space, not offsets from the ends. Halfway along,
    // the four points weigh 1/8, 3/8, 3/8 and 1/8.
    linePoints.Add(u * u * u * startPoint + 3 * u * u * t * startTangent +
                   3 * u * t * t * endTangent + t * t * t * endPoint);
  }
  if (drawLine) {
    const auto line = node->Add<LineRenderer>();
    line->SetWidth(kLineWidth);
    line->positions = linePoints;
  }
  // Wherever the node was placed, it begins at the start of the curve.
  node->SetPosition(linePoints[0]);
}

void DraggableOnBezierObject::MouseDown(Vec3) {
  objectStartPosition = node->Position();
  dragStarted = true;
}

void DraggableOnBezierObject::MouseUp(Vec3, bool) { dragStarted = false; }

void DraggableOnBezierObject::OnFrame() {
  if (!dragStarted) return;
  const Vec2 finger = Camera::Main()->ScreenToWorld(CurrentInput().PointerPosition());
  node->SetPosition(WithZ(PointNearest(finger), 0));
}

Vec2 DraggableOnBezierObject::PointNearest(Vec2 finger) const {
  const bool unrestricted = bezierFollowType == BezierFollowType::Unrestricted;
  const int axis = bezierFollowType == BezierFollowType::PinToX ? 0 : 1;
  const auto distance = [&](Vec2 point) {
    return unrestricted ? Distance(point, finger) : std::abs(point[axis] - finger[axis]);
  };
  Vec2 nearest = linePoints[0];
  for (int i = 1; i < linePoints.Count(); ++i) {
    const Vec2 end = linePoints[i];
    // Pinned to an axis, the node steps from sample to sample, so precision sets how smoothly it
    // moves. Unrestricted, it can also rest between two samples.
    const Vec2 candidate = unrestricted ? ClosestOnSegment(linePoints[i - 1], end, finger) : end;
    // On a tie the earlier point stays, so where a pinned curve passes the same x or y twice, the
    // part nearer its start wins.
    if (distance(candidate) < distance(nearest)) nearest = candidate;
  }
  return nearest;
}

}  // namespace game::level
