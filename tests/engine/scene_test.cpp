/*
 * Exercises the life of nodes and components, then routines and delayed calls, signals, transforms
 * and touch input. Components and routines append to one list of strings, and tests compare the
 * joined text, so both the events and their order must match. Reading the list clears it, which
 * makes every comparison cover one stretch of time. Frames are stepped by hand at 60 to the
 * second, so moments such as the 30th frame can be named exactly.
 */
#include "support/engine_test.h"

namespace tests {
namespace {

PerWorld<List<std::string>> heard;

// Records its callbacks, and lets content hook into them.
class Probe : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    // Registers these under their names, so that the JSON in the tests can hook a callback to an
    // operation.
    type.Fields(FIELD(onCreate), FIELD(onEnable), FIELD(onDisable), FIELD(onFrame))
        .Operations(OPERATION(Throw), OPERATION(DestroyNode));
  }

  void Say(std::string_view what) { heard.Add(fmt::format("{} {}", node->name, what)); }
  void Ping() { Say("ping"); }
  void Pong() { Say("pong"); }
  // Using an empty reference raises a fault, which serves here as a callback that fails.
  void Throw() { Ref<Node>()->SetActive(true); }
  void DestroyNode() { node->DestroyNow(); }

 private:
  // Speaks before running its hook, so the list shows the callback ahead of whatever the hook sets
  // off. The other hooked callbacks keep the same order.
  void OnCreate() override { Say("create"), onCreate(); }
  void OnEnable() override { Say("enable"), onEnable(); }
  void OnStart() override { Say("start"); }
  void OnFrame() override { Say("frame"), onFrame(); }
  void OnDisable() override { Say("disable"), onDisable(); }
  void OnDestroy() override { Say("destroy"); }
  void OnPause(bool) override { Say("pause"); }
  void OnFocus(bool) override { Say("focus"); }

  Callbacks onCreate, onEnable, onDisable, onFrame;
};

// Overrides no callbacks, so a host for routines and delayed calls adds nothing of its own to the
// list.
class Quiet : public Component {
 public:
  void Ping() { heard.Add("ping"); }
  void Pong() { heard.Add("pong"); }
};

// Both parameters are taken by value: the coroutine outlives the call that makes it, and
// references to the caller's temporaries would dangle after the wait.
Routine SayAfter(Wait wait, std::string what) {
  co_await wait;
  heard.Add(what);
}

class SceneTest : public EngineTest {
 protected:
  SceneTest() { registry.Add<Probe>(); }
  static std::string Heard() { return Join(std::exchange(*heard, {}), ", "); }
  Ref<Quiet> NewHost() { return world->Root().AddChild("Host")->Add<Quiet>(); }
};

TEST_F(SceneTest, CallbacksFollowAuthoredOrder) {
  const auto a = Build(R"({"name": "A", "components": ["Probe"], "children": [
      {"name": "B", "active": false, "components": ["Probe"]}, {"name": "C", "components": ["Probe"]}]})");
  // The whole tree is created before any of it is enabled. B is inactive and hears nothing yet.
  EXPECT_EQ(Heard(), "A create, C create, A enable, C enable");
  Frames(1);
  EXPECT_EQ(Heard(), "A start, C start, A frame, C frame");
  a->Child(0)->SetActive(true);
  Frames(1);
  EXPECT_EQ(Heard(), "B create, B enable, B start, A frame, B frame, C frame");
  // Destroy is deferred: C still gets its frame and goes at the end of it.
  a->Child(1)->Destroy();
  EXPECT_EQ(Heard(), "");
  Frames(1);
  EXPECT_EQ(Heard(), "A frame, B frame, C frame, C disable, C destroy");
  world->Quit();
  EXPECT_EQ(Heard(), "A focus, B focus, A pause, B pause, A disable, B disable");
}

TEST_F(SceneTest, CallbacksMayChangeTheSceneUnderThemselves) {
  // Each case pairs a hook on A with the complete list expected from A and its child B.
  const std::pair<std::string, std::string> cases[] = {
      {R"("onCreate": {"call": "SetActive", "with": false})", "A create"},
      {R"("onEnable": {"call": "SetActive", "with": false})",
       "A create, B create, A enable, A disable"},
      {R"("onEnable": {"call": "DestroyNode"})",
       "A create, B create, A enable, A disable, A destroy, B destroy"},
      {R"("onFrame": {"target": "B", "call": "DestroyNode"})",
       "A create, B create, A enable, B enable, A start, B start, A frame, B disable, B destroy"},
  };
  for (const auto& [hook, expected] : cases) {
    const auto a = Build(R"({"name": "A", "components": [{"type": "Probe", )" + hook +
                         R"(}], "children": [{"name": "B", "components": ["Probe"]}]})");
    Frames(1);
    EXPECT_EQ(Heard(), expected) << hook;
    // In some cases A has destroyed itself, and following the empty reference would raise a fault.
    if (a) a->DestroyNow();
    Heard();
  }
}

