/*
 * Builds a small lamp from JSON, lets an Animator or a ClipPlayer run on it for a counted number
 * of frames, and checks what reached the nodes and the Bulb below. The Make helpers wrap a clip or
 * controller in the lamp's JSON and refill the shared lamp, bulb and animator, so one of them has
 * to run before a test touches these. Times follow from sixty frames a second, where the first
 * frame shows time 0: after 31 frames a clip stands at 0.5 s.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace tests {
namespace {

class Bulb : public Component {
 public:
  static void Describe(Type<Bulb>& type) {
    type.Fields(FIELD(color), FIELD(caption)).Operations(OPERATION(Ring));
  }
  // Appends instead of assigning, so that rung shows how often events fired and in what order.
  void Ring(std::string_view note) { rung += note; }

  // Every channel starts at 0.5, which lets a test see that a track on one channel leaves the
  // others alone.
  Color color{0.5f, 0.5f, 0.5f, 0.5f};
  std::string caption;
  std::string rung;
};

class Animation : public EngineTest {
 protected:
  Animation() { registry.Add<Bulb>(); }

  // The player text goes in as a format argument, so its own braces stay single while those of the
  // template are doubled. The z of 7 is there to be kept or blended by position tracks.
  void Make(std::string_view player, bool active = true) {
    lamp = Build(fmt::format(R"({{"name": "Lamp", "active": {}, "position": [0, 0, 7],
        "components": [{}], "children": [{{"name": "Glow", "components": ["Bulb"]}}]}})",
                             active, player));
    // Inactive nodes must be included, as the lamp may have been built switched off.
    bulb = lamp->GetBelow<Bulb>(Inactive::Include);
    animator = lamp->Get<Animator>();
  }
  void MakePlayer(std::string_view clip) {
    Make(fmt::format(R"({{"type": "ClipPlayer", "clip": {}}})", clip));
  }
  void MakeAnimator(std::string_view controller, bool active = true) {
    Make(fmt::format(R"({{"type": "Animator", "controller": {}}})", controller), active);
  }
  // Steps before it reads, because triggers and parameters take effect in a frame and not in the
  // call that sets them.
  std::string StateAfter(int frames) {
    Frames(frames);
    return animator->StateName();
  }

  // The machine starts in "Hidden", the first state. "Closing -> Hidden" has no condition and
  // waits for the 0.5 s of Closing to pass, while a condition without "end" acts at once. A pose
  // of -1 meets neither "pose > 1" nor "pose == 0", so pose stays out of play until a test sets
  // it.
  static constexpr auto kDialog = R"({
      "parameters": {"Show": "trigger", "Hide": "trigger", "locked": false, "pose": -1},
      "states": {"Hidden": {"tracks": {"Glow:active": false}},
                 "Opening": {"tracks": {"Glow:active": true, "position.x": [[0, 0], [1, 6]]}},
                 "Closing": {"length": 0.5}, "Posed": {}},
      "transitions": ["* -> Opening if Show", "* -> Closing if Hide and not locked",
                      "Closing -> Hidden", "* -> Posed if pose > 1 and end",
                      "Posed, Closing -> Hidden if pose == 0"]})";

  Ref<Node> lamp;
  Ref<Bulb> bulb;
  Ref<Animator> animator;
};

// Halfway through, position is (2, 1) with z untouched, InQuad gives 0.5 * 0.5 = 0.25, and the
// "Step" angle still holds 10. Text cannot glide: "low" holds even before its key at 0.2 and gives
// way to "high" at 0.6.
TEST_F(Animation, ClipGlidesAndJumpsJustWhatItNamesAndThenLetsGo) {
  MakePlayer(R"({"tracks": {"position": [[0, [0, 0]], [1, [4, 2]]],
                            "Glow:Bulb.color.a": [[0, 0], [1, 1, "InQuad"]],
                            "Glow:caption": [[0.2, "low"], [0.6, "high"]],
                            "Glow:angle": [[0, 10], [1, 90, "Step"]]}})");
  Frames(1);
  EXPECT_EQ(bulb->caption, "low");
  Wait(0.5f);
  EXPECT_LT(Distance(lamp->Position(), Vec3(2, 1, 7)), 1e-4f);
  EXPECT_NEAR(bulb->color.a, 0.25f, 1e-4f);
  EXPECT_EQ(bulb->color.r, 0.5f);
  EXPECT_EQ(bulb->node->LocalAngle(), 10);
  Wait(0.5f);
  EXPECT_EQ(lamp->Position(), Vec3(4, 2, 7));
  EXPECT_EQ(bulb->caption, "high");
  EXPECT_EQ(bulb->node->LocalAngle(), 90);
  EXPECT_FALSE(lamp->Get<ClipPlayer>()->IsPlaying());

  // The clip has ended, so a value written by hand must survive the following frames.
  bulb->color.a = 0.3f;
  Frames(2);
  EXPECT_EQ(bulb->color.a, 0.3f);
}

// The events are written out of order, and the last, at 0.1, sets the length of the loop. Two
// frames reach 1/60 s and fire "a"; the long step ends near 0.267 s and passes m, z, a, m, z, a,
// m, including the wrap at 0.1 and 0.2.
TEST_F(Animation, EventsFireOncePerLoopInOrderEvenInALongFrame) {
  MakePlayer(R"({"loop": true, "events": [
      {"at": 0.1, "target": "Glow", "call": "Ring", "with": "z"},
      {"at": 0, "target": "Glow", "call": "Ring", "with": "a"},
      {"at": 0.04, "target": "Glow", "call": "Ring", "with": "m"}]})");
  Frames(2);
  EXPECT_EQ(bulb->rung, "a");
  world->Step(0.25f);
  EXPECT_EQ(bulb->rung, "amzamzam");
}

// The first event, at 0.1, ends the animator's run in one of three ways, and the one at 0.2 must
// then stay silent although the wait goes past it.
TEST_F(Animation, EventMaySwitchOffOrDestroyItsOwnAnimator) {
  for (const auto* call : {R"("call": "SetActive", "with": false)", R"("call": "Destroy")",
                           R"("set": "controller", "to": null)"}) {
    MakeAnimator(fmt::format(R"({{"states": {{"A": {{"events": [{{"at": 0.1, {}}},
        {{"at": 0.2, "target": "Glow", "call": "Ring", "with": "late"}}]}}}}}})",
                             call));
    Wait(0.3f);
    // Destroying the lamp takes the bulb along, so the reference is tested before rung is read.
    EXPECT_TRUE(!bulb || bulb->rung.empty()) << call;
  }
}

TEST_F(Animation, ParametersDriveTransitions) {
  MakeAnimator(kDialog);
  EXPECT_EQ(StateAfter(1), "Hidden");
  EXPECT_FALSE(bulb->node->IsActive());
  animator->SetTrigger("Show");
  EXPECT_EQ(StateAfter(1), "Opening");
  EXPECT_TRUE(bulb->node->IsActive());

  // A trigger that no transition could use stays set: Hide waits five frames behind "locked" and
  // acts as soon as the lock is gone.
  animator->SetBool("locked", true);
  animator->SetTrigger("Hide");
  EXPECT_EQ(StateAfter(5), "Opening");
  animator->SetBool("locked", false);
  EXPECT_EQ(StateAfter(1), "Closing");
  animator->SetInteger("pose", 0);
  EXPECT_EQ(StateAfter(1), "Hidden");

  // Opening lasts 1 s, the time of its last key. With "and end" in the condition, pose 2 is
  // ignored at frame 55 and obeyed by frame 65.
  animator->Play("Opening");
  animator->SetInteger("pose", 2);
  EXPECT_EQ(StateAfter(55), "Opening");
  EXPECT_EQ(StateAfter(10), "Posed");
}

// Show comes first in the transition list, so Hide followed by Show ending in "Opening" proves
// that the order of setting decides. The other way round ends in Closing, which runs out into
// "Hidden" within the 60 frames.
TEST_F(Animation, TriggersOfOneFrameActInTheOrderOfTheirSetting) {
  MakeAnimator(kDialog);
  animator->SetTrigger("Hide");
  animator->SetTrigger("Show");
  EXPECT_EQ(StateAfter(60), "Opening");
  animator->SetTrigger("Show");
  animator->SetTrigger("Hide");
  EXPECT_EQ(StateAfter(60), "Hidden");
  animator->SetTrigger("Show");
  animator->ResetTrigger("Show");
  EXPECT_EQ(StateAfter(2), "Hidden");
}

// Values set while the lamp is off must last until it is switched on. Frames spent switched off do
// not count: 31 + 15 frames, less the first at time 0, give 45/60 = 0.75 of the one-second clip.
TEST_F(Animation, SwitchingOffForgetsTheStateUnlessItIsKept) {
  MakeAnimator(kDialog, false);
  animator->SetTrigger("Show");
  animator->SetBool("locked", true);
  animator->keepState = true;
  lamp->SetActive(true);
  Frames(31);
  lamp->SetActive(false);
  Frames(30);
  lamp->SetActive(true);
  EXPECT_EQ(StateAfter(15), "Opening");
  EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-4f);

  animator->keepState = false;
  lamp->SetActive(false);
  lamp->SetActive(true);
  EXPECT_EQ(StateAfter(1), "Hidden");
  EXPECT_FALSE(animator->GetBool("locked"));
}

// The speeds give 2.5 * 2 = 5, so half a second covers 2.5 s of a 2 s clip. Normalized time counts
// whole loops too and reads 1.25, while ClipLength ignores speed.
TEST_F(Animation, SpeedsMultiplyAndACloneCanFallInStep) {
  MakeAnimator(R"({"parameters": {"pace": 1}, "states": {"Spin": {"loop": true,
      "speedParameter": "pace", "tracks": {"Glow:angle": [[0, 0], [2, -360]]}}}})");
  animator->speed = 2.5f;
  animator->SetFloat("pace", 2);
  Frames(31);
  EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4f);
  EXPECT_EQ(animator->ClipLength("Spin"), 2);

  animator->speed = 0;
  const Ref<Node> twin = lamp->Clone();
  // Turned away first, so that the 270 degrees below can only come from PlayFrom: a quarter of
  // -360 is -90. The clone has to keep the speed of 0, or five frames would carry it on.
  twin->Find("Glow")->SetLocalAngle(0);
  twin->Get<Animator>()->PlayFrom("Spin", animator->NormalizedTime());
  Frames(5);
  EXPECT_NEAR(bulb->node->LocalAngle(), 270, 0.01f);
  EXPECT_NEAR(twin->Find("Glow")->LocalAngle(), 270, 0.01f);
}

// Sixteen frames are 0.25 s, half the blend: z goes from 7 to 4 on its way to 1, and the angle
// from -40 to -20, read as 340. After 36 frames the blend is over and z is exact.
TEST_F(Animation, BlendTakesOverFromWhereThingsAre) {
  MakeAnimator(R"({"states": {"Rest": {"blend": 0.5, "tracks": {"position.z": 1, "angle": 0}}}})");
  lamp->SetLocalAngle(-40);
  Frames(16);
  EXPECT_NEAR(lamp->Position().z, 4, 1e-3f);
  EXPECT_NEAR(lamp->LocalAngle(), 340, 1e-2f);
  Frames(20);
  EXPECT_EQ(lamp->Position().z, 1);
}

// The lamp is built inactive, so these complaints have to come from loading and not from playing.
// ElementsAre also demands that one mistake gives one error. The last two cases share a clip to
// check both the message and the place in the file.
TEST_F(Animation, MistakesAreNamedEvenOnANodeThatNeverRuns) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("tracks": {"Glw:scale": 1})", R"(no node at "Glw"; did you mean "Glow"?)"},
      {R"("tracks": {"Glow:Bulb.colour": 1})", R"(no "colour"; did you mean "color"?)"},
      {R"("tracks": {"Glow:Blub.color": 1})", R"(no "Blub"; did you mean "Bulb"?)"},
      {R"("tracks": {"scale.a": 1})", "names no channel"},
      {R"("tracks": {"active": [[0, 1]]})", "expected bool"},
      {R"("tracks": {"angle": [[1, 0], [0, 1]]})", "rising time"},
      {R"("tracks": {"angle": [[0, 0], []]})", "expected [seconds, value]"},
      {R"("tracks": {"angle": [[0, 0, "OutQuod"]]})", "OutQuad"},
      {R"("events": [{"at": 0, "target": "Glow", "call": "Rung"}])", R"(did you mean "Ring"?)"},
      {R"("events": [{"call": "Destroy"}])", R"(a time "at")"},
      {R"("speedParameter": "pace")", R"(no parameter "pace")"},
      {R"("speedParameter": "pace")", ".json: line "}};
  for (const auto& [clip, complaint] : cases) {
    MakeAnimator(fmt::format(R"({{"states": {{"Idle": {{{}}}}}}})", clip), false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint))) << clip;
  }

  MakeAnimator(R"({"parameters": {"on": false}, "states": {"Idle": {}}, "transitions": [
      "Idle -> Idel", "* -> Idle if of", "* -> Idle if on == yes", "Idle"]})",
               false);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(line 3: no state "Idel"; did you mean)"),
                                        HasSubstr(R"(no parameter "of")"), HasSubstr("no number"),
                                        HasSubstr("FROM -> TO")));

  // Names passed from code can fail only when called, so these errors carry the node's path and
  // component instead of a file and line.
  MakeAnimator(kDialog);
  animator->SetTrigger("Shw");
  animator->Play("Open");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(/Lamp:Animator: no parameter "Shw")"),
                                        HasSubstr(R"(no state "Open")")));
}

}  // namespace
}  // namespace tests
