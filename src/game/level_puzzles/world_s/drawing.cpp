#include "game/level_puzzles/world_s/drawing.h"

#include "engine/physics/queries.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_s {
namespace {

constexpr float kSimplifyTolerance = 1.0f;
constexpr float kWalkStep = 0.1f;
constexpr float kProbeRadius = 0.05f;
constexpr float kUnmoved = 0.00001f;
// The brush paints this far to the left of the finger, so that the finger does not hide its tip.
constexpr float kBrushOffset = 1.0f;
// In front of the paper, behind the pieces.
constexpr float kInkDepth = -0.05f;

}  // namespace

float Cell_S_DrawingHelper::DifferenceBetweenLines(const List<Vec3>& drawn,
                                                   const List<Vec3>& toMatch) {
  Vec3 previous = toMatch[0];
  float sum = 0;
  float total = 0;
  for (const Vec3 point : WalkAlongLine(toMatch, kWalkStep)) {
    sum += SqrDistanceToLine(drawn, point);
    total += Distance(previous, point);
    previous = point;
  }
  return sum / total;
}

List<Vec3> Cell_S_DrawingHelper::WalkAlongLine(const List<Vec3>& line, float maxStep) {
  List<Vec3> points;
  if (line.empty()) return points;
  Vec3 at = line[0];
  for (int index = 1; index < line.Count(); ++index) {
    const Vec3 target = line[index];
    while (SquaredLength(target - at) >= 1e-10f) {
      const Vec3 way = target - at;
      const float length = Length(way);
      at = length <= maxStep ? target : at + way * (maxStep / length);
      points.Add(at);
    }
  }
  return points;
}

float Cell_S_DrawingHelper::SqrDistanceToLine(const List<Vec3>& line, Vec3 point) {
  float best = std::numeric_limits<float>::infinity();
  for (const Segment& segment : ListSegments(line)) {
    best = std::min(best, SqrDistanceToSegment(segment.a, segment.b, point));
  }
  return best;
}

List<Cell_S_DrawingHelper::Segment> Cell_S_DrawingHelper::ListSegments(const List<Vec3>& line) {
  List<Segment> segments;
  for (int index = 0; index + 1 < line.Count(); ++index) {
    segments.Add({line[index], line[index + 1]});
  }
  return segments;
}

float Cell_S_DrawingHelper::SqrDistanceToSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  return SquaredLength(ProjectPointOnLineSegment(linePoint1, linePoint2, point) - point);
}

Vec3 Cell_S_DrawingHelper::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 way = linePoint2 - linePoint1;
  const float length = Length(way);
  const Vec3 direction = length > 0 ? way / length : Vec3(0);
  const Vec3 projected = ProjectPointOnLine(linePoint1, direction, point);
  switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 0:
      return projected;
    case 1:
      return linePoint1;
    default:
      return linePoint2;
  }
}

Vec3 Cell_S_DrawingHelper::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
  return linePoint + lineVec * Dot(lineVec, point - linePoint);
}

int Cell_S_DrawingHelper::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2,
                                                        Vec3 point) {
  const Vec3 lineVec = linePoint2 - linePoint1;
  const Vec3 pointVec = point - linePoint1;
  if (Dot(pointVec, lineVec) > 0) return Length(pointVec) <= Length(lineVec) ? 0 : 2;
  return 1;
}

Cell_S_Drawing::Cell_S_Drawing()
    : LevelPuzzle({.id = "Cell_S1_brush",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_S_Drawing::Describe(Type<Cell_S_Drawing>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(paper), FIELD(brushPremold), FIELD(lineToMatchTo), FIELD(drawingThreshold),
              FIELD(inkedBrush), FIELD(range), FIELD(finished), FIELD(started))
      .Operations(OPERATION(CheckIfStarted))
      .Expects([](const Cell_S_Drawing&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::S1PaintBrush});
      });
}

Ref<LineRenderer> Cell_S_Drawing::CopyBrush(const Ref<Node>& parent) const {
  const Ref<Node> copy = brushPremold->Clone(parent);
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalRotation(Quat(1, 0, 0, 0));
  copy->SetActive(true);
  const Ref<LineRenderer> line = copy->Get<LineRenderer>();
  line->useWorldSpace = false;
  line->positions.clear();
  return line;
}

void Cell_S_Drawing::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (hit.GetNode() != paper || !paper || finished || !started) return;
  currentBrush = CopyBrush(node->Child(0));
  if (inkedBrush && !brushHome) brushHome = inkedBrush->LocalPosition();
  PlaySound(SoundItem::S1PaintBrush);
}

void Cell_S_Drawing::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (finished || !currentBrush || !started) return;
  const Vec3 world = core::FingerAt(position);
  // The front one: the close-up's own panel lies behind the sheet.
  const List<Ref<Collider>> under = OverlapCircle(Vec2(world), kProbeRadius);
  if (!under.empty() && under[0]->node != paper) {
    currentBrush = nullptr;
    return;
  }
  // The offset is the same on the screen however the close-up is scaled; the points are kept in
  // the puzzle's own space, where the figure and the rectangle are.
  const Vec3 inked(world.x - kBrushOffset, world.y, world.z);
  if (inkedBrush) level_puzzles::ShowBrushAt(*inkedBrush, inked);
  Vec3 point = node->ToLocal(inked);
  point.z = kInkDepth;
  if (std::abs(point.x - lastMousePos.x) < kUnmoved &&
      std::abs(point.y - lastMousePos.y) < kUnmoved)
    return;
  AddPoint(point, *currentBrush);
  lastMousePos = Vec2(point);
}

void Cell_S_Drawing::AddPoint(Vec3 position, LineRenderer& line) {
  line.positions.Add(position);
  linePoints.Add(position);
}

void Cell_S_Drawing::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  currentBrush = nullptr;
  // The brush goes back to where it rests.
  if (inkedBrush && brushHome)
    inkedBrush->SetLocalPosition(*std::exchange(brushHome, std::nullopt));
  if (!finished && started) CheckMatch();
}

void Cell_S_Drawing::CheckMatch() {
  if (!lineToCheck) {
    lineToCheck = CopyBrush(node);
    lineToCheck->SetColor(Color(0, 0, 0, 0));
  }
  List<Vec3> inside;
  for (const Vec3 point : linePoints) {
    if (range.Count() >= 2 && point.x >= range[0].x && point.x <= range[0].y &&
        point.y >= range[1].x && point.y <= range[1].y) {
      inside.Add(point);
    }
  }
  lineToCheck->positions = inside;
  lineToCheck->Simplify(kSimplifyTolerance);
  CheckIfFinished();
}

void Cell_S_Drawing::CheckIfFinished() {
  lineBuffer1 = lineToCheck->positions;
  lineBuffer2 = lineToMatchTo ? lineToMatchTo->positions : List<Vec3>{};
  if (lineBuffer1.Count() < 2 || lineBuffer2.Count() < 2) return;
  const float value = Cell_S_DrawingHelper::DifferenceBetweenLines(lineBuffer1, lineBuffer2);
  // A value on the threshold itself wins, though it is told to try again.
  if (value < drawingThreshold) {
    Log("Poklapa se!");
  } else {
    Log("Pokusaj ponovo... : {}", value);
  }
  if (value > drawingThreshold) return;
  finished = true;
  Win();
}

}  // namespace game::world_s
