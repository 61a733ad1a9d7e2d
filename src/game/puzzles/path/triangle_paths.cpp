/*
 * A tap on a point sends the marker along a free path from the active point, shows that path and
 * lights colours in the triangles it borders. The state of play lives in rules, which knows
 * points, triangles and paths by index only; paths turns a path index back into its object, and
 * ShowRules copies the state into the described records. Pressed leads to MoveAlong and
 * MoveMarker, and EndMove and WinCheck complete the move. EndMove has to run before WinCheck,
 * because it reads drawing and WinCheck clears it.
 */
#include "game/puzzles/path/triangle_paths.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::FadeFromCurrent;
using level::InputManager;

namespace {

// The first child is the picture of the drawn path; a path without children gives null.
Ref<Node> DrawnPath(const Ref<Node>& path) {
  return path && path->ChildCount() > 0 ? path->Child(0) : nullptr;
}

}  // namespace

void PzVisitOnceTriangleColor::NeighbourPoint::Describe(Type<NeighbourPoint>& type) {
  type.Fields(FIELD(neighbourPointObject), FIELD(neighbourPointPath), FIELD(pathTaken));
}

void PzVisitOnceTriangleColor::Points::Describe(Type<Points>& type) {
  type.Fields(FIELD(pointObject), FIELD(neightbourPoints));
}

void PzVisitOnceTriangleColor::Triangles::Describe(Type<Triangles>& type) {
  type.Fields(FIELD(triangleObject), FIELD(edgePaths), FIELD(colorCounter),
              FIELD(activeEdgesAmountWin));
}

void PzVisitOnceTriangleColor::Describe(Type<PzVisitOnceTriangleColor>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(points), FIELD(triangles), FIELD(startPoint), FIELD(resetButton),
              FIELD(moveObject), FIELD(activePointIndex), FIELD(objectMoveDuration),
              FIELD(canClick), FIELD(restart), FIELD(completed), FIELD(objectMoving),
              FIELD(indexKeeper))
      .Expects([](const PzVisitOnceTriangleColor& self, Expectations& expect) {
        for (const Points& point : self.points) {
          for (const NeighbourPoint& neighbour : point.neightbourPoints) {
            // DrawnPath shows a path's first child, and MoveAlong shows a triangle's children by
            // layer, hence the children expected here.
            expect.Children(neighbour.neighbourPointPath.Get(), 1);
          }
        }
        for (const Triangles& triangle : self.triangles) {
          expect.Children(triangle.triangleObject.Get(), triangle.activeEdgesAmountWin);
        }
      });
}

void PzVisitOnceTriangleColor::OnStart() {
  // The rules must be built first: the reset and ShowRules both work on their lists.
  BuildRules();
  StartAtStartPoint();
}

// Paths are told apart by their objects: both ends of one name the same.
void PzVisitOnceTriangleColor::BuildRules() {
  const auto pathIndex = [this](const Ref<Node>& path) {
    if (!path) return -1;
    // An object gets an index when first met and the same one afterwards. If points 0 and 3 both
    // name one path, both ways hold the same index, and taking it from either end takes it for
    // both.
    if (!paths.Contains(path)) paths.Add(path);
    return paths.IndexOf(path);
  };
  const auto pointIndex = [this](const Ref<Node>& object) {
    for (int index = 0; object && index < points.Count(); ++index) {
      if (points[index].pointObject == object) return index;
    }
    return -1;
  };
  rules = {};
  paths.clear();
  for (const Points& point : points) {
    List<TriangleRules::Way> ways;
    for (const NeighbourPoint& neighbour : point.neightbourPoints) {
      ways.Add(
          {pointIndex(neighbour.neighbourPointObject), pathIndex(neighbour.neighbourPointPath)});
    }
    rules.points.Add(std::move(ways));
  }
  for (const Triangles& triangle : triangles) {
    TriangleRules::Triangle each{.needed = triangle.activeEdgesAmountWin};
    for (const Ref<Node>& edge : triangle.edgePaths) {
      // Edges are looked up, not added: one that no point names cannot be walked and gets -1.
      each.edges.Add(paths.Contains(edge) ? paths.IndexOf(edge) : -1);
    }
    rules.triangles.Add(std::move(each));
  }
  // Sized last, once all the points have added their paths.
  rules.taken.assign(paths.size(), false);
}

