// The rings of tiles, the linked dials and the ring of letters, played on their boards.
#include "game/puzzles/bench_test.h"
#include "game/puzzles/rings/circle_tap_rotation.h"

namespace tests {
namespace {

class RingsTest : public BenchTest {
 protected:
  Vec3 At(const std::string& path) { return player.Require(path)->LocalPosition(); }
  float AngleOf(const std::string& path) { return player.Require(path)->LocalAngle(); }
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.001f; }

// The turn spins the tiles and the discs once and leaves them upright; only the switches move the
// copy, and a switch exchanges whichever tiles lie at its places after the turn.
TEST_F(RingsTest, ATurnSpinsTheTilesOnceAndASwitchThenExchangesThoseThatCameRound) {
  OpenBoard("tile_rings");
  const Vec3 leftTop = At("Tiles/L0"), leftRight = At("Tiles/L1"), rightTop = At("Tiles/R0");
  const Vec3 copyTop = At("Copy/L0"), copyLeft = At("Copy/L3"), copyRight = At("Copy/R3");
  WALK("tap Centre \n wait 0.3");
  EXPECT_GT(std::abs(AngleOf("Tiles/L0")), 1);
  EXPECT_EQ(AngleOf("Tiles/L0"), AngleOf("LeftDisc")) << "a disc turns as its tiles do";
  WALK("tap TopSwitch \n until free");  // while the rings turn
  EXPECT_THAT(At("Tiles/L0"), IsNear(leftRight));
  EXPECT_THAT(At("Tiles/L3"), IsNear(leftTop));
  EXPECT_EQ(AngleOf("Tiles/L0"), 0);
  EXPECT_EQ(AngleOf("LeftDisc"), 0);
  EXPECT_THAT(At("Copy/L0"), IsNear(copyTop)) << "a turn leaves the copy";
  WALK("expect reaction TileRings_left_right times 0 \n tap TopSwitch \n until free");
  EXPECT_THAT(At("Tiles/L3"), IsNear(rightTop));
  EXPECT_THAT(At("Copy/L3"), IsNear(copyRight));
  EXPECT_THAT(At("Copy/R3"), IsNear(copyLeft));
}

// The sun turns a quarter and the star with it a half, at one speed: the star ends later, and only
// then may the next tap turn anything. A call while they turn turns nothing.
TEST_F(RingsTest, TheTurnsOfOneTapEndApartAndTheNextWaitsForTheLast) {
  OpenBoard("linked_dials");
  WALK(R"(tap SunDial
          wait 0.2
          call LinkedDials PzCircleTapRotationWN.RotateCircle MoonDial
          wait 0.5)");
  EXPECT_NEAR(AngleOf("SunDial"), 270, 0.01);
  EXPECT_GT(AngleOf("StarDial"), 200);
  EXPECT_NEAR(AngleOf("MoonDial"), 0, 0.01);
  WALK(R"(expect not free
          expect reaction LinkedDials_right times 0
          until free
          expect reaction LinkedDials_right times 1
          expect reaction LinkedDials_tapped times 1)");
  EXPECT_NEAR(AngleOf("StarDial"), 0, 0.01);
  WALK("call LinkedDials PzCircleTapRotationWN.RotateCircle . \n tap MoonDial \n until free");
  EXPECT_NEAR(AngleOf("MoonDial"), 270, 0.01);
  EXPECT_NEAR(AngleOf("StarDial"), 90, 0.01);
}

// Without its own presses, only content's calls turn the dials.
TEST_F(RingsTest, DialsThatTakeNoPressesOfTheirOwnTurnOnlyWhenCalled) {
  OpenWith(R"({"use": "puzzles/linked_dials/board.json",
               "components": [{"type": "PzCircleTapRotationWN", "isUsingSelfController": false}]})");
  WALK("tap SunDial \n wait 1 \n until free");
  EXPECT_NEAR(AngleOf("SunDial"), 0, 0.01);
  WALK("call LinkedDials PzCircleTapRotationWN.RotateCircle SunDial \n wait 1.1 \n until free");
  EXPECT_NEAR(AngleOf("SunDial"), 270, 0.01);
  EXPECT_NEAR(AngleOf("StarDial"), 0, 0.01);
}

// A step of a whole turn is reduced to nothing: the tap turns no dial, and input stays free.
TEST_F(RingsTest, AWholeTurnIsNoTurnAndLeavesInputFree) {
  OpenWith(R"({"use": "puzzles/common/board.json",
               "with": {"name": "Dials", "image": "puzzles/linked_dials/frame.svg"},
               "components": [{"type": "PzCircleTapRotationWN", "isUsingSelfController": true,
                               "circle": [{"circle": "One", "tapRotation": -360, "currentAngle": 90},
                                          {"circle": "Two", "tapRotation": 90}]}],
               "children": [{"each": ["One", "Two"], "name": "$item", "position": [-2, 0, -0.1],
                             "step": [4, 0], "components": [
                  {"type": "Sprite", "image": "puzzles/linked_dials/dial_Sun.svg"},
                  {"type": "CircleCollider", "radius": 1.1}]}]})");
  WALK("tap One \n expect free \n tap Two \n until free");
  EXPECT_NEAR(AngleOf("One"), 90, 0.01);
  EXPECT_NEAR(AngleOf("Two"), 90, 0.01);
}

