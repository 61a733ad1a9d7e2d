#include <gmock/gmock.h>

#include "app/start.h"
#include "lab/lint.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Lints a room with a door, one condition on `name` that raises `raised`, and one reaction record.
List<std::string> LintRoom(std::string_view name, std::string_view raised,
                           std::string_view record) {
  Host host;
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

TEST(LevelChecks, AConditionMustNameAnObjectOfItsRoom) {
  EXPECT_THAT(LintRoom("Door", "Finish level", "[]"), ElementsAre());
  EXPECT_THAT(LintRoom("Dor", "Finish level", "[]"), ElementsAre(HasSubstr("names \"Dor\"")));
}

TEST(LevelChecks, SomethingMustRaiseTheEndAndNotJustListenForIt) {
  EXPECT_THAT(LintRoom("Door", "open", R"({"reactionId": "Finish level"})"),
              ElementsAre(HasSubstr("level.json: nothing raises \"Finish level\""),
                          HasSubstr("listens for \"Finish level\", which nothing raises"),
                          HasSubstr("raises \"open\", which nothing listens for")));
  EXPECT_THAT(LintRoom("Door", "open", R"({"reactionId": "open", "pzEvent": "Finish level"})"),
              ElementsAre());
}

}  // namespace
}  // namespace tests
