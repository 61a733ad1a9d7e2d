/*
 * Checks when painted points count as a tracing of a figure. Points outside the rectangle are
 * dropped, the rest are simplified to a line, and that line's difference from the figure is held
 * against a threshold. The cases build strokes with the helpers and change one thing at a time:
 * offset, length, rectangle or threshold.
 */
#include "game/level_puzzles/world_s/drawing_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using engine::List;
using engine::Vec3;
using game::world_s::SketchRules;

// A straight figure ten units long, and a rectangle that takes in a unit about it.
SketchRules Sheet() {
  // A parallel stroke d units off measures 10 * d * d, so 15 admits an offset of 1 and refuses
  // 1.3.
  return {.figure = {{0, 0, 0}, {10, 0, 0}}, .range = {{-1, 11}, {-2, 2}}, .threshold = 15};
}

// Points a unit apart from `from` to `to`, as a stroke leaves them.
List<Vec3> Stroke(Vec3 from, Vec3 to) {
  List<Vec3> points;
  // The length is cut to whole steps and then divides, so the ends must lie at least a unit apart.
  // Ten units give eleven points, both ends included.
  const int steps = static_cast<int>(engine::Distance(from, to));
  for (int step = 0; step <= steps; ++step) {
    points.Add(engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  return points;
}

List<Vec3> Joined(List<Vec3> first, const List<Vec3>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(SketchRulesTest, TheFigureTracedInTheRectangleMatchesAndNothingShortOfItDoes) {
  const SketchRules sheet = Sheet();
  EXPECT_EQ(sheet.CheckLine(Stroke({0, 0, 0}, {10, 0, 0})).Count(), 2) << "simplified to its ends";
  EXPECT_TRUE(sheet.IsSolved(Stroke({0, 0, 0}, {10, 0, 0})));
  EXPECT_TRUE(sheet.IsSolved(Stroke({0, 1, 0}, {10, 1, 0}))) << "a unit beside it measures 10";
  EXPECT_TRUE(
      sheet.IsSolved(Joined(Stroke({0, 0, 0}, {10, 0, 0}), Stroke({2, 1.8f, 0}, {8, -1.8f, 0}))))
      << "with a scribble across it";
  const struct {
    List<Vec3> painted;
    const char* why;
  } nearMisses[] = {
      {Stroke({0, 0, 0}, {5, 0, 0}), "half the figure"},
      {Stroke({0, 1.3f, 0}, {10, 1.3f, 0}), "1.3 beside it measures 16.9"},
      {{{5, 0, 0}}, "a single point, no segment"},
      {{}, "nothing painted"},
  };
  for (const auto& [painted, why] : nearMisses) EXPECT_FALSE(sheet.IsSolved(painted)) << why;
}

TEST(SketchRulesTest, OnlyPointsInsideTheRectangleCountAndAMeasureOnTheThresholdMatches) {
  SketchRules narrow = Sheet();
  narrow.range = {{-1, 5}, {-2, 2}};
  EXPECT_FALSE(narrow.IsSolved(Stroke({0, 0, 0}, {10, 0, 0}))) << "the half beyond x = 5 is lost";
  narrow.range = {{-1, 11}};
  EXPECT_FALSE(narrow.IsSolved(Stroke({0, 0, 0}, {10, 0, 0}))) << "no rectangle, nothing counts";

  SketchRules sheet = Sheet();
  const List<Vec3> beside = Stroke({0, 1.3f, 0}, {10, 1.3f, 0});
  // Taking the threshold from the stroke's own measure makes the two exactly equal, which a typed
  // 16.9 might not, so this fails if the comparison becomes strict.
  sheet.threshold = *sheet.Difference(sheet.CheckLine(beside));
  EXPECT_TRUE(sheet.IsSolved(beside));
}

}  // namespace
}  // namespace tests
