// The puzzles of the studio's rooms, where their boards' solutions do not show them.
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "game/level_puzzles/world_s/circuit.h"
#include "game/level_puzzles/world_s/drawing.h"
#include "game/level_puzzles/world_s/drums.h"
#include "game/level_puzzles/world_s/marbles.h"
#include "game/level_puzzles/world_s/mixing.h"
#include "game/puzzles/bench_test.h"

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
  const List<Vec3> walked =
      Helper::WalkAlongLine({Vec3(0, 0, 0), Vec3(0.25f, 0, 0), Vec3(0.25f, 0.1f, 0)}, 0.1f);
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

TEST_F(SketchEaselTest, TheBrushIsDrawnWithItsTipOnTheInkAndGoesBackToTheLedgeAfterwards) {
  Open();
  const Ref<Node> brush = player.Require("InkBrush");
  const Vec3 rest = brush->Position();
  // The finger a unit to the right of the mark inks the mark itself.
  WALK("press Mark0 + (1, 0) \n move Mark1 + (1, 0) in 0.3");
  const Vec3 tip = player.Require("InkBrush/Tip")->Position();
  const Vec3 mark = player.Require("Mark1")->Position();
  EXPECT_NEAR(tip.x, mark.x, 0.05f);
  EXPECT_NEAR(tip.y, mark.y, 0.05f);
  WALK("release");
  EXPECT_NEAR(Distance(brush->Position(), rest), 0, 1e-4f);
}

TEST_F(SketchEaselTest, HalfTheFigureIsNoMatch) {
  const Ref<Cell_S_Drawing> puzzle = Open();
  WALK(
      "press Mark0 + (1, 0) \n move Mark1 + (1, 0) in 0.3 \n move Mark2 + (1, 0) in 0.3 \n "
      "release");
  EXPECT_FALSE(puzzle->finished);
  EXPECT_GE(puzzle->lineToCheck->positions.Count(), 2);
  WALK("expect log \"Pokusaj ponovo... : \" \n expect not log \"Poklapa se!\"");
  Trace();
  WALK("expect log \"Poklapa se!\"");
}

TEST(DrumNumberTest, TheNumberFollowsTheFirstM) {
  EXPECT_EQ(Cell_S_Drums::DrumNumber("Drum3"), 3);
  EXPECT_EQ(Cell_S_Drums::DrumNumber("Drum12mSnare"), 12);
  EXPECT_EQ(Cell_S_Drums::DrumNumber("Snare"), std::nullopt);
  EXPECT_EQ(Cell_S_Drums::DrumNumber("Drum"), std::nullopt);
  EXPECT_EQ(Cell_S_Drums::DrumNumber("Drum3b"), std::nullopt);
}

class DrumSetTest : public BenchTest {
 protected:
  Ref<Cell_S_Drums> Open() {
    OpenBoard("drum_set");
    return player.Require("DrumSet")->Get<Cell_S_Drums>();
  }
};

