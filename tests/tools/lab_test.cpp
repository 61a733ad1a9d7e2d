/*
 * Tests the tools that judge the game: walk scripts, the lint, the check on hints, and the
 * components themselves. The walk and hint tests run scripts and compare the error that comes
 * back, while the lint tests fill a host with a few files in memory and inspect the list of
 * mistakes. The last test creates each registered component in a bare game and takes it through
 * its whole life.
 */
#include "app/start.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/progress/single_level.h"
#include "lab/lint.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"
#include "support/game_test.h"

namespace tests {
namespace {

using WalkTest = GameTest;

// Lines count from 1 and blank ones count too, so the scene after two newlines fails as script:3.
// The error of a missing scene must be pinned on its own line, not on the wait after it.
TEST_F(WalkTest, FailsAtTheLineOfAWrongExpectationOrAnUnexpectedError) {
  const std::pair<std::string, std::string> cases[] = {
      {"expect active MainCamera\nexpect not active MainCamera", "script:2: not as expected"},
      {"until active Nothing", "script:1: waited in vain"},
      {"expect active MainCamera and not active Nothing\nexpect active MainCamera and active "
       "Nothing",
       "script:2: not as expected"},
      {"wait 0\nscene missing.json\nwait 0", "script:2: unexpected error"},
      {"\n\nscene missing.json", "script:3: unexpected error"},
      {"expect error missing.json", "script:1: not as expected"},
      {"tpa MainCamera", R"(did you mean "tap"?)"},
  };
  for (const auto& [script, message] : cases) EXPECT_THAT(Walk(script).Error(), HasSubstr(message));
  // An error that the script expects is used up by that line, so the closing wait passes.
  WALK("scene missing.json\nexpect error missing.json\nwait 0");
}

// part.json requires a size and has none by itself, which must not be reported. Its fault shows
// only through scene.json, which passes "big" where Camera.size takes a float.
TEST(LintTest, ReportsEachMistakeOnceAndChecksTemplatesWhereTheyAreUsed) {
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files = {
      {"broken.json", "{"},
      {"part.json", R"({"params": {"size": "required"},
                        "components": [{"type": "Camera", "size": "$size"}]})"},
      {"scene.json", R"({"children": [{"use": "part.json", "with": {"size": "big"}}]})"},
  };
  platform::ProvideHeadless(host);
  const auto mistakes = lab::Lint(app::GameRegistry(), host);
  EXPECT_THAT(mistakes, testing::Contains(HasSubstr("broken.json: line 1")).Times(1));
  EXPECT_THAT(mistakes, testing::Contains(HasSubstr("Camera.size: expected float")).Times(1));
  EXPECT_THAT(mistakes, testing::Not(testing::Contains(HasSubstr("must be given"))));
}

// creak.ogg is not among the files, and "Frnot" is not among the sorting layers of main.json. Both
// reports must lead back to the list, room.items.json, where the mistake can be mended.
TEST(LintTest, NamesTheListOfAnItemWithAMissingFileOrSortingLayer) {
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files = {
      {"main.json", R"({"components": [{"type": "SortingLayers", "names": ["Front"]}]})"},
      {"room.items.json", R"({"items": [{"file": "creak.ogg"},
          {"name": "Door", "components": [{"type": "Sprite", "sortingLayer": "Frnot"}]}]})"},
  };
  platform::ProvideHeadless(host);
  const auto mistakes = lab::Lint(app::GameRegistry(), host);
  EXPECT_THAT(mistakes, testing::Contains(HasSubstr("room.items.json: item creak: no file")));
  EXPECT_THAT(mistakes,
              testing::Contains(testing::ContainsRegex("room.items.json: .*Door.*Frnot")));
}

using HintPlayTest = GameTest;

// In the test room the knob is pressed in the close-up Inner, which opens from Outer. A hint may
// lead deeper into a shut close-up. One that leads out of the close-up holding its own step, as
// when its task names the parent zone or the room, sends the player away and back again; one that
// shows its step in a close-up that does not hold it points at what cannot be reached.
TEST_F(HintPlayTest, AHintThatMissesThePlaceOfItsStepFailsThePlay) {
  // `zone` is written into the task of the step press, and `isInnerOpen` tells whether the player
  // opens Inner first. An empty fault means that the hint must succeed: standing in Outer with a
  // task in Inner, it only leads deeper.
  const struct {
    std::string zone;
    bool isInnerOpen;
    std::string fault;
  } cases[] = {
      {"Inner", false, ""},
      {"Outer", true, "in the open close-up Inner, and its task names Outer"},
      {"default", true, "in the open close-up Inner, and its task names default"},
      {"Outer", false, "not in the open close-up Outer, and its task names Outer"},
  };
  for (const auto& [zone, isInnerOpen, fault] : cases) {
    SCOPED_TRACE(zone);
    WALK(R"(include tests/fixtures/hints/room.walk
            tap Key
            use Key on Chest
            until reaction unlocked
            tap Cupboard
            until zone Outer)");
    // Without this the player still stands in Outer, where the walk above ends.
    if (isInnerOpen) WALK("tap Lockbox\nuntil zone Inner");
    const auto& level = *game::economy::HintManager::instance->currentLevel;
    // Changes the running level, so it has to come after the walk that starts the room and before
    // the hint is asked for.
    for (const Ref<game::level::TaskCollection>& step : level.Steps()) {
      if (step->taskCollectionName == "press") step->tasks[0].zoomZone = zone;
    }
    // Walk hands its failure back as a result, which is what is examined here; WALK is for the
    // steps that must succeed.
    const Result<> hinted = Walk("call HintManager HintButtonClicked");
    if (fault.empty()) {
      EXPECT_TRUE(hinted) << hinted.Error();
    } else {
      EXPECT_THAT(hinted.Error(), HasSubstr("the step press is done on Knob, " + fault));
    }
  }
}

using RegistryTest = GameTest;

// With nothing wired up most components complain; none may crash or hang.
TEST_F(RegistryTest, EveryComponentLivesAndDiesWithItsDefaults) {
  for (const auto& [name, type] : app::GameRegistry().Types()) {
    // Passes over types that cannot be created and those that are no components, since only a
    // component can be added to a node.
    if (!type->CanCreate() || !type->IsA(TypeOf<Component>())) continue;
    SCOPED_TRACE(name);
    player.mainScene.clear();
    const Ref<Node> node = player.Game().Root().AddChild(name);
    node->Add(*type);
    player.Frames(3);
    // A component may have destroyed its own node in the frames before; the Ref then reads as
    // false and there is nothing to clone. The clone is taken from a component that has already
    // run, not from a fresh one.
    const Ref<Node> clone = node ? node->Clone() : nullptr;
    player.Frames(3);
    for (const Ref<Node>& each : {node, clone}) {
      if (each) each->Destroy();
    }
    // Destroyed nodes are given frames to go before both Refs are expected to be empty.
    player.Frames(3);
    EXPECT_FALSE(node || clone);
    player.Quit();
  }
  // The complaints gathered over all the types are expected, so they are taken and dropped unread.
  TakeErrors();
}

}  // namespace
}  // namespace tests
