#pragma once

#include <optional>

#include "engine/graphics/line_renderer.h"

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/world_s/drawing_rules.h"

namespace game::world_s {

using namespace level_puzzles;

// A sheet of paper that a brush paints on in freehand strokes. After every release the strokes
// inside the counting rectangle become one simplified line, which wins when it lies near every part
// of the figure to match. Strokes are never wiped.
class Cell_S_Drawing : public LevelPuzzle {
 public:
  Cell_S_Drawing();
  static void Describe(Type<Cell_S_Drawing>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  // Painting stays off until the room calls this.
  void CheckIfStarted() { started = true; }

  Ref<Node> paper;         // a stroke begins only with a press on it
  Ref<Node> brushPremold;  // a hidden LineRenderer, copied for every stroke and the check line
  Ref<LineRenderer> lineToMatchTo;  // the figure, in the puzzle's own space
  float drawingThreshold = 15;
  Ref<Node> inkedBrush;  // drawn where it paints while a stroke goes on, if there is one
  // (least x, greatest x) and (least y, greatest y) of the points that count, in the puzzle's own
  // space, all four taken in.
  List<Vec2> range;
  List<Vec3> linePoints;  // every painted point, in painting order
  Ref<LineRenderer> lineToCheck;
  List<Vec3> lineBuffer1;
  List<Vec3> lineBuffer2;
  Ref<LineRenderer> currentBrush;
  Vec2 lastMousePos{0, 0};
  bool finished = false;
  bool started = false;

 private:
  void AddPoint(Vec3 position, LineRenderer& line);
  void CheckMatch();
  void CheckIfFinished();
  SketchRules Rules() const;
  Ref<LineRenderer> CopyBrush(const Ref<Node>& parent) const;

  std::optional<Vec3> brushHome;  // where the inked brush rests, while a stroke carries it
};

}  // namespace game::world_s
