#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/path/triangle_rules.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A marker walked from point to point of a mesh along paths that may each be taken once; every
// triangle on a taken path's border takes on one more colour, and the puzzle is solved when each
// has exactly as many as it asks for. A button starts again.
class PzVisitOnceTriangleColor : public KitPuzzle {
 public:
  struct NeighbourPoint {
    static void Describe(Type<NeighbourPoint>& type);
    Ref<Node> neighbourPointObject;
    Ref<Node> neighbourPointPath;  // its first child is the drawn path
    bool pathTaken = false;
  };
  struct Points {
    static void Describe(Type<Points>& type);
    Ref<Node> pointObject;
    List<NeighbourPoint> neightbourPoints;
  };
  struct Triangles {
    static void Describe(Type<Triangles>& type);
    Ref<Node> triangleObject;  // its children are the colours, in order
    List<Ref<Node>> edgePaths;
    int colorCounter = 0;
    int activeEdgesAmountWin = 0;
  };

  PzVisitOnceTriangleColor() { canPlay = false; }
  static void Describe(Type<PzVisitOnceTriangleColor>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override;
  void WinCheck() override;

  void BuildRules();
  void ShowRules();
  void StartAtStartPoint();
  void MoveAlong(int path);
  void MoveMarker(Vec3 to);
  void ResetPuzzle();

  List<Points> points;
  List<Triangles> triangles;
  Ref<Node> startPoint;
  Ref<Node> resetButton;
  Ref<Node> moveObject;
  int activePointIndex = 0;
  float objectMoveDuration = 0.3f;
  bool canClick = true;
  PzEventSystem restart, completed, objectMoving;
  int indexKeeper = -1;

  TriangleRules rules;
  List<Ref<Node>> paths;  // the path of each of the rules' paths
  bool drawing = false;   // the marker is on its way along a path, not back to the start
};

}  // namespace game::kit
