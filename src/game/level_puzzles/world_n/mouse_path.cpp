/*
 * Draws a path of line segments behind a mouse that is dragged from dot to dot. Init_Level sets up
 * a stage; a press on the mouse begins the drag, holding looks for a dot within reach and connects
 * it, and a release puts the mouse back on the head of the path and tests the stage. The path's
 * state lives in nodes, connectedNodes, lastNode and renderers, which have to change together.
 * Opening and closing the close-up fades the segments in and out.
 */
#include "game/level_puzzles/world_n/mouse_path.h"

#include <limits>

#include "engine/graphics/line_renderer.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level_puzzles/common/maze_helper.h"

namespace game::world_n {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

Cell_N_PathMG::Cell_N_PathMG()
    : LevelPuzzle({.id = "Cell_N1_mouse",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_PathMG::Describe(Type<Cell_N_PathMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(controller), FIELD(levels), FIELD(resetButton), FIELD(mousePointMaxDistance),
              FIELD(lastPointMaxDistance), FIELD(linePremold), FIELD(startColor), FIELD(endColor),
              FIELD(levelIndex), FIELD(finished))
      .Operations(OPERATION(Init_Level), OPERATION(ResetCurrentLevel), OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_PathMG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::N1MinigameButton, SoundItem::C2LockButton});
      });
}

void Cell_N_PathMG::OnEnable() {
  LevelPuzzle::OnEnable();
  fading = Start(ResetLineRenderer());
  if (const auto zone = node->GetAbove<level::ZoomZoneClickObject>()) {
    zone->OnZoomZoneClosed.Add(this, [this] { FadeOutLineRenderer(); });
  }
}

void Cell_N_PathMG::OnDisable() {
  LevelPuzzle::OnDisable();
  if (const auto zone = node->GetAbove<level::ZoomZoneClickObject>()) {
    zone->OnZoomZoneClosed.RemoveAll(this);
  }
  // A mouse that is held as the board shuts goes back to the head of its path.
  if (drag.Held() && lastNode) controller->node->SetPosition(lastNode->Position());
  drag = {};
}

void Cell_N_PathMG::Init_Level(int index) {
  connectedNodes.clear();
  for (const Ref<Node>& segment : renderers) {
    if (segment) segment->Destroy();
  }
  renderers.clear();
  for (int stage = 0; stage < levels.Count(); ++stage) {
    levels[stage]->SetActive(stage == index);
    if (stage == index) break;
  }
  const Ref<Node> dots = levels[index]->Child(0);
  nodes = dots->Children();
  endNode = nodes.back();
  controller->node->SetPosition(nodes[0]->Position());
  // The path has no head until the mouse is first grabbed, and until then GetClosestFreePoint
  // finds nothing.
  lastNode = nullptr;
}

void Cell_N_PathMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit) return;
  if (hit.GetNode() == controller->node) {
    if (!lastNode) lastNode = nodes[0];
    drag.Grab(controller->node, position);
  } else if (hit.GetNode() == resetButton) {
    PlaySound(SoundItem::C2LockButton);
    ResetCurrentLevel();
  }
}

void Cell_N_PathMG::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (finished || !drag.Held()) return;
  drag.Follow(position);
  const Ref<Node> dot = GetClosestFreePoint(position);
  if (!dot) return;
  controller->node->SetPosition(dot->Position());
  if (dot == lastNode) return;
  Connect(dot);
}

void Cell_N_PathMG::Connect(const Ref<Node>& dot) {
  // A taken dot leaves the list so that the path cannot use it twice. The end stays, since the
  // path may cross it before the other dots are taken and must be able to come back to it.
  if (dot != endNode) nodes.Remove(dot);
  connectedNodes.Add(dot);
  const Ref<Node> segment = linePremold->Clone(node);
  segment->SetLocalPosition(Vec3(0));
  // The segment has no offset and no turn under the puzzle's node, so that the points from Here,
  // which are in that node's space, fall on the dots.
  segment->SetLocalRotation(Quat(1, 0, 0, 0));
  segment->SetActive(true);
  if (const auto line = segment->Get<LineRenderer>()) {
    line->useWorldSpace = false;
    line->positions = {Here(lastNode->Position()), Here(dot->Position())};
    line->SetColor(startColor);
  }
  renderers.Add(segment);
  lastNode = dot;
  PlaySound(SoundItem::N1MinigameButton);
}

