/*
 * Moves a node along a path of points, setting its position, rotation and scale in world terms.
 * The base class keeps the time and calls OnSegmentUpdate, which asks GetPoint for the pose at the
 * current segment and curve value and applies it to the target. CreateRandomBezier builds a
 * one-off path with random tangents, plays it and has it destroyed.
 */
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::shell {
namespace {

using Animation = BezierCurveTransformAnimation;

// An inherited scale below this counts as zero, which keeps SetLossyScale from dividing by it.
constexpr float kMinScale = 0.00001f;
constexpr float kSpareSeconds = 0.2f;  // a one-off path outlives its flight by this

Animation::Pose PoseOf(const Node& node) {
  return {node.Position(), node.Rotation(), node.LossyScale()};
}

Ref<Animation::PathPoint> AddPathPoint(Node& path, std::string name, Vec3 position) {
  const Ref<Node> node = path.AddChild(std::move(name));
  node->SetPosition(position);
  return node->Add<Animation::PathPoint>();
}

}  // namespace

void BezierCurveTransformPathPoint::Describe(Type<BezierCurveTransformPathPoint>& type) {
  type.Fields(FIELD(brokenTangent), FIELD(startTangent), FIELD(endTangent));
}

void BezierCurveTransformSegment::Describe(Type<BezierCurveTransformSegment>& type) {
  type.Base<BezierCurveAnimationSegment>().Fields(FIELD(startPoint), FIELD(endPoint));
}

void Animation::RandomTangent::Describe(Type<RandomTangent>& type) {
  type.Fields(FIELD(minMaxX), FIELD(minMaxY), FIELD(minMaxZ));
}

Vec3 Animation::RandomTangent::Draw() const {
  const auto within = [](Vec2 range) { return Random().Float(range.x, range.y); };
  return {within(minMaxX), within(minMaxY), within(minMaxZ)};
}

void Animation::Describe(Type<Animation>& type) {
  type.Base<BezierCurveAnimation>()
      .Fields(FIELD(target), FIELD(segments), FIELD(pathMode))
      .Operations(OPERATION(ReverseSegments), OPERATION(ReverseSegment));
}

void Animation::CreateRandomBezier(const Ref<Node>& target, Vec3 startPosition, Vec3 endPosition,
                                   const RandomTangent& startTangent,
                                   const RandomTangent& endTangent, float duration) {
  const Ref<Node> path = World::Current().Root().AddChild("Bezier " + target->name);
  BezierCurveTransformSegment arc;
  arc.SetDuration(duration);
  arc.startPoint = AddPathPoint(*path, "Start", startPosition);
  arc.endPoint = AddPathPoint(*path, "End", endPosition);
  // A single arc needs the start's outgoing and the end's incoming tangent; CalcBezierPoint reads
  // no others.
  arc.startPoint->startTangent = startTangent.Draw();
  arc.endPoint->endTangent = endTangent.Draw();

  const Ref<Animation> animation = path->Add<Animation>();
  animation->pathMode = PathMode::Bezier;
  animation->target = target;
  animation->segments = {arc};
  // Target and segments have to be set by now: Play places the target at once, and does nothing on
  // an empty path.
  animation->Play();
  // A flight of 1 second keeps its path for 1.2, as the segment ends on the first step past its
  // duration.
  path->Destroy(duration + kSpareSeconds);
}

Vec3 Animation::CalcBezierPoint(const PathPoint& from, const PathPoint& to, float progress) {
  return CalcBezierPoint(from.Position(), from.StartTangentPosition(), to.EndTangentPosition(),
                         to.Position(), progress);
}

Vec3 Animation::CalcBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  // The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 the curve
  // meets p0 and p3.
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void Animation::SetLossyScale(Node& target, Vec3 scale) {
  const Vec3 inherited = target.Parent() ? target.Parent()->LossyScale() : Vec3(1);
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 2 under a parent of 4 becomes a local 0.5.
    scale[axis] = std::abs(inherited[axis]) < kMinScale ? 0 : scale[axis] / inherited[axis];
  }
  target.SetLocalScale(scale);
}

void Animation::ReverseSegments() {
  std::reverse(segments.begin(), segments.end());
  // Flipping the list alone would play B to C and then A to B, each still forwards.
  for (BezierCurveTransformSegment& segment : segments) segment.Reverse();
}

void Animation::ReverseSegment(int segment) {
  if (segments.HasIndex(segment)) segments[segment].Reverse();
}

std::optional<Animation::Pose> Animation::GetPoint(int section, float progress, bool loop) const {
  if (section < 0) LogError("{}: the argument \"section\" is out of range", Where());
  if (section < 0 || segments.empty()) return std::nullopt;
  // Without looping, a section past the end gives the pose of the last end point, whatever the
  // progress.
  if (!loop && section >= segments.Count()) {
    const Ref<PathPoint>& last = segments.back().endPoint;
    return last ? std::optional(PoseOf(*last->node)) : std::nullopt;
  }

  // With three segments, section 4 wraps to segment 1.
  const BezierCurveTransformSegment& segment = segments[section % segments.Count()];
  if (!segment.startPoint || !segment.endPoint) return std::nullopt;
  const Pose from = PoseOf(*segment.startPoint->node), to = PoseOf(*segment.endPoint->node);
  const Vec3 position = pathMode == PathMode::Bezier
                            ? CalcBezierPoint(*segment.startPoint, *segment.endPoint, progress)
                            : Lerp(from.position, to.position, progress);
  // Rotation and scale blend straight from end to end, even in Bezier mode.
  return Pose{position, Lerp(from.rotation, to.rotation, progress),
              Lerp(from.scale, to.scale, progress)};
}

void Animation::OnSegmentUpdate() {
  if (!target) return;
  const auto pose = GetPoint(segmentIndex, segmentProcess, loopMode == LoopMode::LoopAnimation);
  // Without a pose the target stays where it is, while the base's time runs on.
  if (!pose) return;
  target->SetPosition(pose->position);
  target->SetRotation(pose->rotation);
  SetLossyScale(*target, pose->scale);
}

}  // namespace game::shell
