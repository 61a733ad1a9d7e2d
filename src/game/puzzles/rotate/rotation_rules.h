#pragma once

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace game::rules {

using engine::List;
using engine::Vec2;

// Whether `angle`, read back in [0, 360), lies within `tolerance` of `centre`, bounds included,
// across 0 too. The centre may be given as any angle: -90 is taken as 270.
bool WithinTolerance(float centre, float tolerance, float angle);

// Whether the shorter way from one angle to another, both in [0, 360), is clockwise (decreasing).
// Half a turn either way is not.
bool IsClockwiseMove(float from, float to);

// Each object stands within its tolerance of its own angle; one that wants all the same is right
// when every object stands within its tolerance of where it stands itself.
struct AngleGoal {
  float correctAngle = 0;
  float tolerance = 0;
  bool allSame = false;
};
bool AllAtGoals(const List<AngleGoal>& goals, const List<float>& angles);

// The turn of a circle that a finger drags from `press` to `now`: clockwise ones are Left.
enum class Turn { Left, Right };
Turn DragTurn(Vec2 press, Vec2 centre, Vec2 now);

// A secret order of turns, entered one at a time. A wrong turn empties the entry.
class TurnSequenceRules {
 public:
  enum class Outcome { Ignored, Going, Wrong, Complete };

  TurnSequenceRules() = default;
  explicit TurnSequenceRules(List<Turn> sequence) : sequence(std::move(sequence)) {}

  // Once the whole order is in, nothing more is entered.
  Outcome Enter(Turn turn);
  bool IsComplete() const { return complete; }
  int Entered() const { return entered.Count(); }

 private:
  List<Turn> sequence;
  List<Turn> entered;
  bool complete = false;
};

// Orientations to reach in stages, each a set of targets. An object meets a target when it
// stands less than the target's tolerance away from it, either way round.
class OrientationStagesRules {
 public:
  struct Target {
    float angle = 0;
    float tolerance = 0;
    int object = -1;  // the one object that must meet it, or -1 for any
  };

  OrientationStagesRules() = default;
  explicit OrientationStagesRules(List<List<Target>> stages) : stages(std::move(stages)) {}

  static bool Meets(float objectAngle, const Target& target);
  // Whether the targets of that stage are each met, by the angles of the objects.
  bool IsStageMet(int stage, const List<float>& angles) const;
  // Completes the current stage if its targets are met, and says whether it did. At most one
  // stage completes at a check; none is current once the last has.
  bool Check(const List<float>& angles);
  // The index of the stage to complete next, or the number of stages when all are.
  int Current() const { return current; }
  bool IsSolved() const { return !stages.empty() && current >= stages.Count(); }

 private:
  List<List<Target>> stages;
  int current = 0;
};

// Symbols that lock once a merge finds them and their pieces at their whole-degree angles.
class LockRules {
 public:
  struct Reading {
    float symbolAngle = 0;
    float pieceAngle = 0;  // of its first piece
  };
  struct Goal {
    int symbolAngle = 0;
    int pieceAngle = 0;
  };

  LockRules() = default;
  explicit LockRules(List<Goal> goals)
      : goals(std::move(goals)), locked(this->goals.Count(), false) {}

  static bool IsRight(const Reading& reading, const Goal& goal);
  // Locks each unlocked symbol that is right, by its reading, and gives those.
  List<int> Merge(const List<Reading>& readings);
  bool IsLocked(int symbol) const { return locked[symbol]; }
  bool IsSolved() const { return !locked.empty() && !locked.Contains(false); }

 private:
  List<Goal> goals;
  List<bool> locked;
};

}  // namespace game::rules
