#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// The open tray: blue on top, red on the right, green below, gold on the left, the middle free.
class MarbleGroovesTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("marble_grooves");
  }
};

TEST_F(MarbleGroovesTest, AMarbleRollsAlongItsGrooveAndOnlyHollowsThatHoldOneTakeATap) {
  WALK(R"(tap SlotN
          until free
          expect field SlotN CircleCollider.enabled false
          expect field SlotC CircleCollider.enabled true
          expect field Paths/NC BezierCurveTransformAnimation.status "Stopped"
          tap SlotW)");
  // Round the ring's arc, well outside the straight line from the left hollow to the top one.
  float outmost = 0;
  player.WaitUntil([&] {
    const Vec3 at =
        player.Require("Gold")->Position() - player.Require("MarbleGrooves")->Position();
    outmost = std::max(outmost, at.y - (at.x + 3) * 2.3f / 3 + 0.1f);
    return bool(Walk("expect free"));
  });
  EXPECT_GT(outmost, 0.4f);
  EXPECT_EQ(player.Require("Gold")->Parent()->name, "SlotN");
  WALK("expect field SlotW CircleCollider.enabled false");
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
