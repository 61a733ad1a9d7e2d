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
using testing::UnorderedElementsAre;

// Two rooms of world P, and one of world Q; each room holds the boards named for it. The board
// "pegs_wide" is a variant of "pegs", and "dice" is a board of its own.
using Boards = List<std::string_view>;

List<std::string> LintBoards(const Boards& hall, const Boards& study, const Boards& yard) {
  std::map<std::string, std::string> files = {
      {"main.json", R"({"name": "Game", "components": [
          {"type": "FetchablesHolder"}, {"type": "LevelManager", "holders": "."},
          {"type": "LevelOrder", "levelManager": ".",
           "defaultLevels": ["Hall.json", "Study.json", "Yard.json"]}]})"},
      {"puzzles/pegs/board.json", R"({"name": "Pegs"})"},
      {"puzzles/pegs_wide/board.json", R"({"use": "puzzles/pegs/board.json"})"},
      {"puzzles/dice/board.json", R"({"name": "Dice"})"},
  };
  const auto room = [&](std::string_view name, std::string_view world, const Boards& boards) {
    files[fmt::format("{}.json", name)] = fmt::format(
        R"({{"type": "SingleLevel", "levelName": "{}", "levelWorld": "{}",
             "taskCollection": [{{"reactionID": "Finish level"}}]}})",
        name, world);
    std::string items;
    for (const std::string_view board : boards) {
      items += fmt::format(R"(, {{"labels": "InteractableAssets", "name": "Zone", "children": [
          {{"use": "puzzles/{}/board.json"}}]}})",
                           board);
    }
    files[fmt::format("{}.items.json", name)] =
        fmt::format(R"({{"labels": ["{}"], "items": [{{"name": "Wall"}}{}]}})", name, items);
  };
  room("Hall", "Cell_P", hall);
  room("Study", "Cell_P", study);
  room("Yard", "Cell_Q", yard);
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files = std::move(files);
  platform::ProvideHeadless(host);
  return lab::Lint(app::GameRegistry(), host);
}

TEST(BoardChecks, ARoomHoldsABoardOnceCountingItsVariants) {
  EXPECT_THAT(LintBoards({"pegs", "dice"}, {}, {"pegs"}), ElementsAre());
  EXPECT_THAT(LintBoards({"pegs", "pegs_wide"}, {}, {}),
              ElementsAre(HasSubstr("Hall.json: the room holds the board pegs 2 times (pegs, "
                                    "pegs_wide)")));
  EXPECT_THAT(LintBoards({}, {}, {"dice", "dice"}),
              ElementsAre(HasSubstr("Yard.json: the room holds the board dice 2 times")));
}

TEST(BoardChecks, TwoRoomsOfOneWorldDoNotShareABoard) {
  EXPECT_THAT(LintBoards({"pegs"}, {"pegs_wide"}, {}),
              ElementsAre(HasSubstr("Hall and Study of world Cell_P hold the board pegs")));
  EXPECT_THAT(LintBoards({"dice"}, {"pegs"}, {"dice"}), ElementsAre());
  EXPECT_THAT(
      LintBoards({"dice"}, {"dice", "pegs"}, {"pegs"}),
      UnorderedElementsAre(HasSubstr("Hall and Study of world Cell_P hold the board dice")));
}

}  // namespace
}  // namespace tests