Ref<Node> Cell_N_PathMG::GetClosestFreePoint(Vec3 holdPosition) const {
  if (!lastNode) return nullptr;
  const Vec3 mouse = Here(controller->node->Position());
  const Vec3 head = Here(lastNode->Position());
  const Vec3 finger = Here(core::FingerAt(holdPosition));
  Ref<Node> found;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<Node>& dot : nodes) {
    const Vec3 at = Here(dot->Position());
    // Both reaches must hold: at 0.45 and 1.3, a dot 0.3 from the mouse and 1 from the head is a
    // candidate, while one 0.3 from the mouse but 1.5 from the head is not.
    if (Distance(at, mouse) > mousePointMaxDistance || Distance(at, head) > lastPointMaxDistance)
      continue;
    // Near the head itself nothing is taken, whatever lies near too.
    if (dot == lastNode) return nullptr;
    const float distance = Distance(Vec2(at), Vec2(finger));
    if (distance >= best || !IsAngleValid(*dot)) continue;
    found = dot;
    best = distance;
  }
  return found;
}

bool Cell_N_PathMG::IsAngleValid(const Node& dot) const {
  const int angle =
      T_3_MazeHelper::WholeDegreesOf(Vec2(Here(dot.Position()) - Here(lastNode->Position())));
  // The first direction must come out as exactly 0 whole degrees, while the other two bands allow
  // 5 either way: 88 passes, but 84 and a diagonal's 45 do not.
  return angle == 0 || (angle >= 85 && angle <= 95) || (angle >= 175 && angle <= 185);
}

void Cell_N_PathMG::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished) return;
  if (lastNode) controller->node->SetPosition(lastNode->Position());
  drag = {};
  CheckIfFinished();
}

// Every peg between the hole and the cheese is taken, whether or not the way went back through the
// hole, and the mouse stands on the cheese.
bool Cell_N_PathMG::IsStageSolved() const {
  if (!lastNode || lastNode != endNode) return false;
  // Read afresh from the stage, because nodes has lost the dots taken so far. Of five pegs,
  // numbers 1, 2 and 3 are looked for; the start and the end are left out.
  const List<Ref<Node>> pegs = levels[levelIndex]->Child(0)->Children();
  for (int peg = 1; peg + 1 < pegs.Count(); ++peg) {
    if (!connectedNodes.Contains(pegs[peg])) return false;
  }
  return true;
}

void Cell_N_PathMG::CheckIfFinished() {
  if (!IsStageSolved()) return;
  if (levelIndex + 1 == levels.Count()) {
    finished = true;
    Win();
    return;
  }
  PlaySound(SoundItem::E3Correct);
  // The index moves on before the board is built, so that a later reset rebuilds the new stage and
  // not the solved one.
  Init_Level(++levelIndex);
}

Routine Cell_N_PathMG::ResetLineRenderer() {
  co_await Seconds(kFadeSeconds);
  co_await FadeLines(endColor, startColor, kFadeSeconds);
  co_await Seconds(0.5f);
  // About 0.9 seconds after the start (0.2 + 0.2 + 0.5) the segments are painted once more, those
  // drawn in the meantime among them.
  PaintLines(startColor);
}

void Cell_N_PathMG::FadeOutLineRenderer() {
  fading = Start(FadeLines(startColor, endColor, kFadeSeconds));
}

Routine Cell_N_PathMG::FadeLines(Color from, Color to, float seconds) {
  for (float passed = 0; passed < seconds; passed += DeltaTime()) {
    PaintLines(Lerp(from, to, passed / seconds));
    co_await NextFrame();
  }
  // The loop ends before the share reaches 1, so the exact end colour is set here; with no seconds
  // to fade, this is the only step.
  PaintLines(to);
}

void Cell_N_PathMG::PaintLines(Color color) {
  for (const Ref<Node>& segment : renderers) {
    if (!segment) continue;
    if (const auto line = segment->Get<LineRenderer>()) line->SetColor(color);
  }
}

}  // namespace game::world_n