TEST_F(DrumSetTest, AWrongOrExtraHitWinsNothingUntilAPauseAndACleanPattern) {
  const Ref<Cell_S_Drums> puzzle = Open();
  // One wrong hit in the middle.
  WALK("tap Drum1 \n tap Drum3 \n tap Drum4 \n tap Drum2 \n tap Drum2 \n tap Drum4");
  EXPECT_FALSE(puzzle->finished);
  // Played at once again, the pattern follows the earlier hits and is no match.
  WALK("tap Drum1 \n tap Drum3 \n tap Drum2 \n tap Drum2 \n tap Drum4");
  EXPECT_FALSE(puzzle->finished);
  WALK("wait 4.2");
  EXPECT_TRUE(puzzle->playerPattern.empty());
  WALK("tap Drum1 \n tap Drum3 \n tap Drum2 \n tap Drum2 \n tap Drum4 \n expect sound S2_Drum4");
  EXPECT_TRUE(puzzle->finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(DrumSetTest, APauseInTheMiddleForgetsTheStartAndShortGapsDoNot) {
  const Ref<Cell_S_Drums> puzzle = Open();
  WALK("tap Drum1 \n tap Drum3 \n wait 4.2 \n tap Drum2 \n tap Drum2 \n tap Drum4");
  EXPECT_FALSE(puzzle->finished);
  WALK(
      "wait 4.2 \n tap Drum1 \n wait 3 \n tap Drum3 \n wait 3 \n tap Drum2 \n tap Drum2 \n wait "
      "3.5 \n tap Drum4");
  EXPECT_TRUE(puzzle->finished);
}

TEST_F(DrumSetTest, EachHitFlashesForItsOwnMomentAndTheRhythmEndsWithTheCloseUp) {
  const Ref<Cell_S_Drums> puzzle = Open();
  const auto flashes = [&] {
    int count = 0;
    for (const Ref<Node>& child : player.Require("DrumSet")->Children()) {
      count += child->name == "Flash" && child->IsActive();
    }
    return count;
  };
  WALK("tap Drum1 \n tap Drum2");
  EXPECT_EQ(flashes(), 2);
  WALK("wait 0.5");
  EXPECT_EQ(flashes(), 0);
  WALK("tap Drum1 \n tap Drum3 \n back \n until zone default");
  EXPECT_TRUE(puzzle->playerPattern.empty());
}

TEST_F(DrumSetTest, AFlashStandsWhereItIsDrawnOnItsDrumOnANarrowerScreenToo) {
  WALK("size 960x720");
  const Ref<Cell_S_Drums> puzzle = Open();
  const Ref<Node> set = player.Require("DrumSet");
  ASSERT_LT(set->LossyScale().x, 0.9f);
  WALK("tap Drum3");
  Ref<Node> flash;
  for (const Ref<Node>& child : set->Children()) {
    if (child->name == "Flash" && child->IsActive()) flash = child;
  }
  ASSERT_TRUE(flash);
  // In the set's own units, the flash stands off the drum's middle by the offset it is drawn with.
  const Vec3 scale = set->LossyScale();
  const Vec3 from = flash->Position() - player.Require("Drum3")->Position();
  EXPECT_NEAR(from.x / scale.x, puzzle->drumAnimOffest.x, 0.01f);
  EXPECT_NEAR(from.y / scale.y, puzzle->drumAnimOffest.y, 0.01f);
}

class MarbleTrayTest : public BenchTest {
 protected:
  // Opened, and its marbles let go.
  Ref<Cell_S_Marbles> Open(
      const std::string& board = R"({"use": "puzzles/marble_tray/board.json"})") {
    OpenWith(board);
    EXPECT_TRUE(Walk("wait 0.3"));
    return player.Require("MarbleTray")->Get<Cell_S_Marbles>();
  }
  // A point of the board, in the world: the close-up may have shrunk it.
  Vec2 At(Vec2 onBoard) {
    const Ref<Node> tray = player.Require("MarbleTray");
    const Vec3 at = tray->Position();
    return Vec2(at.x, at.y) + onBoard * tray->LossyScale().x;
  }
  void Place(const std::string& marble, Vec2 onBoard) {
    const Ref<Node> node = player.Require(marble);
    node->SetPositionXY(At(onBoard));
    node->Get<Body>()->velocity = Vec2(0, 0);
  }
  // Every green marble in the pen, three by four.
  void FillThePen() {
    for (int index = 0; index < 12; ++index) {
      Place(fmt::format("BallGreen{}", index + 1),
            Vec2(3.3f + 0.9f * static_cast<float>(index % 3 - 1),
                 -2.1f + 1.4f * static_cast<float>(index / 3)));
    }
    WALK("frames 2");
  }
};

TEST_F(MarbleTrayTest, TwelveGreensInThePenWinAtTheFirstCheckAndABeigeOneSpoilsThem) {
  const Ref<Cell_S_Marbles> puzzle = Open();
  EXPECT_EQ(puzzle->CheckMarbles(), 0);
  FillThePen();
  EXPECT_EQ(puzzle->CheckMarbles(), 12);
  Place("BallBeige1", {3.3f, 0});
  WALK("frames 2");
  EXPECT_EQ(puzzle->CheckMarbles(), 0);
  Place("BallBeige1", {-4.3f, 2.2f});
  Place("BallGreen12", {-0.7f, 0});
  WALK("frames 2");
  EXPECT_EQ(puzzle->CheckMarbles(), 11);
  Place("BallGreen12", {4.2f, 2.1f});
  // Found by the first look, five seconds after the board was shown.
  EXPECT_FALSE(puzzle->finished);
  WALK("wait 5");
  EXPECT_TRUE(puzzle->finished);
  WALK("wait 4.5");
  EXPECT_EQ(finishes, 1);
}

TEST_F(MarbleTrayTest, ShuttingTheCloseUpPutsTheFirstLookFiveSecondsAfterItOpensAgain) {
  const Ref<Cell_S_Marbles> puzzle = Open();
  FillThePen();
  // Shut before the first look; had the looks gone on, the next would come within two seconds.
  WALK("wait 2.5 \n back \n until zone default");
  OpenCloseUp();
  WALK("wait 3.5");
  EXPECT_FALSE(puzzle->finished);
  WALK("wait 2");
  EXPECT_TRUE(puzzle->finished);
}

TEST_F(MarbleTrayTest, MarblesShutInBeforeTheyAreLetGoAreThereWhenTheTrayOpensAgain) {
  OpenWith(R"({"use": "puzzles/marble_tray/board.json"})");
  // Afresh, and its board switched off as a shutting close-up does, before the marbles are out.
  WALK("level Bench \n tap Bench \n frames 2");
  const Ref<Node> content = player.Require("BenchZone/Content");
  ASSERT_TRUE(content->IsActiveInHierarchy());
  ASSERT_FALSE(player.Require("BallGreen1")->IsActive());
  content->SetActive(false);
  WALK("wait 1");
  content->SetActive(true);
  WALK("frames 2");
  EXPECT_TRUE(player.Require("BallGreen1")->IsActiveInHierarchy());
}

TEST_F(MarbleTrayTest, AHeldMarbleRollsTheWayTheFingerMovedAndRollsOnWhenLetGo) {
  Open();
  const Ref<Body> marble = player.Require("BallGreen8")->Get<Body>();
  // Before the finger moves it points nowhere.
  WALK("press BallGreen8 \n frames 3");
  EXPECT_NEAR(Length(marble->velocity), 0, 1e-4);
  WALK("move BallGreen8 + (0, 1) in 0.1 \n frames 2");
  EXPECT_NEAR(marble->velocity.y, 6 * player.Require("MarbleTray")->LossyScale().x, 0.3);
  EXPECT_NEAR(marble->velocity.x, 0, 0.3);
  WALK("release \n frames 2");
  EXPECT_GT(marble->velocity.y, 1);
}

TEST_F(MarbleTrayTest, TheGateStopsAMarbleAndAnyOtherBoxLetsItThroughAfterTheFirstTouch) {
  // A box across the way of the lowest green marble, which is sent down through it.
  Open(R"({"use": "puzzles/marble_tray/board.json",
           "children": [{ "name": "Bar", "layer": 12, "position": [-0.8, -1.9, -0.05],
                          "components": [{ "type": "BoxCollider", "size": [2, 0.2] }] }]})");
  const Ref<Node> marble = player.Require("BallGreen3");
  WALK("press BallGreen3 \n move BallGreen3 + (0, -1) in 0.1");
  float lowest = marble->Position().y;
  for (int frame = 0; frame < 20; ++frame) {
    WALK("frames 1");
    lowest = std::min(lowest, marble->Position().y);
  }
  WALK("release");
  EXPECT_LT(lowest, At({0, -2.3f}).y);
  // The shut gate sends the nearest one back.
  WALK("drag BallGreen1 to Gap in 0.5 \n wait 0.6");
  EXPECT_LT(player.Require("BallGreen1")->Position().x, At({1.3f, 0}).x);
  // Open, it lets it by.
  WALK("tap Mobile \n wait 0.5 \n drag BallGreen1 to Gap in 0.5 \n wait 0.8");
  EXPECT_GT(player.Require("BallGreen1")->Position().x, At({1.7f, 0}).x);
}

class CircuitLinesTest : public BenchTest {
 protected:
  Ref<Circuit_MG_Main> Open(const std::string& with = "") {
    OpenWith(with.empty() ? R"({"use": "puzzles/circuit_lines/board.json"})"
                          : R"({"use": "puzzles/circuit_lines/board.json", "with": )" + with + "}");
    return player.Require("CircuitLines")->Get<Circuit_MG_Main>();
  }
  // The colour round a wire, "BallCapacitorRed/Wire1".
  Color Outline(const std::string& wire) {
    const Ref<Sprite> line = player.Require(wire + "/Pivot/Line")->Get<Sprite>();
    return line->material ? line->material->outlineColor : Color::Clear();
  }
  float OutlineWidth(const std::string& wire) {
    const Ref<Sprite> line = player.Require(wire + "/Pivot/Line")->Get<Sprite>();
    return line->material ? line->material->outlineWidth : 0;
  }
};

TEST_F(CircuitLinesTest, DraggingOneTerminalRecoloursTheWiresOfAllAndAReleaseJudgesThem) {
  // Red lies along its posts, clear of everything.
  const Ref<Circuit_MG_Main> puzzle = Open(R"({ "balls": [
      { "n": "Red", "c": "red", "x": -4.6, "y": 0, "right": [] },
      { "n": "Blue", "c": "blue", "x": -3.0, "y": -0.3, "right": [] },
      { "n": "Yellow", "c": "yellow", "x": 4.6, "y": 0, "right": [] }] })");
  EXPECT_EQ(Outline("BallCapacitorRed/Wire1"), puzzle->OUTLINE_GOOD);
  const float goodWidth = OutlineWidth("BallCapacitorRed/Wire1");
  // Blue dragged across red's upper wire, and on past it. A bad wire is told by its width too.
  WALK("press BallCapacitorBlue \n move BallCapacitorRed + (0, 1.2) in 0.3");
  EXPECT_EQ(Outline("BallCapacitorRed/Wire1"), puzzle->OUTLINE_BAD);
  EXPECT_EQ(OutlineWidth("BallCapacitorRed/Wire1"), puzzle->badOutlineWidth);
  EXPECT_GT(puzzle->badOutlineWidth, goodWidth);
  WALK("move BallCapacitorRed + (2.4, 1.2) in 0.3");
  EXPECT_EQ(Outline("BallCapacitorRed/Wire1"), puzzle->OUTLINE_GOOD);
  EXPECT_EQ(OutlineWidth("BallCapacitorRed/Wire1"), goodWidth);
  // Every wire is good there, and the release wins.
  EXPECT_FALSE(puzzle->finished);
  WALK("release");
  EXPECT_TRUE(puzzle->finished);
}

