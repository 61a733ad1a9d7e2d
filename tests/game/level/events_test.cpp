/*
 * Checks when delayed events are raised and how a multi event finds the method it is to call. The
 * event system's reactions have one-letter ids, so the history joined without spaces shows the
 * order at a glance, such as "bca". Multi events call a recording component that keeps notes of
 * what reached it.
 */
#include "game/level/events/multi_event.h"
#include "game/level/events/pz_event.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::level;

class Recorder : public Component {
 public:
  static void Describe(Type<Recorder>& type) {
    // Multi events look methods up by name and argument type, so both overloads have to be
    // registered separately under the same name.
    type.Operations(OVERLOAD(Note, void(int)), OVERLOAD(Note, void(std::string)),
                    OPERATION(Linger));
  }

  void Note(int number) { notes.Add(fmt::format("number {}", number)); }
  void Note(std::string text) { notes.Add(text); }
  // Lasts long enough to show whether what comes after it has waited.
  Routine Linger() { co_await Seconds(1); }

  List<std::string> notes;
};

class EventsTest : public GameTest {
 protected:
  void SetUp() override { WALK("mount tests/fixtures/level\n main bare.json\n frames 1"); }

  // The history is not emptied, so the result holds everything raised since the start of the test,
  // not just during this wait.
  std::string RaisedAfter(float seconds) {
    player.Wait(seconds);
    return Join(player.history["reaction"], "");
  }

  // The list order a, b, c differs from the order of the delays b, c, a, so the two ways of
  // counting give different results.
  PzEventSystem system{.events = {{.delayTime = 1, .reactionId = {"a"}},
                                  {.delayTime = 0, .reactionId = {"b"}},
                                  {.delayTime = 0.5f, .reactionId = {"c"}}}};
};

TEST_F(EventsTest, DelaysCountFromTheCall) {
  system.InvokeEvents();
  EXPECT_THAT(player.history["reaction"], ElementsAre("b"));
  EXPECT_EQ(RaisedAfter(1.1f), "bca");
}

TEST_F(EventsTest, InASequenceTheyCountFromThePreviousEvent) {
  // Each delay now starts at the event before it: a at 1, b at 1 + 0 and c at 1 + 0.5 = 1.5
  // seconds.
  system.isSequence = true;
  system.InvokeEvents();
  EXPECT_EQ(RaisedAfter(1.1f), "ab");
  EXPECT_EQ(RaisedAfter(0.5f), "abc");
}

TEST_F(EventsTest, PendingEventsEndWithTheWatchedNode) {
  system.invokeWhileObjectIsActive = true;
  system.obj = Build("{}");
  system.InvokeEvents();
  // By 0.6 seconds b and c have been raised. Destroying the node then cancels a, which was due at
  // 1.
  player.Wait(0.6f);
  system.obj->Destroy();
  EXPECT_EQ(RaisedAfter(1), "bc");
}

TEST_F(EventsTest, AnIndexOutsideTheEventsDoesNothing) {
  // Three events allow the indices 0 to 2. The valid 2 comes last to show that the bad ones have
  // not upset the system; it still keeps its own delay of 0.5.
  for (const int index : {-1, 3, 2}) system.InvokeEvents(index);
  EXPECT_EQ(RaisedAfter(1.1f), "c");
}

TEST_F(EventsTest, AMultiEventPicksOverloadsAndCanWaitForRoutines) {
  const Ref<Recorder> recorder = Build("{}")->Add<Recorder>();
  MultiEvent event{{
      {.component = recorder,
       .method = "Note",
       .arguments = {{.type = MultiType::Int, .intValue = 7}}},
      {.component = recorder, .method = "Note", .arguments = {{.type = MultiType::Double}}},
      {.component = recorder, .method = "Linger"},
      {.component = recorder,
       .method = "Note",
       .arguments = {{.type = MultiType::String, .string = "end"}}},
  }};
  event.Invoke();
  // Note has no overload for a Double, so that entry leaves no note and does not stop the ones
  // after it. "end" is there at once because Linger is not waited for.
  EXPECT_THAT(std::exchange(recorder->notes, {}), ElementsAre("number 7", "end"));

  event.callbacks[1].waitForIt = true;
  event.Invoke();
  player.Wait(1);
  EXPECT_THAT(recorder->notes, ElementsAre("number 7"));
  player.Wait(0.2f);
  EXPECT_THAT(recorder->notes, ElementsAre("number 7", "end"));
}

}  // namespace
}  // namespace tests
