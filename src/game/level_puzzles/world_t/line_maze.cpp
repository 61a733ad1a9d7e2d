#include "game/level_puzzles/world_t/line_maze.h"

#include <limits>

namespace game::world_t {
namespace {

constexpr float kSnapReach = 1.0f;  // from the pen to a node that it snaps to
constexpr float kOnNode = 0.5f;     // from the end of the drawing to the node it is on
constexpr float kStuckSeconds = 0.5f;

}  // namespace

T_3_Maze::T_3_Maze()
    : LevelPuzzle({.id = "Cell_T3_lines",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void T_3_Maze::Describe(Type<T_3_Maze>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(controller), FIELD(nodesParent), FIELD(line), FIELD(lineWidth), FIELD(finished),
              FIELD(started), FIELD(resetting), FIELD(count))
      .Operations(OPERATION(Reset_Game), OPERATION(OpenEdges))
      .Expects([](const T_3_Maze&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void T_3_Maze::SetUp() {
  nodes = nodesParent->Children();
  lastPoint = Here(controller->node->Position());
  if (line) {
    line->SetWidth(lineWidth);
    line->useWorldSpace = false;
    line->positions.clear();
  }
  CalculateAllEdges();
}

// The studs where they stand in the maze, which no zoom of the close-up changes.
void T_3_Maze::CalculateAllEdges() {
  List<Vec3> studs;
  for (const Ref<Node>& each : nodes) studs.Add(Here(each->Position()));
  rules = LineMazeRules(std::move(studs));
}

void T_3_Maze::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || resetting || !hit) return;
  if (HitName(hit) == "resetBtn") Reset_Game(0);
  if (!started && HitNameHas(hit, "Node")) {
    started = true;
    controller->node->SetPositionXY(Vec2(hit.GetNode()->Position()));
    Grab_Controller(position);
    lastPoint = Here(hit.GetNode()->Position());
  } else if (hit.GetNode() == controller->node) {
    Grab_Controller(position);
  }
}

void T_3_Maze::Grab_Controller(Vec3 screenPosition) {
  lastPoint = Here(controller->node->Position());
  drag.Grab(controller->node, screenPosition);
}

void T_3_Maze::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (finished || resetting || !drag.Held()) return;
  drag.Follow(position);
  const Ref<Node> free = GetClosestFreePoint(position);
  if (!free) return;
  controller->node->SetPositionXY(Vec2(free->Position()));
  const Ref<Node> from = GetClosestPointByVector(lastPoint);
  if (!from) return;
  if (rules.IsOpen(nodes.IndexOf(from), nodes.IndexOf(free))) return Draw(from, free);
  if (rules.IsSolved() || rules.CanGoOn(nodes.IndexOf(from))) return;
  Reset_Game(kStuckSeconds);
}

Ref<Node> T_3_Maze::GetClosestFreePoint(Vec3 screenPosition) const {
  const Vec3 pen = Here(controller->node->Position());
  const Vec2 finger = Vec2(Here(core::FingerAt(screenPosition)));
  Ref<Node> found;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<Node>& each : nodes) {
    const Vec3 at = Here(each->Position());
    if (Distance(at, pen) > kSnapReach || Distance(at, lastPoint) < 1e-4f ||
        Distance(at, lastPoint) >= LineMazeRules::kReach ||
        !IsAngleValid(Vec2(lastPoint), Vec2(at)))
      continue;
    const float distance = Distance(Vec2(at), finger);
    if (distance < best) {
      best = distance;
      found = each;
    }
  }
  return found;
}

Ref<Node> T_3_Maze::GetClosestPointByVector(Vec3 local) const {
  for (const Ref<Node>& each : nodes) {
    if (Distance(Here(each->Position()), local) < kOnNode) return each;
  }
  return nullptr;
}

bool T_3_Maze::IsAngleValid(Vec2 from, Vec2 to) {
  const int angle = T_3_MazeHelper::WholeDegreesOf(to - from);
  return T_3_MazeHelper::IsWithin(angle, 40, 48) || T_3_MazeHelper::IsWithin(angle, 130, 138);
}

// The first line inked starts the drawing, even when the stylus was dragged on from where a wipe
// left it: a press on another node then no longer lifts it there, so the drawing stays one stroke.
void T_3_Maze::Draw(const Ref<Node>& from, const Ref<Node>& to) {
  started = true;
  if (line) {
    const Node& space = *line->node;
    line->positions.Add(space.ToLocal(from->Position()));
    line->positions.Add(space.ToLocal(to->Position()));
  }
  count += 2;
  lastPoint = Here(to->Position());
  rules.Ink(nodes.IndexOf(from), nodes.IndexOf(to));
  PlaySound(SoundItem::C2LockButton);
}

void T_3_Maze::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished || resetting) return;
  drag = {};
  controller->node->SetPositionXY(Vec2(node->ToWorld(lastPoint)));
  CheckIfFinished();
}

void T_3_Maze::CheckIfFinished() {
  if (finished || !rules.IsSolved()) return;
  finished = true;
  Win();
}

// A delayed call, so that a close-up shut in the meantime is still wiped when it opens again.
void T_3_Maze::Reset_Game(float delay) {
  if (finished) return;
  PlaySound(SoundItem::C2LockButton);
  resetting = true;
  drag = {};
  Cancel(&T_3_Maze::Wipe);
  After(delay, &T_3_Maze::Wipe);
}

void T_3_Maze::Wipe() {
  rules.Wipe();
  if (line) line->positions.clear();
  count = -1;
  started = false;
  resetting = false;
}

void T_3_Maze::OnDisable() {
  LevelPuzzle::OnDisable();
  // A pen that is held as the board shuts goes back to the end of the drawing.
  if (drag.Held()) controller->node->SetPositionXY(Vec2(node->ToWorld(lastPoint)));
  drag = {};
}

}  // namespace game::world_t
