#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::shell {
class BezierCurveTransformAnimation;
class BezierCurveTransformPathPoint;
}  // namespace game::shell

namespace game::kit {

using PathPoint = shell::BezierCurveTransformPathPoint;

// What stands in one slot of the ring: a token, or none.
class PzTokenOrder {
 public:
  static void Describe(Type<PzTokenOrder>& type);

  Ref<Node> token;
  Ref<Node> slot;
};

// The point of the ring that a slot stands on.
class PzSlotsOrder {
 public:
  static void Describe(Type<PzSlotsOrder>& type);

  Ref<Node> slot;
  Ref<PathPoint> BezierPathPoint;
};

// The stretch of the ring from one slot's point to another's.
class PzBezierSegment {
 public:
  PzBezierSegment(Ref<PathPoint> start, Ref<PathPoint> end)
      : start(std::move(start)), end(std::move(end)) {}
  std::string ToString() const { return start && end ? "Segment" : "null"; }

  Ref<PathPoint> start, end;
};

// Slots along a closed path, some holding tokens. A tap on any token lets every token move, in
// turn, into an empty slot beside it on the ring; it is solved when the tokens stand as the final
// arrangement has them. Its own events must report the end to the level.
class PzTokensOrderMinigame : public KitPuzzle {
 public:
  struct Tokens {
    static void Describe(Type<Tokens>& type);

    Ref<Node> token;
    List<PzEventSystem> onPathStart, onPathFinish;
  };

  static void Describe(Type<PzTokensOrderMinigame>& type);

  std::optional<PzBezierSegment> GetSegment(const Ref<Node>& from, const Ref<Node>& to) const;
  void FinishedGame();
  const Tokens* EntryOf(const Node& token) const;
  const List<PzTokenOrder>& Final() const { return final; }

 private:
  void OnStart() override;
  void FinishWithEvents() override { FinishedGame(); }

  List<PzTokenOrder> start, final;
  List<Tokens> tokes;
  List<PzSlotsOrder> slots;
  List<PzEventSystem> onFinish;
};

// A token of the ring, which moves itself when any token is tapped.
class PzTokenBehaviour : public KitPuzzle {
 public:
  static void Describe(Type<PzTokenBehaviour>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  // One ring puzzle is in play at a time.
  static inline PerWorld<Ref<PzTokensOrderMinigame>> game;
  static inline PerWorld<Ref<shell::BezierCurveTransformAnimation>> curve;
  static inline PerWorld<List<PzTokenOrder>> current;

 private:
  // The points of one travel, and the tap that sent it.
  struct Travel {
    List<Ref<PathPoint>> stops;
    std::int64_t tap = 0;
  };

  void FinishWithEvents() override;
  void WinCheck() override;
  void Move();
  List<Ref<PathPoint>> StopsBetween(int b, int a) const;
  void StartNext();
  void Arrive(std::int64_t tap);
  static bool MatchesFinal();

  List<Travel> travels;  // waiting, after the one under way
  bool travelling = false;
  bool finishDue = false;
};

}  // namespace game::kit