TEST_F(CircuitLinesTest, ATerminalStaysWithinItsLimitsHoweverFarTheFingerGoes) {
  Open();
  const Ref<Node> ball = player.Require("BallCapacitorYellow");
  WALK("drag BallCapacitorYellow to (40, 30) in 0.4");
  EXPECT_NEAR(ball->LocalPosition().x, 4.8f, 1e-4);
  EXPECT_NEAR(ball->LocalPosition().y, 2.8f, 1e-4);
}

TEST_F(CircuitLinesTest, AGoodLayoutWinsAtTheFirstReleaseWhereverItIs) {
  const Ref<Circuit_MG_Main> puzzle = Open(R"({ "balls": [
      { "n": "Red", "c": "red", "x": -4.6, "y": 0, "right": [] },
      { "n": "Blue", "c": "blue", "x": 0, "y": 0, "right": ["Blue1", "Blue2"] },
      { "n": "Yellow", "c": "yellow", "x": 4.6, "y": 0, "right": [] }] })");
  // Even the release of the tap that opened the board, on nothing of it.
  WALK("tap CircuitLines + (-2.5, -2.7) \n expect sound S4_Correct");
  EXPECT_TRUE(puzzle->finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(CircuitLinesTest, OnlyTheFirstBadWireOfATerminalTurnsRedInATest) {
  // Red in the middle: each of its wires crosses a blue capacitor.
  const Ref<Circuit_MG_Main> puzzle = Open(R"({ "balls": [
      { "n": "Red", "c": "red", "x": 0, "y": 0, "right": [] },
      { "n": "Blue", "c": "blue", "x": -3, "y": 0, "right": [] },
      { "n": "Yellow", "c": "yellow", "x": 3, "y": 0, "right": [] }],
      "posts": [{ "n": "Red1", "c": "red", "x": 0, "y": 2.6 }, { "n": "Red2", "c": "red", "x": 0, "y": -2.6 },
                { "n": "Blue1", "c": "blue", "x": -3, "y": 2.6 }, { "n": "Blue2", "c": "blue", "x": -3, "y": -2.6 },
                { "n": "Yellow1", "c": "yellow", "x": 3, "y": 2.6 }, { "n": "Yellow2", "c": "yellow", "x": 3, "y": -2.6 }] })");
  EXPECT_EQ(Outline("BallCapacitorRed/Wire1"), puzzle->OUTLINE_BAD);
  EXPECT_EQ(Outline("BallCapacitorRed/Wire2"), puzzle->OUTLINE_GOOD);
  EXPECT_TRUE(player.Require("BallCapacitorRed")->Get<Circuit_MG_Ball>()->InvalidCollision());
}

