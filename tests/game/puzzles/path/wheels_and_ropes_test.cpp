// The belts that a finger draws over the grid of pulleys, as the scene shows them.
#include "game/puzzles/path/wheels_and_ropes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using game::kit::PzWheelsAndRopes;
using game::kit::PzWheelsAndRopesWheel;

class PulleysTest : public BenchTest {
 protected:
  void SetUp() override { OpenBoard("pulleys"); }
  Ref<PzWheelsAndRopes> Puzzle() { return player.Require("Pulleys")->Get<PzWheelsAndRopes>(); }
  float Angle(const std::string& cell) { return player.Require(cell)->LocalAngle(); }
  // The belts' lengths, in the order in which they were laid.
  List<float> Belts() {
    List<float> lengths;
    for (const Ref<Node>& belt : player.Require("Pulleys/Ropes")->Children()) {
      lengths.Add(belt->GetBelow<Sprite>()->Size().x);
    }
    return lengths;
  }
};

// A belt round one pulley is 1.3 long, and each step of 1.3 adds as much.
TEST_F(PulleysTest, EachStraightRunIsOneBeltThatLoopsRoundItsFirstAndLastPulley) {
  WALK(R"(press Cell00
          move Cell01 in 0.15
          move Cell02 in 0.15
          move Cell02 + (0, -3) in 0.15)");
  ASSERT_EQ(Belts().Count(), 2);
  EXPECT_NEAR(Belts()[0], 3.9f, 1e-3);
  EXPECT_NEAR(Belts()[1], 2.6f, 1e-3) << "the finger's belt reaches one pulley on at most";
  WALK(R"(release
          press Cell02
          move Cell03 in 0.15
          move Cell04 in 0.15
          move Cell05 in 0.15
          move Cell15 in 0.15
          wait 0.2)");
  ASSERT_EQ(Belts().Count(), 2) << "the run goes on, and turns once";
  EXPECT_NEAR(Belts()[0], 7.8f, 1e-3);
  EXPECT_NEAR(Belts()[1], 2.6f, 1e-3);
  EXPECT_EQ(Puzzle()->IsFinished(), false);
  WALK("expect active Lamps/Lamp_sun \n release");
}

// The finger stays down after the pair is reached, and moving on draws nothing more.
TEST_F(PulleysTest, ReachingThePairEndsTheDragAndTheNextPressDrawsAnother) {
  WALK(R"(press Cell12
          move Cell13 in 0.15
          move Cell14 in 0.15
          move Cell24 in 0.15
          move Cell25 in 0.15
          expect field Pulleys PzWheelsAndRopes.selectedSpecialWheel -1
          expect field Cell25 PzWheelsAndRopesWheel.markedID -1
          release
          press Cell21
          move Cell31 in 0.15
          release
          expect field Cell31 PzWheelsAndRopesWheel.markedID 2)");
}

TEST_F(PulleysTest, JoinedPulleysTurnUntilTheirPathIsCutAndFreedOnesTurnBack) {
  WALK(R"(press Cell12
          move Cell13 in 0.15
          move Cell14 in 0.15
          move Cell24 in 0.15
          release
          wait 0.5)");
  EXPECT_GT(Angle("Cell13"), 1);
  EXPECT_GT(Angle("Cell24"), 1);
  EXPECT_EQ(Angle("Cell03"), 0);
  WALK(R"(press Cell21
          move Cell22 in 0.15
          move Cell23 in 0.15
          move Cell13 in 0.15
          expect reaction Pulleys_cut
          expect not active Lamps/Lamp_moon)");
  const float stopped = Angle("Cell24");
  WALK("wait 0.3 \n release");
  EXPECT_EQ(Angle("Cell24"), stopped) << "its pair's piece stays, still";
  WALK(
      "expect field Cell14 PzWheelsAndRopesWheel.markedID 1 \n expect field Cell13 "
      "PzWheelsAndRopesWheel.markedID 2");
  WALK(R"(press Cell12
          move Cell02 in 0.15
          release
          expect field Cell13 PzWheelsAndRopesWheel.markedID 2)");
}

// Shut in the middle of a drag, it lets go; the next press starts a belt afresh.
TEST_F(PulleysTest, ADragCutShortByTheCloseUpEnds) {
  WALK(R"(press Cell00
          move Cell01 in 0.15)");
  ForceCloseUpShut();
  WALK("release");
  OpenCloseUp();
  EXPECT_EQ(Belts().Count(), 1) << "the finger's belt is gone";
  WALK(R"(press Cell12
          move Cell13 in 0.15
          release
          expect reaction Pulleys_grab times 2
          expect field Cell13 PzWheelsAndRopesWheel.markedID 1)");
}

TEST_F(PulleysTest, TheResetLetsEveryBeltGo) {
  WALK(R"(press Cell12
          move Cell13 in 0.15
          move Cell14 in 0.15
          move Cell24 in 0.15
          release
          press Cell00
          move Cell01 in 0.15
          release
          wait 0.3
          tap Reset
          expect reaction Pulleys_cut
          expect field Cell13 PzWheelsAndRopesWheel.markedID -1
          expect field Cell01 PzWheelsAndRopesWheel.markedID -1)");
  EXPECT_EQ(Belts().Count(), 0);
  EXPECT_EQ(Angle("Cell13"), 0);
}

// Its rows run down from the top left, one pulley and the padding apart, and are played at once.
TEST_F(PulleysTest, TheGridIsLaidAnewFromItsTemplates) {
  Puzzle()->GenerateGrid();
  WALK("frames 2");
  const List<Ref<Node>> laid = player.Require("Pulleys/Grid")->Children();
  ASSERT_EQ(laid.Count(), 24);
  EXPECT_NEAR(laid[1]->LocalPosition().x - laid[0]->LocalPosition().x, 1.3f, 1e-4);
  EXPECT_NEAR(laid[0]->LocalPosition().y - laid[6]->LocalPosition().y, 1.3f, 1e-4);
  const Ref<PzWheelsAndRopesWheel> leaf = laid[13]->Get<PzWheelsAndRopesWheel>();
  EXPECT_TRUE(leaf->isSpecial);
  EXPECT_EQ(leaf->specialID, 2);
  EXPECT_FALSE(laid[14]->Get<PzWheelsAndRopesWheel>()->isSpecial);
  player.Press(Camera::Main()->WorldToScreen(laid[13]->Position()));
  WALK("frames 2 \n expect field Pulleys PzWheelsAndRopes.selectedSpecialWheel 2");
}

}  // namespace
}  // namespace tests
