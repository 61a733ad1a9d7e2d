#include "game/level_puzzles/world_t/line_maze_rules.h"

#include <bit>
#include <cstdint>

namespace game::world_t {
namespace {

int KeyOfFloat(float value) { return value == 0 ? 0 : std::bit_cast<std::int32_t>(value); }

}  // namespace

Edge::Edge(int from, int to, Vec3 sum) : from(from), to(to), sum(sum), id(KeyOf(sum)) {}

int Edge::KeyOf(Vec3 point) {
  const auto y = static_cast<std::uint32_t>(KeyOfFloat(point.y));
  return KeyOfFloat(point.x) ^ static_cast<std::int32_t>(y << 2) ^ (KeyOfFloat(point.z) >> 2);
}

LineMazeRules::LineMazeRules(List<Vec3> studs) : studs(std::move(studs)) { Wipe(); }

bool LineMazeRules::Near(int one, int other) const {
  return other != one && engine::Distance(studs[one], studs[other]) <= kReach;
}

bool LineMazeRules::Ink(int from, int to) { return open.Remove(Line(from, to)); }

bool LineMazeRules::CanGoOn(int from) const {
  for (int other = 0; other < studs.Count(); ++other) {
    if (Near(from, other) && IsOpen(from, other)) return true;
  }
  return false;
}

// Every pair near enough, once, however many there are: a line left out of the list could be
// travelled but never inked, and the board would be won with it bare.
void LineMazeRules::Wipe() {
  open.clear();
  for (int one = 0; one < studs.Count(); ++one) {
    for (int other = 0; other < studs.Count(); ++other) {
      if (Near(one, other) && !IsOpen(one, other)) open.Add(Line(one, other));
    }
  }
}

}  // namespace game::world_t
