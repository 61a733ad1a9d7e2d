#pragma once

#include "game/shell/visual/bezier_curve_animation.h"

namespace game::shell {

// A point of a path, with the handles that shape the curve on either side of it.
class BezierCurveTransformPathPoint : public Component {
 public:
  static void Describe(Type<BezierCurveTransformPathPoint>& type);

  Vec3 Position() const { return node->Position(); }
  Vec3 StartTangentPosition() const { return Position() + node->Rotation() * startTangent; }
  Vec3 EndTangentPosition() const { return Position() + node->Rotation() * EndTangent(); }
  Vec3 EndTangent() const {
    return endTangent.value_or(brokenTangent ? Vec3(0, 0, 1) : -startTangent);
  }

  bool brokenTangent = false;
  Vec3 startTangent{0, 0, -1};     // leaving the point; in the node's directions, but not scaled
  std::optional<Vec3> endTangent;  // entering it; unless broken, by default the opposite of that
};

// The stretch from one path point to another.
class BezierCurveTransformSegment : public BezierCurveAnimationSegment {
 public:
  static void Describe(Type<BezierCurveTransformSegment>& type);

  void Reverse() { std::swap(startPoint, endPoint); }

  Ref<BezierCurveTransformPathPoint> startPoint;
  Ref<BezierCurveTransformPathPoint> endPoint;
};

// Moves a node along a path, blending its rotation and its world scale between the points'.
class BezierCurveTransformAnimation : public BezierCurveAnimation {
 public:
  using PathPoint = BezierCurveTransformPathPoint;
  NESTED_ENUM(PathMode, Linear, Bezier);

  // For each axis, the least and the most of a random handle.
  struct RandomTangent {
    static void Describe(Type<RandomTangent>& type);
    Vec3 Draw() const;

    Vec2 minMaxX, minMaxY, minMaxZ;
  };

  // In the world.
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  static void Describe(Type<BezierCurveTransformAnimation>& type);

  // Flies `target` along one random arc, on a path that then removes itself. The target ends
  // upright and at world scale 1.
  static void CreateRandomBezier(const Ref<Node>& target, Vec3 startPosition, Vec3 endPosition,
                                 const RandomTangent& startTangent, const RandomTangent& endTangent,
                                 float duration);
  // A progress outside 0 to 1 continues the curve.
  static Vec3 CalcBezierPoint(const PathPoint& from, const PathPoint& to, float progress);
  static Vec3 CalcBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
  static void SetLossyScale(Node& target, Vec3 scale);

  void ReverseSegments();
  void ReverseSegment(int segment);
  // A section past the last is the path's end, unless it loops. None where a point is missing.
  std::optional<Pose> GetPoint(int section, float progress, bool loop) const;

  Ref<Node> target;
  List<BezierCurveTransformSegment> segments;
  PathMode pathMode = PathMode::Linear;

 private:
  int SegmentCount() const override { return segments.Count(); }
  const BezierCurveAnimationSegment& Segment(int index) const override { return segments[index]; }
  void OnSegmentUpdate() override;
};

}  // namespace game::shell
