/*
 * Decides questions about angles and turns from plain values, without touching the scene. The free
 * functions keep nothing between calls, while the three rule classes remember progress: the turns
 * entered, the current stage, the symbols locked. That progress changes only through Enter, Check
 * and Merge.
 */
#include "game/puzzles/rotate/rotation_rules.h"

namespace game::rules {

// With centre 5 and tolerance 10 the range is -5 to 15, so lo falls below 0 and an angle passes
// from 355 up, or up to 15.
bool WithinTolerance(float centre, float tolerance, float angle) {
  const float c = engine::NormalizeAngle(centre);
  const float lo = c - tolerance, hi = c + tolerance;
  if (lo < 0) return angle >= 360 + lo || angle <= hi;
  if (hi > 360) return angle <= hi - 360 || angle >= lo;
  return lo <= angle && angle <= hi;
}

// From 10 to 350 it is 340 degrees increasing but 20 decreasing, so clockwise.
bool IsClockwiseMove(float a, float b) {
  const float increasing = a <= b ? b - a : 360 - a + b;
  const float decreasing = a <= b ? a + 360 - b : a - b;
  return increasing > decreasing;
}

// `angles` must hold an entry for each goal, since both are read by the same index.
bool AllAtGoals(const List<AngleGoal>& goals, const List<float>& angles) {
  for (int index = 0; index < goals.Count(); ++index) {
    const AngleGoal& goal = goals[index];
    const float own = angles[index];
    const bool right =
        goal.allSame
            ? angles.All([&](float other) { return WithinTolerance(own, goal.tolerance, other); })
            : WithinTolerance(goal.correctAngle, goal.tolerance, own);
    if (!right) return false;
  }
  return true;
}

// By the quadrant about the centre where the finger went down; a point on a line between two
// quadrants counts as below or left of it.
Turn DragTurn(Vec2 p, Vec2 c, Vec2 m) {
  const bool right = p.x > c.x, up = p.y > c.y;
  bool turnsRight = false;
  if (right && up) turnsRight = m.x <= p.x && m.y >= p.y;
  if (right && !up) turnsRight = m.x > p.x || m.y > p.y;
  if (!right && up) turnsRight = m.x <= p.x && m.y <= p.y;
  if (!right && !up) turnsRight = m.x >= p.x && m.y <= p.y;
  return turnsRight ? Turn::Right : Turn::Left;
}

TurnSequenceRules::Outcome TurnSequenceRules::Enter(Turn turn) {
  if (complete || sequence.empty()) return Outcome::Ignored;
  entered.Add(turn);
  // The turn that breaks the order is dropped with the rest; it does not count as the first of a
  // new entry.
  if (entered.back() != sequence[entered.Count() - 1]) {
    entered.clear();
    return Outcome::Wrong;
  }
  if (entered.Count() < sequence.Count()) return Outcome::Going;
  complete = true;
  return Outcome::Complete;
}

bool OrientationStagesRules::Meets(float objectAngle, const Target& target) {
  using engine::AngleBetween, engine::TurnZ;
  return AngleBetween(TurnZ(objectAngle), TurnZ(target.angle)) < target.tolerance;
}

// One object may meet several targets, as none is set aside once used. A stage without targets
// counts as met.
bool OrientationStagesRules::IsStageMet(int stage, const List<float>& angles) const {
  if (stage < 0 || stage >= stages.Count()) return false;
  for (const Target& target : stages[stage]) {
    bool met = false;
    for (int object = 0; object < angles.Count() && !met; ++object) {
      met = (target.object < 0 || target.object == object) && Meets(angles[object], target);
    }
    if (!met) return false;
  }
  return true;
}

bool OrientationStagesRules::Check(const List<float>& angles) {
  // Past the last stage IsStageMet gives false, so current stops at the number of stages.
  if (!IsStageMet(current, angles)) return false;
  ++current;
  return true;
}

bool LockRules::IsRight(const Reading& reading, const Goal& goal) {
  return engine::RoundAngle(reading.symbolAngle) == goal.symbolAngle &&
         engine::RoundAngle(reading.pieceAngle) == goal.pieceAngle;
}

List<int> LockRules::Merge(const List<Reading>& readings) {
  List<int> locking;
  for (int symbol = 0; symbol < goals.Count() && symbol < readings.Count(); ++symbol) {
    // Skipping locked symbols means that each is handed out at most once.
    if (locked[symbol] || !IsRight(readings[symbol], goals[symbol])) continue;
    locked[symbol] = true;
    locking.Add(symbol);
  }
  return locking;
}

}  // namespace game::rules
