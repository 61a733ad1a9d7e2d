#pragma once

#include <functional>
#include <optional>

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_e {

using namespace level_puzzles;

// The lamp that a hexagon of `lamps` lights after one more tap than `lit`.
int NextLamp(int lit, int lamps);
// The taps that take a hexagon's light from `lit` to `goal`.
int TapsToLamp(int lit, int goal, int lamps);
// Distinct lamps below the number of hexagons, one for each, drawn at random without putting back;
// `below(n)` gives a number from 0 to n - 1.
List<int> DealLamps(int hexagons, const std::function<int(int)>& below);
// The most taps that any deal can need, for hexagons with these goals and lamp counts.
int WorstDealTaps(const List<int>& goals, const List<int>& lamps);

// A hexagon that lights one of the lamps of its rim, each lamp a child.
class HexagonPart_2_5 : public Component {
 public:
  static void Describe(Type<HexagonPart_2_5>& type);

  void SetUpCurrentPosition(int index);
  void SetUpActiveLamp();
  void ClickedOnField();
  int Lamps() const { return node->ChildCount(); }

  int currentPosition = 0;  // the lit lamp
  int flagID = 0;           // the lamp that must be lit
};

// Hexagons whose lights start on lamps dealt at random; a tap on one moves its light on a lamp, and
// the puzzle is won when every hexagon lights the lamp it wants.
class HexagonPuzzleController_2_5 : public LevelPuzzle {
 public:
  HexagonPuzzleController_2_5();
  static void Describe(Type<HexagonPuzzleController_2_5>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckGameFinished();
  void SolvePuzzle() {}
  // Puts the marker on the next hexagon to tap, or back where it rests while there are more calls
  // to come than taps to make, so that a script of as many calls as the worst deal needs solves
  // any deal with its last tap.
  void MarkNextTap(Ref<Node> marker);

  List<Ref<HexagonPart_2_5>> allBlocks;

  static inline PerWorld<Ref<HexagonPuzzleController_2_5>> instance;

 private:
  void OnCreate() override { instance = this; }
  void SetUp() override;
  void OnSkipped() override { gameFinished = true; }

  bool gameFinished = false;
  int marks = 0;
  std::optional<Vec3> markerRest;
};

}  // namespace game::world_e
