// The turning box beyond its solution.
#include "game/puzzles/drag/box_rotation.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::BoxFaces;

// Faces count from 0, a left turn adds one and a right turn takes one away. On three faces, left
// from 2 comes to 0, with 2 on its left and 1 on its right. On four faces, right from 0 comes to
// 3.
TEST(BoxFacesTest, TurningEitherWayWrapsAroundTheFaces) {
  const BoxFaces three{3};
  const BoxFaces::InView view = three.Around(three.TurnLeft(2));
  EXPECT_EQ(view.front, 0);
  EXPECT_EQ(view.left, 2);
  EXPECT_EQ(view.right, 1);
  EXPECT_EQ(BoxFaces{4}.TurnRight(0), 3);
}

class BoxRotationTest : public BenchTest {};

// The star belongs to Face3, but Face1 is in front when it is dropped, so it returns to its place
// in the tray. One turn to the right then brings Face4 forward, with Face3 on its left and Face1
// on its right.
TEST_F(BoxRotationTest, AnEmblemForAFaceThatIsNotInFrontSpringsBackToTheTray) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("box_rotation"));
  WALK(R"(drag Tray/star to Box/DropSpot in 0.4
          until free
          expect field BoxRotation/Tray/star Node.position [0, -0.75, 0]
          expect not active Box/Face3/Front/Filled
          tap Box/RightArrow
          until free
          expect active Box/Face4/Front
          expect active Box/Face3/Left
          expect active Box/Face1/Right
          expect not active Box/Face1/Front)");
}

// The release comes while the puzzle is off, so putting the emblem back cannot depend on it.
TEST_F(BoxRotationTest, AnEmblemHeldWhenThePuzzleIsSwitchedOffIsBackInTheTray) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("box_rotation"));
  WALK(R"(press Tray/sun
          move Box/LeftArrow in 0.3)");
  // Switched off with the finger still down, so that no release reaches it.
  WALK(R"(call BoxRotation SetActive false
          release
          call BoxRotation SetActive true)");
  // Position and isHolding are checked before any new touch. The second drag then proves that the
  // emblem can still be picked up and fills its face as usual.
  WALK(R"(expect field BoxRotation/Tray/sun Node.position [0, 0.75, 0]
          expect field BoxRotation PzBoxRotation.isHolding false
          expect not active Box/Face1/Front/Filled
          drag Tray/sun to Box/DropSpot in 0.4
          until free
          expect active Box/Face1/Front/Filled)");
}

}  // namespace
}  // namespace tests
