#pragma once

#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/world_j/line_rules.h"

namespace game::world_j {

using namespace level_puzzles;

// A dot of the line board. Its first child is the mark that blinks when a try misses it.
class PuzzlePoints_J_1 : public Component {
 public:
  static void Describe(Type<PuzzlePoints_J_1>& type);

  void SetPointState(bool state) { onLine = state; }
  // Blinks the mark, unless a line passes by the dot.
  void PlayAnimIfNeeded();

  bool onLine = false;
};

// The dot board of the guest bedroom: straight lines drawn with the finger, a stage's number at a
// time, must between them pass by every dot. The first stage allows four lines, the second six; a
// try that misses a dot blinks the dots it missed and is wiped a second later.
class PuzzleMGController_J_1 : public LevelPuzzle {
 public:
  PuzzleMGController_J_1();
  static void Describe(Type<PuzzleMGController_J_1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void CheckForHolding() { activateHolding = true; }
  void EnableGame2();
  void ResetLines();
  void FadeOutLineRenderer();

  List<Ref<LineRenderer>> lineRenderesHolder;
  float ZPos = 0;
  List<Ref<Node>> points_mg_1, points_mg_2;
  int attemps_mg_1 = 4, attemps_mg_2 = 6;
  bool mg_1_active = false, mg_2_active = false;
  Ref<Node> mg_1_bckg, mg_2_bckg;
  float tolerance = 1;  // in the board's own units, whatever the close-up's size
  Ref<Node> attempsHolder;
  bool activateHolding = false;
  Ref<Collider> border;
  Color startColor, endColor;
  int lineCounter = 0;

 private:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

  // A point of the screen in the board's own space, at the depth of the lines.
  Vec3 BoardPoint(Vec3 screenPosition) const;
  bool InsideBorder(Vec3 screenPosition) const;
  void SetEnd(int index, Vec3 boardPoint);
  LineRules::Line EndsOf(const Ref<LineRenderer>& line) const;
  void ChechAndAddNewLine();
  void CheckGameFinished();
  void SetUpAttemps(int counter, int limit);
  int Limit() const;
  const List<Ref<Node>>& ActiveDots() const { return mg_1_active ? points_mg_1 : points_mg_2; }
  Routine ResetLineRenderer();
  Routine FadeLines(Color from, Color to, float seconds);

  Ref<LineRenderer> current_lineRenderer;
  Ref<level::ZoomZoneClickObject> zone;
};

}  // namespace game::world_j
