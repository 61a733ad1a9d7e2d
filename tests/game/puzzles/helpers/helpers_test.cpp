/*
 * Runs small reusable puzzle components (faders, wavers, transforms, animator helpers and the
 * like) one at a time on a node built from JSON, then compares the node's state with values worked
 * out from elapsed time. HelperTest tests mostly call Make to replace the node "It", drive it by
 * WALK scripts or player.Wait, and read it back through Alpha, Angle or the node itself. The two
 * tests that need input build their own board through OpenWith instead.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// One node, "It", with a sprite and the helper under test, in an empty world.
class HelperTest : public GameTest {
 protected:
  HelperTest() { player.mainScene.clear(); }

  // The component and child texts are spliced into a JSON template, whose own braces are doubled
  // for fmt. A test may call this repeatedly: the old node goes at once, so a lookup of "It" finds
  // the new one. The single frame at the end counts towards the times measured afterwards, hence
  // the tolerances.
  void Make(std::string_view components, std::string_view children = "") {
    if (it) it->DestroyNow();
    it = Build(fmt::format(
        R"({{"name": "It", "components": [{{"type": "Sprite", "size": 1}}, {}], "children": [{}]}})",
        components, children));
    player.Frames(1);
  }

  float Alpha(std::string_view node = "It") { return player.Require(node)->Get<Sprite>()->color.a; }
  // From -180 to 180.
  float Angle() const { return NormalizeAngle(it->LocalAngle() + 180) - 180; }

  // Null until the first Make, and kept so that the next Make can destroy the node it replaces.
  Ref<Node> it;
};

TEST_F(HelperTest, AFadeTakesTheChildrenAlongAndCanTurnBackHalfWay) {
  Make(R"({"type": "PzSpriteFader", "fadeInDuration": 1, "fadeOutDuration": 1,
           "disableAfterFadeOut": true})",
       R"({"name": "Shown", "components": ["Sprite"]},
          {"name": "Hidden", "active": false, "components": ["Sprite"]})");
  WALK("call It FadeIn false \n wait 0.5");
  EXPECT_NEAR(Alpha("Shown"), 0.5f, 0.05f);
  // A child that is inactive when the fade begins is left out of it and keeps its full alpha.
  EXPECT_EQ(Alpha("Hidden"), 1);
  WALK("call It FadeOut true \n wait 0.5");
  // The fade out starts from the alpha reached so far and still takes its whole second, so 0.5 has
  // halved to 0.25 after half of it. Starting again from 1 would give 0.5.
  EXPECT_NEAR(Alpha(), 0.25f, 0.05f);
  // Another 0.6 seconds carry the fade past its end, where disableAfterFadeOut switches the node
  // off. Without fadeWhenInactive, a fade in asked of the inactive node leaves its alpha at 0.
  WALK("wait 0.6 \n expect not active It \n call It FadeIn false");
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(HelperTest, AFadeThatCannotPlayJumpsToItsEndIfAskedTo) {
  Make(R"({"type": "PzSpriteFader", "fadeWhenInactive": true, "fadeInDuration": 1,
           "fadeInAlpha": 0.8})");
  // Switching the node off 0.2 seconds into a one-second fade must not leave alpha part way: it
  // goes to fadeInAlpha, 0.8. While the node is off, SetSpriteAlpha changes nothing, but a fade
  // out still lands on 0.
  WALK("call It FadeIn false \n wait 0.2 \n call It SetActive false");
  EXPECT_EQ(Alpha(), 0.8f);
  WALK("call It SetSpriteAlpha 0.3");
  EXPECT_EQ(Alpha(), 0.8f);
  WALK("call It FadeOut true");
  EXPECT_EQ(Alpha(), 0);

  Build(R"({"name": "Bare", "components": ["PzSpriteFader"]})");
  WALK("call Bare FadeIn true \n expect error doesn't have SpriteRenderer attached! - Bare");
}

TEST_F(HelperTest, AWaverPulsesAndDriftsOutAndBackUntilItIsReset) {
  Make(R"({"type": "PZWaver", "period": 0.5, "scaleX": true, "scale": [2, 2], "useScaleProp": true,
           "positionY": true, "positionOffset": [1, 3], "usePosProp": true, "alpha": true})");
  // Each period of 0.5 seconds ends at the opposite extreme, so the shares run 1, 0, 1. Only the
  // chosen axes move: y keeps scale 1 despite the 2 given for it, and the x offset of 1 is unused.
  // Alpha falls by half the share, to 0.5 at the far end.
  for (const float share : {1.0f, 0.0f, 1.0f}) {
    player.Wait(0.5f);
    EXPECT_NEAR(Distance(it->LocalScale(), Vec3(1 + share, 1, 1)), 0, 0.05f);
    EXPECT_NEAR(Distance(it->LocalPosition(), Vec3(0, 3 * share, 0)), 0, 0.05f);
    EXPECT_NEAR(Alpha(), 1 - share / 2, 0.05f);
  }
  WALK("call It ResetWaver \n wait 0.3");
  EXPECT_EQ(it->LocalScale(), Vec3(1));
  EXPECT_EQ(it->LocalPosition(), Vec3());
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(HelperTest, ASwingThatIsStoppedInItsPauseStaysStopped) {
  for (const std::string stop : {"Stop", "StopRotate", "ResetWaver"}) {
    Make(R"({"type": "PZWaver", "rotate": true, "period": 0.5, "pause": 0.5})");
    // Swings and pauses of 0.5 seconds alternate, so 0.7 falls in the first pause, at 45 degrees,
    // and 1.7 in the second, at -45. Left running, the waver would be at 45 again one second
    // later, which is how a failed stop would show.
    player.Wait(0.7f);
    EXPECT_NEAR(Angle(), 45, 0.01f);
    player.Wait(1);
    EXPECT_NEAR(Angle(), -45, 0.01f);
    WALK("call It " + stop + "\n wait 1");
    EXPECT_NEAR(Angle(), stop == "ResetWaver" ? 0 : -45, 0.01f) << stop;
  }
}

TEST_F(HelperTest, ADestroyedWaverLetsGoOfItsNode) {
  Make(
      R"({"type": "PZWaver", "scaleX": true, "scale": 2, "alpha": true, "alphaRandomPause": true})");
  player.Wait(0.5f);
  EXPECT_LT(Alpha(), 1);
  // The waver was added after the sprite, so it is the last component. A frame passes before the
  // scale is noted, to let the removal take effect.
  it->Components().back()->Destroy();
  player.Frames(1);
  const Vec3 scale = it->LocalScale();
  player.Wait(0.3f);
  EXPECT_EQ(it->LocalScale(), scale);
}

// A step of 4 degrees never lands on 90 from 12, nor from 348 the other way.
TEST_F(HelperTest, ASpinStopsAtItsAngleWhicheverWayItTurnsAndWhateverItsStep) {
  // Three frames bring the angle to 12 or 348 with steps of 4. Going up it would pass from 88 to
  // 92, so the spin has to stop on crossing 90, not on equalling it. Steps of 5 do land on 90
  // exactly.
  for (const int step : {5, -5, 4, -4}) {
    Make(fmt::format(R"({{"type": "PZWaver", "rotateFullCircle": true, "addAngle": {}}})", step));
    WALK("frames 3 \n call It StopFullRotateAt 90 \n wait 2");
    EXPECT_NEAR(Angle(), 90, 0.01f) << step;
    // More frames tell a spin that has stopped from one that is merely passing 90.
    WALK("frames 5");
    EXPECT_NEAR(Angle(), 90, 0.01f) << step;
  }
}

TEST_F(HelperTest, ATransformPlaysItsMotionsAfterItsDelayAndCanGoBack) {
  Make(R"({"type": "PzTransform", "playOnStart": true, "delayOnStart": 0.5,
           "rotateOnce": true, "rotateOnceDegree": 60, "rotateOnceTime": 1,
           "moveFor": true, "moveForPosition": [4, 0], "moveForTime": 1,
           "scaleTo": true, "scale": 2, "scaleToTime": 1,
           "onScaleToFinish": {"events": {"eventToInvoke": {"set": "Sprite.order", "to": 7}}}})");
  // After the delay of 0.5 seconds the one-second motions are half done: 30 of 60 degrees and 2 of
  // 4 units. RotateOnce called now turns 60 degrees on from the present angle, giving 90. Going
  // back restores the position but not the angle.
  player.Wait(1);
  EXPECT_NEAR(Angle(), 30, 3);
  EXPECT_NEAR(it->LocalPosition().x, 2, 0.2f);
  WALK(R"(expect field It Sprite.order 0
          call It RotateOnce
          wait 1.1
          expect field It Sprite.order 7
          expect field It Node.scale [2,2]
          call It ReturnToStartPosition)");
  EXPECT_NEAR(Angle(), 90, 3);
  EXPECT_EQ(it->LocalPosition(), Vec3());
}

TEST_F(HelperTest, WholeTurnsAreCounted) {
  Make(R"({"type": "PzTransform", "numberOfRotations": 2, "rotateFullCircleTime": 1})");
  // The time is for one turn, not for both: 1.25 seconds is a quarter into the second turn, and
  // the turning is towards negative angles.
  WALK("call It RotateFullCircle \n wait 1.25");
  EXPECT_NEAR(Angle(), -90, 15);
  player.Wait(1);
  EXPECT_EQ(Angle(), 0);
}

TEST_F(HelperTest, ParametersReachTheAnimatorWhichKeepsThemOnlyIfAskedTo) {
  // The second "go" entry has no state and must clear the trigger that the first one set, or Idle
  // would leave for Gone. The value 2.5 reaches the integer count as 2, which leads to Two.
  Make(R"({"type": "Animator", "controller": {"parameters": {"count": 0, "go": "trigger"},
            "states": {"Idle": {}, "Two": {}, "Gone": {}},
            "transitions": ["Idle -> Gone if go", "Idle -> Two if count == 2"]}},
          {"type": "PzAnimatorParameters", "applyAllOnEnable": true, "parameter": [
            {"type": "Trigger", "name": "go", "state": true}, {"type": "Trigger", "name": "go"},
            {"type": "Int", "name": "count", "value": 2.5}]},
          "Pz_AnimatorStateSave")");
  // Switches the node off and on. With applying on enable turned off first, only the saved state
  // can bring Two back.
  const std::string blink = "\n call It SetActive false \n call It SetActive true \n frames 2";
  WALK("frames 2 \n call It SetStateApplyOnEnable false" + blink);
  EXPECT_EQ(it->Get<Animator>()->StateName(), "Two");
  WALK("call It DontSaveState" + blink);
  EXPECT_EQ(it->Get<Animator>()->StateName(), "Idle");
}

TEST_F(HelperTest, AnAnimatorFallsInStepWithItsLeader) {
  constexpr std::string_view kLoop = R"({"type": "Animator", "controller": {"states": {
      "Sweep": {"loop": true, "tracks": {"position.x": [[0, 0], [2, 2]]}}}}})";
  const Ref<Node> leader = Build(fmt::format(R"({{"tag": "Radar", "components": [{}]}})", kLoop));
  // The leader's head start of 0.7 seconds would show as about 0.7 units of x if the follower
  // began its loop from 0.
  player.Wait(0.7f);
  Make(fmt::format(R"({}, {{"type": "PzDadarSyncAnim", "referenceObjectTag": "Radar"}})", kLoop));
  player.Wait(0.2f);
  EXPECT_NEAR(it->LocalPosition().x, leader->LocalPosition().x, 0.03f);
}

TEST_F(HelperTest, AnAnimationEventFiresOnlyTheEntriesOfItsIndex) {
  Make(R"({"type": "PzAnimationEditor", "events": [[{"set": "Sprite.order", "to": 1}]],
           "eventSystem": {"events": [{}, {"eventToInvoke": {"set": "Sprite.flipX", "to": true}}]}})");
  WALK(R"(call It InvokeEvent 1
          frames 1
          expect field It Sprite.flipX true
          expect field It Sprite.order 0
          call It InvokeAll
          expect field It Sprite.order 1)");
}

TEST_F(HelperTest, FillingThePitchersAgainLeavesOneFillInEach) {
  Make(R"({"type": "PzPitcherEditor", "pitcherHolder": ".", "pitcherFill": [
            {"color": "Blue", "pitchFill": {"name": "Water"}},
            {"color": "Red", "pitchFill": {"name": "Wine"}}]})",
       R"({"name": "Jug"})");
  WALK("call It SetPitcherList \n call It FillPitcher \n call It FillPitcher");
  EXPECT_EQ(player.Require("Jug/Wine")->Parent()->ChildCount(), 1);
}

// These need the game's input.
using TouchedHelperTest = BenchTest;

TEST_F(TouchedHelperTest, ATransitionTurnsTheLongWayWithInputBlockedUnlessItIsSnapped) {
  OpenWith(R"({"name": "It", "components": [{"type": "PzTransition", "duration": 1}]})");
  const Ref<Node> it = player.Require("It");
  WALK("call It Rotate -270 \n wait 0.5 \n expect not free");
  // Half of -270 is -135, which reads as 225. The shorter way round would be at 45.
  EXPECT_NEAR(it->LocalAngle(), 225, 10);
  // Setting the angle in mid-turn must end the turn and free the input. The next Rotate adds to
  // the angle set: 10 + 90 = 100.
  WALK("call It PzTransition.SetRotation 10 \n until free");
  EXPECT_NEAR(it->LocalAngle(), 10, 0.01f);
  WALK("call It Rotate 90 \n wait 1.1");
  EXPECT_NEAR(it->LocalAngle(), 100, 0.01f);
}

TEST_F(TouchedHelperTest, ATransformIsDraggedBetweenItsMarkersAndSpringsBack) {
  OpenWith(R"({"name": "Rail", "children": [
      {"name": "From", "position": [-2, 0]}, {"name": "To", "position": [2, 0]},
      {"name": "Knob", "position": [-2, 0], "components": [
        {"type": "BoxCollider", "size": 1}, "InteractableCollection",
        {"type": "PzTransform", "dragg": true, "startPosition": "../From", "endPosition": "../To"}]}]})");
  // The finger goes beyond To and off the line, but the knob stops at To with y still 0.
  WALK(R"(call Rail/Knob Play
          press Rail/Knob
          move Rail + (4, 2) in 0.2
          frames 2
          expect field Rail/Knob Node.position [2,0]
          release
          expect field Rail/Knob Node.position [-2,0])");
}

// A board in a shut close-up, and the room's picture of it at half size about the board's (1, 0).
TEST_F(HelperTest, ALikenessKeepsItsDealUntilTheBoardIsShownThenFollowsItShutOrOpen) {
  Build(R"({"name": "Board", "active": false,
            "children": [{"name": "Tile1", "position": [3, 0]}, {"name": "Tile2", "position": [1, 2]}]})");
  Build(R"({"name": "Picture", "position": [10, 10],
            "components": [{"type": "PzBoardLikeness", "board": "Board", "origin": [1, 0], "scale": 0.5}],
            "children": [{"name": "Tile1", "position": [7, 7, -0.2]}, {"name": "Frame", "position": [4, 4]}]})");
  WALK(R"(frames 2
          expect field Picture/Tile1 Node.position [7,7,-0.2])");
  // Tile1 lies 2 units right of the origin, so at half scale it goes to x = 1 and keeps its own z.
  // Frame has no namesake on the board and stays put.
  WALK(R"(call Board SetActive true
          frames 1
          expect field Picture/Tile1 Node.position [1,0,-0.2]
          expect field Picture/Frame Node.position [4,4,0])");
  const Ref<Node> tile = player.Require("Board/Tile1");
  // From (1, -2) the offset to the origin is (0, -2), halved to (0, -1). The picture must show it
  // although the board is shut.
  tile->SetLocalPosition(Vec3(1, -2, 0));
  WALK(R"(call Board SetActive false
          frames 1
          expect field Picture/Tile1 Node.position [0,-1,-0.2])");
}

}  // namespace
}  // namespace tests