TEST_F(SceneTest, AFaultStopsOnlyItsCallbackAndNamesTheNode) {
  Build(R"({"name": "A", "components": [{"type": "Probe", "onFrame": {"call": "Throw"}}],
            "children": [{"name": "B", "components": ["Probe"]}]})");
  Frames(1);
  EXPECT_THAT(Heard(), HasSubstr("B frame"));
  // The message gives the node's path and the component, and B's frame above shows that the fault
  // did not stop the rest.
  EXPECT_THAT(TakeErrors(), ElementsAre("/A:Probe: empty reference to Node"));
}

TEST_F(SceneTest, EveryWaitSuspendsAndResumesInItsPhase) {
  const auto owner = NewHost();
  // Started in an order unlike the expected one, so the result shows the phases of a frame: the
  // physics step comes first and the end of the frame last.
  owner->Start(SayAfter(EndOfFrame(), "end"));
  owner->Start(SayAfter(Seconds(0), "zero"));
  owner->Start(SayAfter(NextFrame(), "next"));
  owner->Start(SayAfter(PhysicsStep(), "physics"));
  owner->Start(SayAfter(Seconds(0.5f), "half"));
  owner->Start(SayAfter(RealSeconds(1), "real"));
  EXPECT_EQ(Heard(), "");
  Frames(29);
  EXPECT_EQ(Heard(), "physics, zero, next, end");
  // The 30th frame completes half a second.
  Frames(1);
  EXPECT_EQ(Heard(), "half");
  // With game time stopped, the wait in real seconds still ends, while the one of 0.1 game seconds
  // stays pending.
  world->clock.timeScale = 0;
  owner->Start(SayAfter(Seconds(0.1f), "frozen"));
  Wait(1);
  EXPECT_EQ(Heard(), "real");
}

// What waits for a frame is not counted; game time runs at the time scale.
TEST_F(SceneTest, TheNextDueCallOrTimedWaitIsKnownInRealSeconds) {
  EXPECT_EQ(world->SecondsToNextDue(), std::numeric_limits<double>::infinity());
  const auto owner = NewHost();
  owner->Start(SayAfter(NextFrame(), "next"));
  EXPECT_EQ(world->SecondsToNextDue(), std::numeric_limits<double>::infinity());
  owner->After(2, &Quiet::Ping);
  owner->Start(SayAfter(RealSeconds(1.5f), "real"));
  EXPECT_NEAR(world->SecondsToNextDue(), 1.5, 1e-6);
  // Two game seconds at double speed pass in 1 real second, so the delayed call now comes before
  // the routine's 1.5.
  world->clock.timeScale = 2;
  EXPECT_NEAR(world->SecondsToNextDue(), 1, 1e-6);
  world->host.inbox->Post([] {}, 0.25f);
  EXPECT_NEAR(world->SecondsToNextDue(), 0.25, 1e-6);
  Wait(0.5f);
  EXPECT_NEAR(world->SecondsToNextDue(), 0.5, 1e-3);  // a game second at twice the speed
  // Takes effect within the next frame and removes both the delayed call and the routine's wait.
  owner->Destroy();
  Frames(1);
  EXPECT_EQ(world->SecondsToNextDue(), std::numeric_limits<double>::infinity());
}

Routine AwaitRoutine(RoutineHandle awaited) { co_await awaited; }

// A routine that waits for another is woken by its end, so only the other's wait counts.
TEST_F(SceneTest, TheGameKnowsWhenItNextHasWorkWithoutInput) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  Frames(1);
  EXPECT_EQ(world->SecondsToNextWork(), kNever);
  const auto owner = NewHost();
  const RoutineHandle timed = owner->Start(SayAfter(RealSeconds(1.5f), "real"));
  owner->Start(AwaitRoutine(timed));
  Frames(1);
  // One frame of the 1.5 seconds has passed. The second routine waits for the first and adds no
  // time of its own.
  EXPECT_NEAR(world->SecondsToNextWork(), 1.5 - kFrameSeconds, 1e-4);
  owner->Start(SayAfter(NextFrame(), "next"));
  EXPECT_EQ(world->SecondsToNextWork(), 0);
  Frames(1);
  const auto probe = Build(R"({"name": "A", "components": ["Probe"]})");
  Frames(1);
  EXPECT_EQ(world->SecondsToNextWork(), 0) << "a per-frame callback that says nothing of itself";
  probe->DestroyNow();
  Frames(1);
  EXPECT_GT(world->SecondsToNextWork(), 1);
  // Ends the last timed wait, and with it the routine that was waiting for this one.
  timed.Stop();
  Frames(1);
  EXPECT_EQ(world->SecondsToNextWork(), kNever);

  // A catch-up frame keeps game time in pace however long it is; a frame after a stall does not.
  const double before = world->clock.gameTime;
  world->CatchUp(5);
  world->Step(5);
  // The catch-up counts its 5 seconds in full, while the plain step of 5 is cut to a third of a
  // second.
  EXPECT_NEAR(world->clock.gameTime - before, 5 + 1.0 / 3, 1e-4);
}

