/*
 * Lifts a marble and tries it on a full tube, its own and an empty one, following it by its parent
 * node.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class TubesTest : public BenchTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("tubes")); }

  // The last child is the uppermost marble; an empty tube gives null.
  Ref<Node> Top(const std::string& tube) {
    const Ref<Node> found = player.Require("Rack/" + tube);
    return found->ChildCount() ? found->Child(found->ChildCount() - 1) : nullptr;
  }
};

TEST_F(TubesTest, AFullTubeRefusesTheLiftedMarbleAndItsOwnTubeTakesItBack) {
  // Held by reference, as the marble leaves its tube's path once lifted.
  const Ref<Node> red = Top("Tube1");
  WALK("tap Rack/Tube1 \n until free");
  EXPECT_EQ(red->Parent()->name, "Rack");
  WALK("tap Rack/Tube2 \n until free");
  EXPECT_EQ(red->Parent()->name, "Rack");
  WALK("tap Rack/Tube1 \n until free");
  EXPECT_EQ(Top("Tube1"), red);
  // Into an empty tube, at the bottom: the tube's first child.
  WALK("tap Rack/Tube1 \n until free \n tap Rack/Tube5 \n until free");
  EXPECT_EQ(player.Require("Rack/Tube5")->Child(0), red);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
