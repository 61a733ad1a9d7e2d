#pragma once

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace game::world_t {

using engine::List;
using engine::Vec3;

// Two studs of the maze, by their numbers, either way round. Two edges are the same when their ends
// add up to the same point, so an edge is its own reverse. The key is only a hash: different points
// may share it.
class Edge {
 public:
  Edge(int from, int to, Vec3 sum);

  bool operator==(const Edge& other) const { return id == other.id && sum == other.sum; }
  int Id() const { return id; }
  // The key of a point: the bit patterns of its coordinates, mixed, with both zeros alike.
  static int KeyOf(Vec3 point);

  int from, to;

 private:
  Vec3 sum;
  int id;
};

// The lines of the one-stroke maze: every two studs near enough make one, and each is inked the
// first time it is travelled. Plain places in the maze's own space, so that a drawing is judged
// without a scene.
class LineMazeRules {
 public:
  static constexpr float kReach = 2.0f;  // between two studs that make a line

  LineMazeRules() = default;
  explicit LineMazeRules(List<Vec3> studs);

  bool IsOpen(int from, int to) const { return open.Contains(Line(from, to)); }
  // Inks the line if it is open, and says whether it was.
  bool Ink(int from, int to);
  // Whether a line not yet inked leaves the stud.
  bool CanGoOn(int from) const;
  // Every line open again.
  void Wipe();
  int OpenLines() const { return open.Count(); }
  bool IsSolved() const { return open.empty(); }

 private:
  Edge Line(int from, int to) const { return Edge(from, to, studs[from] + studs[to]); }
  bool Near(int one, int other) const;

  List<Vec3> studs;
  List<Edge> open;  // those not yet inked
};

}  // namespace game::world_t