TEST_F(CircuitLinesTest, AWrongCodeIsClearedWithASound) {
  const Ref<Circuit_MG_Main> puzzle = Open(R"({ "code": "42" })");
  puzzle->CURRENT_CODE = "17";
  WALK("call CircuitLines Circuit_MG_Main.Keypad_OK \n wait 0.3 \n expect sound S4_Incorrect");
  EXPECT_EQ(puzzle->CURRENT_CODE, "");
  EXPECT_FALSE(puzzle->finished);
}

class AcidMixingTest : public BenchTest {
 protected:
  Ref<Cell_S_MixingMG> Open() {
    OpenBoard("acid_mixing");
    return player.Require("Mixing")->Get<Cell_S_MixingMG>();
  }
  // Holds a bottle over the glass from the first moment.
  void Hold(const std::string& bottle) { WALK("press " + bottle + " \n move Pour in 0.02"); }
  // Pours whole steps of one bottle, then lets it go back to its place.
  void Pour(const std::string& bottle, int steps) {
    Hold(bottle);
    WALK(fmt::format("wait {} \n release \n wait 0.5", 0.65 * steps + 0.2));
  }
};

TEST_F(AcidMixingTest, ABottleOverTheGlassPoursFiftyEveryStepAfterAFirstPause) {
  const Ref<Cell_S_MixingMG> puzzle = Open();
  // Lifted a little by its rest, beside the glass and below its rim, it pours nothing and is
  // silent.
  WALK(
      "forget \n press HydrochloricAcid \n move HydrochloricAcid + (-0.4, 0.5) in 0.3 \n wait 1 "
      "\n expect not sound S5WaterInGlass \n release \n wait 0.5");
  EXPECT_EQ(puzzle->hydroCount, 0);
  Hold("HydrochloricAcid");
  WALK("wait 0.6");
  EXPECT_EQ(puzzle->hydroCount, 0);
  WALK("wait 0.1 \n expect sound S5WaterInGlass");
  EXPECT_EQ(puzzle->hydroCount, 50);
  WALK("wait 1.3");
  EXPECT_EQ(puzzle->hydroCount, 150);
  // Let go and brought back, it waits the whole pause again.
  WALK("release \n wait 0.5");
  Hold("HydrochloricAcid");
  WALK("wait 0.6");
  EXPECT_EQ(puzzle->hydroCount, 150);
  WALK("wait 0.1 \n release");
  EXPECT_EQ(puzzle->hydroCount, 200);
  EXPECT_TRUE(player.Require("Liquid200")->IsActive());
  EXPECT_FALSE(player.Require("Liquid150")->IsActive());
}

