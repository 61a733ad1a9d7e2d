/*
 * Tests the lint's rules for a level and the items of its room, and the refusal to start without
 * rooms. LintRoom varies the condition of the level and the reactions of the door, to see whether
 * each id that is raised is also heard. LintItems keeps those sound and varies an extra item or
 * the list of levels. Both build a whole small game in memory, so that a correct room gives an
 * empty list and any report comes from the varied part.
 */
#include <gmock/gmock.h>

#include "app/start.h"
#include "lab/lint.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"

namespace tests {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Lints a room with a door, one condition on `name` that raises `raised`, and one reaction record.
List<std::string> LintRoom(std::string_view name, std::string_view raised,
                           std::string_view record) {
  Host host;
  // In the texts that go through fmt::format a doubled brace stands for a single one, and a lone
  // pair takes the next argument. Files given as plain raw strings keep their braces single.
  host.Provide<ContentFiles, platform::MemoryFiles>().files = {
      {"main.json", R"({"name": "Game", "components": [
          {"type": "FetchablesHolder"}, {"type": "LevelManager", "holders": "."},
          {"type": "LevelOrder", "levelManager": ".", "defaultLevels": "level.json"}]})"},
      {"level.json", fmt::format(R"({{"type": "SingleLevel", "levelName": "Hall", "taskCollection":
          {{"tasks": {{"conditions": {{"interactableNames": "{}", "reactionID": "{}"}}}}}}}})",
                                 name, raised)},
      {"hall.items.json", fmt::format(R"({{"labels": ["Hall"], "items": [
          {{"labels": "InteractableAssets", "name": "Door", "components": [
            {{"type": "InteractableCollection", "interactableName": "Door"}},
            {{"type": "ReactionObject", "reactionEvents": {}}}]}}]}})",
                                      record)},
  };
  platform::ProvideHeadless(host);
  return lab::Lint(app::GameRegistry(), host);
}

// Lints a room whose items are these, and a level list of `levels`.
List<std::string> LintItems(std::string_view items, std::string_view levels = R"("level.json")") {
  Host host;
  // board.json is valid JSON that holds null, so it can be read but gives no node; only an item
  // that uses it brings the fault out.
  host.Provide<ContentFiles, platform::MemoryFiles>().files = {
      {"board.json", "null"},
      {"main.json", fmt::format(R"({{"name": "Game", "components": [
          {{"type": "FetchablesHolder"}}, {{"type": "LevelManager", "holders": "."}},
          {{"type": "LevelOrder", "levelManager": ".", "defaultLevels": [{}]}}]}})",
                                levels)},
      {"level.json", R"({"type": "SingleLevel", "levelName": "Hall", "taskCollection":
          {"tasks": {"conditions": {"interactableNames": "Door", "reactionID": "Finish level"}}}})"},
      {"hall.items.json", fmt::format(R"({{"labels": ["Hall"], "items": [
          {{"labels": "InteractableAssets", "name": "Door",
            "components": [{{"type": "InteractableCollection", "interactableName": "Door"}}]}},
          {}]}})",
                                      items)},
  };
  platform::ProvideHeadless(host);
  return lab::Lint(app::GameRegistry(), host);
}

// Each board breaks one demand of its controller. The 6 by 7 board would need 42 fields and has 7,
// as when only one row is filled in. The last case has two boards that are each complete, one
// field for 1 by 1, so only their sharing of a node is wrong.
TEST(LevelChecks, ABoardMustHoldWhatItsCodeTakes) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "Rings", "components": [{"type": "Rod_MG_Controller_I_1", "rings": []}]})",
       "Rod_MG_Controller_I_1: needs at least one entry in rings"},
      {R"({"name": "Crates", "components": [{"type": "PzSokoban", "row": 6, "col": 7,
           "field": [{}, {}, {}, {}, {}, {}, {}]}]})",
       "needs a field for each of its 6 rows of 7, and has 7"},
      {R"({"name": "Crates", "components": [{"type": "PzSokoban", "row": -1, "col": 7}]})",
       "needs row of at least 1, and has -1"},
      {R"({"name": "Jars", "components": [{"type": "PzMatch3", "neighborDistance": -1,
           "tokens": [{"isSpecial": false}]}]})",
       "needs neighborDistance above 0, and has -1"},
      {R"({"name": "Jars", "components": [{"type": "PzMatch3"}]})",
       "needs at least one entry in tokens"},
      {R"({"name": "Crates", "components": [
           {"type": "PzSokoban", "row": 1, "col": 1, "field": [{}]},
           {"type": "PzSokoban", "row": 1, "col": 1, "field": [{}]}]})",
       "PzSokoban: is on its node more than once"},
  };
  for (const auto& [item, mistake] : cases) {
    // Contains lets other reports stand beside the expected one, but file and mistake must be
    // found in the same report.
    EXPECT_THAT(LintItems(item), Contains(AllOf(HasSubstr("hall.items.json"), HasSubstr(mistake))))
        << item;
  }
  EXPECT_THAT(LintItems(R"({"name": "Case", "children": [{"use": "board.json"}]})"),
              Contains(HasSubstr("hall.items.json: line 4: board.json holds null")));
  // An empty `levels` makes defaultLevels an empty list, while the item itself is harmless.
  EXPECT_THAT(LintItems(R"({"name": "Rug"})", ""),
              Contains(HasSubstr("main.json: /Game:LevelOrder: has no rooms")));
}

// The same mistake that the lint reports must also stop the game itself, with an error and not a
// crash.
TEST(LevelChecks, TheGameRefusesToStartWithoutARoom) {
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files = {
      {"main.json", R"({"name": "Game", "components": [
          {"type": "FetchablesHolder"}, {"type": "LevelManager", "holders": "."},
          {"type": "LevelOrder", "levelManager": ".", "defaultLevels": []}]})"}};
  platform::ProvideHeadless(host);
  // StartGame is passed nothing, so this world, though not named again, has to exist when it is
  // called.
  World world(app::GameRegistry(), host);
  EXPECT_THAT(app::StartGame().Error(), HasSubstr("main.json: has no rooms"));
}

TEST(LevelChecks, AConditionMustNameAnObjectOfItsRoom) {
  // The end needs no listener: "Finish level" is raised here, the door has no reactions, and still
  // nothing is reported.
  EXPECT_THAT(LintRoom("Door", "Finish level", "[]"), ElementsAre());
  // The misspelt name is reported once, and the id that its condition raises still counts as
  // raised, so no second report follows.
  EXPECT_THAT(LintRoom("Dor", "Finish level", "[]"), ElementsAre(HasSubstr("names \"Dor\"")));
}

TEST(LevelChecks, SomethingMustRaiseTheEndAndNotJustListenForIt) {
  // The door listens for the end but the condition raises "open". That breaks three things at
  // once: the level cannot end, the door's record waits in vain, and "open" goes unheard.
  EXPECT_THAT(LintRoom("Door", "open", R"({"reactionId": "Finish level"})"),
              ElementsAre(HasSubstr("level.json: nothing raises \"Finish level\""),
                          HasSubstr("listens for \"Finish level\", which nothing raises"),
                          HasSubstr("raises \"open\", which nothing listens for")));
  // Here the chain closes: the condition raises "open", the door's record hears it, and its
  // pzEvent raises "Finish level". An id raised by a reaction counts as much as one raised by a
  // condition.
  EXPECT_THAT(LintRoom("Door", "open", R"({"reactionId": "open", "pzEvent": "Finish level"})"),
              ElementsAre());
}

}  // namespace
}  // namespace tests
