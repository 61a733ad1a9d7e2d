#include "game/level_puzzles/world_t/line_maze.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace game::world_t {
namespace {

constexpr float kEdgeReach = 2.0f;      // between two nodes that make an edge
constexpr float kSnapReach = 1.0f;      // from the pen to a node that it snaps to
constexpr float kOnNode = 0.5f;         // from the end of the drawing to the node it is on
constexpr float kNeighbourhood = 1.8f;  // about the end of the drawing, for a way on
constexpr float kStuckSeconds = 0.5f;

int KeyOfFloat(float value) { return value == 0 ? 0 : std::bit_cast<std::int32_t>(value); }

}  // namespace

Edge::Edge(Ref<Node> from, Ref<Node> to, Vec3 sum)
    : point{std::move(from), std::move(to)}, sum(sum), id(KeyOf(sum)) {}

int Edge::KeyOf(Vec3 point) {
  const auto y = static_cast<std::uint32_t>(KeyOfFloat(point.y));
  return KeyOfFloat(point.x) ^ static_cast<std::int32_t>(y << 2) ^ (KeyOfFloat(point.z) >> 2);
}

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

// Keyed by where the nodes stand among themselves, which no zoom of the close-up changes.
Edge T_3_Maze::MakeEdge(const Ref<Node>& from, const Ref<Node>& to) const {
  return Edge(from, to, from->LocalPosition() + to->LocalPosition());
}

bool T_3_Maze::IsOpen(const Edge& edge) const { return edges.Contains(edge); }

// Every pair of nodes near enough, once, however many there are: a line left out of the list could
// be travelled but never inked, and the board would be won with it bare.
void T_3_Maze::CalculateAllEdges() {
  for (const Ref<Node>& each : nodes) {
    for (const Ref<Node>& other : nodes) {
      if (other == each || Distance(Here(each->Position()), Here(other->Position())) > kEdgeReach)
        continue;
      const Edge edge = MakeEdge(each, other);
      if (!IsOpen(edge)) edges.Add(edge);
    }
  }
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
  if (IsOpen(MakeEdge(from, free))) return Draw(from, free);
  if (edges.empty() || CanGoOn(from)) return;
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
        Distance(at, lastPoint) >= kEdgeReach || !IsAngleValid(Vec2(lastPoint), Vec2(at)))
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
  edges.Remove(MakeEdge(from, to));
  PlaySound(SoundItem::C2LockButton);
}

// Whether an edge not yet drawn leaves the end of the drawing.
bool T_3_Maze::CanGoOn(const Ref<Node>& from) const {
  const Vec3 end = node->ToWorld(lastPoint);
  const float reach = Distance(node->ToWorld(lastPoint + Vec3(kNeighbourhood, 0, 0)), end);
  for (const Ref<Collider>& near : OverlapCircle(Vec2(end), reach)) {
    if (!nodes.Contains(near->node)) continue;
    if (IsOpen(MakeEdge(from, near->node))) return true;
  }
  return false;
}

void T_3_Maze::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished || resetting) return;
  drag = {};
  controller->node->SetPositionXY(Vec2(node->ToWorld(lastPoint)));
  CheckIfFinished();
}

void T_3_Maze::CheckIfFinished() {
  if (finished || !edges.empty()) return;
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
  edges.clear();
  CalculateAllEdges();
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