TEST_F(AcidMixingTest, OnlyThreeToOneWinsAndAtFiveHundredAndFiftyTheGlassIsEmptied) {
  const Ref<Cell_S_MixingMG> puzzle = Open();
  Pour("HydrochloricAcid", 6);
  Pour("NitricAcid", 1);
  EXPECT_EQ(puzzle->hydroCount, 300);
  EXPECT_FALSE(puzzle->finished);  // six to one
  Pour("HydrochloricAcid", 3);
  Hold("HydrochloricAcid");
  WALK("wait 0.7");
  EXPECT_TRUE(puzzle->RESETING);
  // While the glass is emptied no bottle can be taken.
  WALK("release \n press NitricAcid \n move Pour in 0.02 \n wait 0.7");
  EXPECT_EQ(puzzle->nitricCount, 50);
  WALK(
      "release \n until field Mixing Cell_S_MixingMG.RESETING false \n expect sound "
      "S5WrongMinigame");
  EXPECT_EQ(puzzle->hydroCount + puzzle->nitricCount, 0);
  EXPECT_FALSE(player.Require("Liquid500")->IsActive());
  // It starts over, and two to one is no more right than six to one.
  Pour("HydrochloricAcid", 2);
  Pour("NitricAcid", 1);
  EXPECT_FALSE(puzzle->finished);
  Pour("HydrochloricAcid", 1);
  EXPECT_TRUE(puzzle->finished);
  EXPECT_EQ(finishes, 1);
}

TEST_F(AcidMixingTest, AGlassThatIsShutInWhileItEmptiesIsEmptyWhenItOpensAgain) {
  const Ref<Cell_S_MixingMG> puzzle = Open();
  Pour("HydrochloricAcid", 10);
  Hold("NitricAcid");
  WALK("wait 0.7 \n release");
  ASSERT_TRUE(puzzle->RESETING);
  // Shut by the room, as a reaction shuts it, before the emptying has ended.
  ForceCloseUpShut();
  OpenCloseUp();
  EXPECT_FALSE(puzzle->RESETING);
  EXPECT_EQ(puzzle->hydroCount + puzzle->nitricCount, 0);
  Pour("HydrochloricAcid", 3);
  Pour("NitricAcid", 1);
  EXPECT_TRUE(puzzle->finished);
}

}  // namespace
}  // namespace tests