TEST_F(SceneTest, RoutinesEndWithTheirNodeButDelayedCallsWithTheirComponent) {
  const auto owner = NewHost();
  owner->Start(SayAfter(Seconds(1), "while disabled"));
  owner->Start(SayAfter(Seconds(2), "while inactive"));
  owner->After(2, &Quiet::Ping);
  owner->After(4, &Quiet::Pong);
  // Disabling the component stops neither its routines nor its delayed calls, so the routine due
  // at 1 second is still heard.
  owner->SetEnabled(false);
  Wait(1.5f);
  // At 1.5 seconds this ends the routine due at 2, but the ping due at the same moment still
  // comes.
  owner->node->SetActive(false);
  EXPECT_FALSE(owner->Start(SayAfter(NextFrame(), "never started")).IsRunning());
  Wait(1.5f);
  // At 3 seconds, which cancels the pong due at 4.
  owner->Destroy();
  Wait(2);
  EXPECT_EQ(Heard(), "while disabled, ping");
}

TEST_F(SceneTest, DelayedCallsStackRepeatAndCancelByFunction) {
  const auto owner = NewHost();
  owner->After(0, &Quiet::Ping);
  owner->After(0, &Quiet::Ping);
  // First after 0.5 seconds and then every 1, so two calls, at 0.5 and 1.5, fall within the 2
  // seconds below.
  owner->Every(0.5f, 1, &Quiet::Pong);
  EXPECT_EQ(Heard(), "");
  Wait(2);
  EXPECT_EQ(Heard(), "ping, ping, pong, pong");
  owner->After(1, &Quiet::Ping);
  owner->Cancel(&Quiet::Pong);
  // Delayed calls are not routines: the ping set above must survive this.
  owner->StopAllRoutines();
  Wait(2);
  EXPECT_EQ(Heard(), "ping");
}

Routine StopsItself(Ref<Quiet> owner) {
  // Stopping itself does not cut a routine off on the spot. It runs on to its next wait and is not
  // resumed from there.
  owner->Stop("self");
  heard.Add("goes on");
  co_await NextFrame();
  heard.Add("too far");
}

Routine AwaitsOthers(Ref<Quiet> owner, Request<int> request) {
  co_await SayAfter(NextFrame(), "called");
  co_await owner->Start(SayAfter(NextFrame(), "started"));
  heard.Add(fmt::format("frame {}", World::Current().clock.frame));
  const Result<int> answer = co_await request;
  heard.Add(answer.Error());
}

TEST_F(SceneTest, RoutinesStopAndAwaitOneAnother) {
  const auto owner = NewHost();
  const RoutineHandle stale = owner->Start("self", StopsItself(owner));
  std::optional<Reply<int>> reply(host.inbox);
  owner->Start(AwaitsOthers(owner, reply->GetRequest()));
  Frames(5);
  // The routine has long ended, so its old handle must do nothing.
  stale.Stop();
  // The called routine ends in frame 1 and the started one in frame 2, and resuming the waiting
  // routine costs no frame in between.
  EXPECT_EQ(Heard(), "goes on, called, started, frame 2");
  // Dropping the reply unanswered fails the request, but the waiting routine learns of it in the
  // next frame and not inside this call.
  reply.reset();
  EXPECT_EQ(Heard(), "");
  Frames(1);
  EXPECT_EQ(Heard(), "no answer");
}

Routine Relay(Ref<Quiet> owner, std::shared_ptr<int> laps) {
  co_await NextFrame();
  ++*laps;
  owner->Start(Relay(owner, laps));
}

TEST_F(SceneTest, RoutinesThatRestartForEverLeaveNothingBehind) {
  const auto owner = NewHost();
  const auto laps = std::make_shared<int>();
  owner->Start(Relay(owner, laps));
  Frames(5000);
  EXPECT_EQ(*laps, 5000);
  // One count is held by this test and one by the single routine still waiting. Finished laps must
  // have released theirs.
  EXPECT_EQ(laps.use_count(), 2);
}

