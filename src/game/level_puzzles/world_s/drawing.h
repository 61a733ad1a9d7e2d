#pragma once

#include <optional>

#include "engine/graphics/line_renderer.h"

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_s {

using namespace level_puzzles;

// The geometry of the drawing puzzle: how far a painted line lies from the figure it should match.
class Cell_S_DrawingHelper {
 public:
  struct Segment {
    Vec3 a;
    Vec3 b;
  };

  // The sum of the squared distances from points 0.1 apart along `toMatch` to the nearest segment
  // of `drawn`, per unit of the figure's length: 0 for a line on the figure, and nothing added for
  // strokes away from it.
  static float DifferenceBetweenLines(const List<Vec3>& drawn, const List<Vec3>& toMatch);
  // Points at most `maxStep` apart along the line, counted from the start of each segment, with the
  // end of every segment; never the line's first point.
  static List<Vec3> WalkAlongLine(const List<Vec3>& line, float maxStep);
  static float SqrDistanceToLine(const List<Vec3>& line, Vec3 point);
  static List<Segment> ListSegments(const List<Vec3>& line);
  static float SqrDistanceToSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
  static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
  // `lineVec` of unit length.
  static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
  // 0 on the segment, 1 before its first point, 2 beyond its second.
  static int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
};

// A sheet of paper that a brush paints on in freehand strokes. After every release the strokes
// inside the counting rectangle become one simplified line, which wins when it lies near every part
// of the figure to match. Strokes are never wiped.
class Cell_S_Drawing : public LevelPuzzle {
 public:
  Cell_S_Drawing();
  static void Describe(Type<Cell_S_Drawing>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  // Painting stays off until the room calls this.
  void CheckIfStarted() { started = true; }

  Ref<Node> paper;         // a stroke begins only with a press on it
  Ref<Node> brushPremold;  // a hidden LineRenderer, copied for every stroke and the check line
  Ref<LineRenderer> lineToMatchTo;  // the figure, in the puzzle's own space
  float drawingThreshold = 15;
  Ref<Node> inkedBrush;  // drawn where it paints while a stroke goes on, if there is one
  // (least x, greatest x) and (least y, greatest y) of the points that count, in the puzzle's own
  // space, all four taken in.
  List<Vec2> range;
  List<Vec3> linePoints;  // every painted point, in painting order
  Ref<LineRenderer> lineToCheck;
  List<Vec3> lineBuffer1;
  List<Vec3> lineBuffer2;
  Ref<LineRenderer> currentBrush;
  Vec2 lastMousePos{0, 0};
  bool finished = false;
  bool started = false;

 private:
  void AddPoint(Vec3 position, LineRenderer& line);
  void CheckMatch();
  void CheckIfFinished();
  Ref<LineRenderer> CopyBrush(const Ref<Node>& parent) const;

  std::optional<Vec3> brushHome;  // where the inked brush rests, while a stroke carries it
};

}  // namespace game::world_s
