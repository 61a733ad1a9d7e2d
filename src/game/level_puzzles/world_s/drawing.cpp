#include "game/level_puzzles/world_s/drawing.h"

#include "engine/physics/queries.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_s {
namespace {

constexpr float kProbeRadius = 0.05f;
constexpr float kUnmoved = 0.00001f;
// The brush paints this far to the left of the finger, so that the finger does not hide its tip.
constexpr float kBrushOffset = 1.0f;
// In front of the paper, behind the pieces.
constexpr float kInkDepth = -0.05f;

}  // namespace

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

SketchRules Cell_S_Drawing::Rules() const {
  return {.figure = lineToMatchTo ? lineToMatchTo->positions : List<Vec3>{},
          .range = range,
          .threshold = drawingThreshold};
}

void Cell_S_Drawing::CheckMatch() {
  if (!lineToCheck) {
    lineToCheck = CopyBrush(node);
    lineToCheck->SetColor(Color(0, 0, 0, 0));
  }
  lineToCheck->positions = Rules().CheckLine(linePoints);
  CheckIfFinished();
}

void Cell_S_Drawing::CheckIfFinished() {
  lineBuffer1 = lineToCheck->positions;
  lineBuffer2 = lineToMatchTo ? lineToMatchTo->positions : List<Vec3>{};
  const SketchRules rules = Rules();
  const std::optional<float> value = rules.Difference(lineBuffer1);
  if (!value) return;
  // A value on the threshold itself wins, though it is told to try again.
  if (*value < drawingThreshold) {
    Log("Poklapa se!");
  } else {
    Log("Pokusaj ponovo... : {}", *value);
  }
  if (!rules.Matches(*value)) return;
  finished = true;
  Win();
}

}  // namespace game::world_s