TEST_F(SceneTest, SignalsSurviveChangesDuringARaise) {
  const auto first = NewHost(), second = NewHost();
  Signal<int> signal;
  // The outer raise drops the first node's ping and adds one for the second. The nested raise
  // calls pong and that new ping, but not the ping added during itself. Back in the outer raise,
  // just pong is left of the listeners it began with, which gives "pong, ping, pong".
  signal.Add(first.Get(), [&](int depth) {
    signal.Remove(first.Get(), &Quiet::Ping);
    signal.Add(second.Get(), &Quiet::Ping);
    if (depth == 0) signal(1);
  });
  signal.Add(first.Get(), &Quiet::Ping);
  signal.Add(second.Get(), &Quiet::Pong);
  signal(0);
  EXPECT_EQ(Heard(), "pong, ping, pong");
  second->DestroyNow();
  first->DestroyNow();
  signal(0);
  EXPECT_EQ(Heard(), "");
}

TEST_F(SceneTest, ANewWorldResetsClassWideState) {
  heard.Add("old");
  const Ref<Quiet> instance = NewHost();
  // The old world must be gone before the next is made, so that two never exist at once.
  world.reset();
  world = std::make_unique<World>(registry, host);
  EXPECT_THAT(*heard, IsEmpty());
  EXPECT_FALSE(instance);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderTinyAndMirroredParents) {
  for (const Vec3 scale : {Vec3(0.01f), Vec3(-2, 2, 1)}) {
    const auto parent = Build(R"({"position": [3, 1], "angle": 90, "children": [{}]})");
    parent->SetLocalScale(scale);
    const auto child = Build(R"({"position": [1, 2, 3], "angle": 30, "scale": [2, 2]})");
    child->SetParent(parent);
    EXPECT_EQ(child->SiblingIndex(), 1);
    EXPECT_LT(Distance(child->Position(), Vec3(1, 2, 3)), 1e-4);
    // The child's x axis, scaled by 2 and turned by 30 degrees, reaches (√3, 1) from its position
    // (1, 2).
    EXPECT_LT(Distance(child->ToWorld({1, 0, 0}), Vec3(1 + std::sqrt(3.0f), 3, 3)), 1e-4);
    // Making a node the child of its own child would close a loop and is refused.
    EXPECT_THROW(parent->SetParent(child), Fault);
  }
}

TEST_F(SceneTest, WholeDegreesReadBackExactly) {
  const auto node = Build(R"({"angle": 45, "children": [{}]})")->Child(0);
  for (int degrees = -360; degrees <= 720; ++degrees) {
    node->SetLocalAngle(degrees);
    ASSERT_EQ(node->LocalAngle(), Modulo(degrees, 360));
    ASSERT_EQ(node->Angle(), Modulo(degrees + 45, 360));
  }
  node->SetLocalEuler({20, 180, 300});
  // Different sets of angles can describe one rotation, so getting these back needs more than a
  // conversion from the rotation.
  EXPECT_EQ(node->LocalEuler(), Vec3(20, 180, 300));
}

TEST_F(SceneTest, TheFastestDoubleClickStillTakesFourFrames) {
  // Both clicks are queued before a single frame runs. Spreading them over four frames lets code
  // that polls once a frame see each press and release.
  for (int click = 0; click < 2; ++click) {
    world->input.Press(click, {5, 5});
    world->input.Release(click, {5, 5});
  }
  for (const TouchPhase phase :
       {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    Frames(1);
    ASSERT_EQ(world->input.Touches().Count(), 1);
    EXPECT_EQ(world->input.Touches()[0].phase, phase);
  }
}

// A quick drag whose last move and release come within one frame is seen at its end while held.
TEST_F(SceneTest, AFingerLetsGoInTheFrameAfterItsLastMove) {
  world->input.Press(0, {5, 5});
  Frames(1);
  world->input.Move(0, {40, 5});
  world->input.Release(0, {60, 5});
  const struct {
    TouchPhase phase;
    Vec2 position;
  } frames[] = {{TouchPhase::Moved, {60, 5}}, {TouchPhase::Ended, {60, 5}}};
  for (const auto& expected : frames) {
    Frames(1);
    ASSERT_EQ(world->input.Touches().Count(), 1);
    EXPECT_EQ(world->input.Touches()[0].phase, expected.phase);
    EXPECT_EQ(world->input.Touches()[0].position, expected.position);
  }
  // The distance was already reported in the held frame and must not be counted twice.
  EXPECT_EQ(world->input.Touches()[0].movement, Vec2());
}

}  // namespace
}  // namespace tests
