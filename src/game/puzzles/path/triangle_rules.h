#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// A mesh of points joined by paths, each of which may be taken once, and triangles that gain a
// colour step for every mention of a taken path on their border. Solved when every triangle has
// exactly the steps that it needs: one more is as wrong as one fewer.
struct TriangleRules {
  // A path leaving a point, towards another point.
  struct Way {
    int point = -1;
    int path = -1;
  };
  struct Triangle {
    List<int> edges;  // paths, and a path twice if it counts twice
    int counter = 0;
    int needed = 0;
  };
  // The colour step that a triangle gains, which is its `layer`th.
  struct Step {
    int triangle = 0;
    int layer = 0;
  };

  // The first free path from one point to the other, or -1.
  int FreePath(int from, int to) const;
  // Takes the path from both ends and gives the steps, triangle by triangle.
  List<Step> Take(int path);
  // Every path free and every triangle without a step.
  void Reset();
  bool IsSolved() const;

  List<List<Way>> points;
  List<bool> taken;  // by path
  List<Triangle> triangles;
};

}  // namespace game::kit