// The records show what the rules hold.
void PzVisitOnceTriangleColor::ShowRules() {
  for (Points& point : points) {
    for (NeighbourPoint& neighbour : point.neightbourPoints) {
      const int path = paths.IndexOf(neighbour.neighbourPointPath);
      neighbour.pathTaken = path >= 0 && rules.taken[path];
    }
  }
  for (int index = 0; index < triangles.Count(); ++index) {
    triangles[index].colorCounter = rules.triangles[index].counter;
  }
}

void PzVisitOnceTriangleColor::StartAtStartPoint() {
  for (int index = 0; index < points.Count(); ++index) {
    // Without a match activePointIndex keeps the value it had.
    if (startPoint && points[index].pointObject == startPoint) activePointIndex = index;
  }
  rules.Reset();
  ShowRules();
}

void PzVisitOnceTriangleColor::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  // Kept in a member because EndMove needs the destination after the move. It cannot change
  // meanwhile, as canClick is shut until then.
  indexKeeper =
      core::IndexOfHit(points, hit, [](const Points& point) { return point.pointObject; });
  if (indexKeeper >= 0) {
    if (const int path = rules.FreePath(activePointIndex, indexKeeper); path >= 0) MoveAlong(path);
    Log("Clicked point with index {}", indexKeeper);
  }
  if (resetButton && hit.GetNode() == resetButton) ResetPuzzle();
}

// A colour beyond the triangle's last counts all the same, with nothing to show.
void PzVisitOnceTriangleColor::MoveAlong(int path) {
  objectMoving.InvokeEvents();
  canClick = false;
  FadeFromCurrent(DrawnPath(paths[path]), true);
  for (const TriangleRules::Step& step : rules.Take(path)) {
    const Ref<Node>& colours = triangles[step.triangle].triangleObject;
    if (colours && step.layer < colours->ChildCount())
      FadeFromCurrent(colours->Child(step.layer), true);
  }
  // After Take, so that the records show the path as taken and the new counters.
  ShowRules();
  drawing = true;
  MoveMarker(points[indexKeeper].pointObject->Position());
}

void PzVisitOnceTriangleColor::MoveMarker(Vec3 to) {
  BlockInputForMove();
  const Vec3 start = moveObject->Position();
  // Only x and y change: a marker at z -1 sent to a point at (3, 2, 5) ends at (3, 2, -1) and
  // keeps its depth.
  MovePiece(moveObject, WithZ(Vec2(to), start.z), objectMoveDuration,
            core::Straight(moveObject, start));
}

void PzVisitOnceTriangleColor::EndMove() {
  // A reset's move has drawing false, and its active point is set by StartAtStartPoint instead.
  if (drawing) activePointIndex = indexKeeper;
  canClick = true;
}

void PzVisitOnceTriangleColor::WinCheck() {
  // The flag is used up here, so each drawn move is checked once and a reset's move not at all.
  if (!std::exchange(drawing, false) || !rules.IsSolved()) return;
  canClick = false;
  Win(&completed);
}

void PzVisitOnceTriangleColor::ResetPuzzle() {
  restart.InvokeEvents();
  for (const Ref<Node>& path : paths) FadeFromCurrent(DrawnPath(path), false);
  for (const Triangles& triangle : triangles) {
    if (!triangle.triangleObject) continue;
    for (const Ref<Node>& colour : triangle.triangleObject->Children())
      FadeFromCurrent(colour, false);
  }
  // Compared without z, as the marker keeps its own depth. When it already stands at the start
  // there is no move, and canClick must stay open because no EndMove would open it again.
  if (moveObject && startPoint &&
      Distance(Vec2(moveObject->Position()), Vec2(startPoint->Position())) > 1e-3f) {
    canClick = false;
    drawing = false;
    MoveMarker(startPoint->Position());
  }
  // The rules start afresh at once, while the marker may still be on its way; input waits for its
  // arrival.
  StartAtStartPoint();
}

}  // namespace game::kit
