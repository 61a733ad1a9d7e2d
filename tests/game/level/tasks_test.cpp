/*
 * Clicks through small fixture levels and compares the reactions they raise, in order, with the
 * expected text. Play hands a freshly loaded level to the one SingleLevelController, sets it up,
 * then checks a click and refreshes the tasks for each letter. What a condition matches is tested
 * on its own, with no game behind it.
 */
#include "game/level/progress/single_level.h"
#include "game/level/tasks/single_level_controller.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::level;

class TasksTest : public GameTest {
 protected:
  void SetUp() override { WALK("mount tests/fixtures/level\n main bare.json\n frames 1"); }

  // What is raised while the objects named by these letters are clicked in a fresh level.
  std::string Play(const std::string& level, std::string_view clicks) {
    SingleLevelController& tasks = *SingleLevelController::instance;
    tasks.level = LoadAsset<SingleLevel>("tasks.json:" + level);
    tasks.Setup();
    // Cleared after Setup, so that nothing raised while the level is set up counts as an answer to
    // a click.
    player.history.clear();
    for (const char name : clicks) {
      tasks.CheckAndExecuteCondition({ConditionEvent::Clicked, {name}});
      // Refreshed after each letter and not once at the end, so the next click meets the tasks as
      // the last one left them.
      tasks.RefreshTaskCollection();
    }
    return Join(player.history["reaction"], " ");
  }
};

TEST_F(TasksTest, ClicksRaiseTheReactionsOfWhatTheyComplete) {
  // The second row with a single A in rivals follows one of five clicks. The controller is shared,
  // so a count that outlived Setup would show there.
  const struct {
    const char *why, *level, *clicks, *raised;
  } cases[] = {
      {"a match that only counts is taken all the same", "rivals", "A", ""},
      {"an open condition comes before an undo", "rivals", "AAA", "first second"},
      {"an undo asks for one more match", "rivals", "AAAAA", "first second first:Undone first"},
      {"a new start restores the count", "rivals", "A", ""},
      {"a step waits for its dependency", "chain", "B", ""},
      {"a join follows in the same refresh", "chain", "AB", "first second joined"},
      {"an undo closes what depended on it", "chain", "AAB", "first"},
      {"a completed task takes no more clicks", "links", "ABC", "any all"},
      {"one click reaches one condition", "links", "BC", "any"},
      {"a needless step ends once", "shortcut", "ABXXC", "owner owner optional"},
      {"and comes back when its owner is undone", "shortcut", "AAB", "owner owner needless"},
  };
  for (const auto& each : cases) EXPECT_EQ(Play(each.level, each.clicks), each.raised) << each.why;
}

TEST_F(TasksTest, ALevelThatListsNoStepsTakesTheTaskCollectionsAmongItsAssetsInOrder) {
  const auto level = LoadAsset<SingleLevel>("steps_in_order.json");
  List<std::string> names;
  for (const Ref<TaskCollection>& step : level->Steps()) names.Add(step->AssetName());
  EXPECT_THAT(names, ElementsAre("knock", "leave"));
}

TEST(TaskCondition, MatchesKindAndNamesExactly) {
  using enum ConditionEvent;
  // An interaction may name fewer objects than the condition, but not more: Key alone fits Key and
  // Door, while Key with Door does not fit Key.
  const struct {
    List<std::string> names;
    Interaction interaction;
    bool matches;
  } cases[] = {
      {{"Key", "Door"}, {DroppedOn, "Key", "Door"}, true},
      {{"Key", "Door"}, {DroppedOn, "Key"}, true},
      {{"Key", "Door"}, {DroppedOn, "Door", "Key"}, false},
      {{"Key", "Door"}, {DroppedOn, "key", "Door"}, false},
      {{"Key", "Door"}, {StayInTime, "Key", "Door"}, false},
      {{"Key"}, {DroppedOn, "Key", "Door"}, false},
      {{}, {DroppedOn, ""}, false},
  };
  for (const auto& each : cases) {
    const TaskCondition condition{.conditionEvent = DroppedOn, .interactableNames = each.names};
    // The row is a reference into the array, so the difference is its index; a copy would have no
    // place there.
    EXPECT_EQ(condition.CheckCondition(each.interaction), each.matches) << &each - cases;
  }
}

}  // namespace
}  // namespace tests
