// The puzzles of the studio's rooms, where their boards' solutions do not show them.
#include "bench_test.h"
#include "game/level_puzzles/world_s/drawing.h"

namespace tests {
namespace {

using namespace game::world_s;
using Helper = Cell_S_DrawingHelper;

TEST(DrawingHelperTest, TheMeasureIsTenTimesTheSquaredDistanceFromAStraightFigure) {
  const List<Vec3> figure = {Vec3(0, 0, 0), Vec3(4, 0, 0)};
  struct Case {
    float offset;
    float measure;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 10}, Case{1.3f, 16.9f}}) {
    const List<Vec3> drawn = {Vec3(0, c.offset, 0), Vec3(4, c.offset, 0)};
    EXPECT_NEAR(Helper::DifferenceBetweenLines(drawn, figure), c.measure, 1e-3) << c.offset;
  }
  // Ink far from the figure costs nothing, so long as the figure is covered.
  const List<Vec3> scribbled = {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 3, 0), Vec3(0, 3, 0)};
  EXPECT_NEAR(Helper::DifferenceBetweenLines(scribbled, figure), 0, 1e-4);
}

TEST(DrawingHelperTest, TheWalkStepsFromEachSegmentsStartAndEndsOnItsEnd) {
  const List<Vec3> walked = Helper::WalkAlongLine({Vec3(0, 0, 0), Vec3(0.25f, 0, 0), Vec3(0.25f, 0.1f, 0)}, 0.1f);
  ASSERT_EQ(walked.Count(), 4);
  EXPECT_NEAR(walked[0].x, 0.1f, 1e-5);
  EXPECT_NEAR(walked[2].x, 0.25f, 1e-5);
  EXPECT_NEAR(walked[3].y, 0.1f, 1e-5);
  EXPECT_TRUE(Helper::WalkAlongLine({Vec3(1, 1, 0)}, 0.1f).empty());
}

TEST(DrawingHelperTest, APointIsProjectedOntoTheSegmentOrItsNearerEnd) {
  const Vec3 a(0, 0, 0), b(2, 0, 0);
  EXPECT_EQ(Helper::PointOnWhichSideOfLineSegment(a, b, Vec3(1, 0, 0)), 0);
  EXPECT_EQ(Helper::PointOnWhichSideOfLineSegment(a, b, Vec3(-1, 0, 0)), 1);
  EXPECT_EQ(Helper::PointOnWhichSideOfLineSegment(a, b, Vec3(3, 0, 0)), 2);
  EXPECT_NEAR(Helper::SqrDistanceToSegment(a, b, Vec3(1, 2, 0)), 4, 1e-5);
  EXPECT_NEAR(Helper::SqrDistanceToSegment(a, b, Vec3(-1, 1, 0)), 2, 1e-5);
  EXPECT_NEAR(Helper::SqrDistanceToSegment(a, b, Vec3(4, 0, 0)), 4, 1e-5);
  // A segment of no length is its point.
  EXPECT_NEAR(Helper::SqrDistanceToSegment(a, a, Vec3(0, 3, 0)), 9, 1e-5);
}

class SketchEaselTest : public BenchTest {
 protected:
  Ref<Cell_S_Drawing> Open() {
    OpenBoard("sketch_easel");
    return player.Require("SketchEasel")->Get<Cell_S_Drawing>();
  }
  // The whole figure, in one stroke a unit to the right of its marks.
  void Trace() {
    WALK(R"(press Mark0 + (1, 0)
            move Mark1 + (1, 0) in 0.3
            move Mark2 + (1, 0) in 0.3
            move Mark3 + (1, 0) in 0.3
            release)");
  }
};

TEST_F(SketchEaselTest, NothingPaintsOrCountsUntilTheBrushIsReady) {
  const Ref<Cell_S_Drawing> puzzle = Open();
  puzzle->started = false;
  Trace();
  EXPECT_TRUE(puzzle->linePoints.empty());
  EXPECT_FALSE(puzzle->finished);
  puzzle->CheckIfStarted();
  Trace();
  WALK("expect sound S1PaintBrush");
  EXPECT_TRUE(puzzle->finished);
}

TEST_F(SketchEaselTest, AStrokeStopsAtAClipAndInkOutsideTheSheetNeverCounts) {
  const Ref<Cell_S_Drawing> puzzle = Open();
  // Over the clip the stroke ends, and the way back over the figure paints nothing.
  WALK(R"(press Mark1 + (1, 0)
          move ClipRight + (1, 0) in 0.3
          move Mark2 + (1, 0) in 0.3
          move Mark3 + (1, 0) in 0.3
          release)");
  EXPECT_FALSE(puzzle->finished);
  const int painted = puzzle->linePoints.Count();
  EXPECT_GT(painted, 0);
  for (const Vec3 point : puzzle->linePoints) EXPECT_LT(point.y, 2.6f);
  // The figure traced again in full wins, whatever was painted before.
  Trace();
  EXPECT_TRUE(puzzle->finished);
}

TEST_F(SketchEaselTest, HalfTheFigureIsNoMatch) {
  const Ref<Cell_S_Drawing> puzzle = Open();
  WALK("press Mark0 + (1, 0) \n move Mark1 + (1, 0) in 0.3 \n move Mark2 + (1, 0) in 0.3 \n release");
  EXPECT_FALSE(puzzle->finished);
  EXPECT_GE(puzzle->lineToCheck->positions.Count(), 2);
}

}  // namespace
}  // namespace tests