// Three quarters round is a quarter back, the shorter way, and the dial's angle is its new one only
// once it has come there.
TEST_F(RingsTest, ADialTurnsTheShorterWayAndTakesItsNewAngleWhenItArrives) {
  OpenWith(R"({"use": "puzzles/common/board.json",
               "with": {"name": "Dials", "image": "puzzles/linked_dials/frame.svg"},
               "components": [{"type": "PzCircleTapRotationWN", "isUsingSelfController": true,
                               "circle": [{"circle": "One", "tapRotation": 270, "degreePerSec": 270,
                                           "correctAngle": 90}]}],
               "children": [{"name": "One", "position": [0, 0, -0.1], "components": [
                  {"type": "Sprite", "image": "puzzles/linked_dials/dial_Sun.svg"},
                  {"type": "CircleCollider", "radius": 1.1}]}]})");
  const auto dials = player.Require("Dials")->Get<game::kit::PzCircleTapRotationWN>();
  const auto currentAngle = [&] {
    const Json circles = dials->GetType().FindField("circle")->Write(dials.Get());
    return circles.Items()[0].Find("currentAngle")->Number();
  };
  WALK("tap One \n wait 0.5");
  EXPECT_GT(AngleOf("One"), 275);
  EXPECT_LT(AngleOf("One"), 355);
  EXPECT_EQ(currentAngle(), 0);
  WALK("until free");
  EXPECT_NEAR(AngleOf("One"), 270, 0.01);
  EXPECT_EQ(currentAngle(), 270);
}

// Against the clock from the top is the last place; the first exchange puts the empty circle into
// the ring and takes that letter into the middle, which it then turns with.
TEST_F(RingsTest, TheFirstExchangeTakesTheLetterPointedAtIntoTheMiddle) {
  OpenBoard("letter_ring");
  const Ref<Node> empty = player.Require("Middle/Empty"), last = player.Require("Spoke5/Letter");
  const Vec3 lastAt = last->Position(), middleAt = empty->Position();
  WALK("tap TurnAnticlockwise \n until free");
  EXPECT_NEAR(AngleOf("Middle"), 60, 0.01);
  WALK("tap SwitchLetters \n until free");
  EXPECT_EQ(empty->Parent()->name, "Ring");
  EXPECT_EQ(last->Parent()->name, "Middle");
  EXPECT_THAT(empty->Position(), IsNear(lastAt));
  EXPECT_THAT(last->Position(), IsNear(middleAt));
  WALK("tap TurnClockwise \n until free");
  EXPECT_NEAR(last->Angle(), 0, 0.01) << "it turned as the middle did";
  EXPECT_NEAR(AngleOf("Middle"), 0, 0.01);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
