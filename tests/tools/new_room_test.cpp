#include <fstream>

#include "app/build_info.h"
#include "app/start.h"
#include "lab/lint.h"
#include "lab/new_room.h"
#include "lab/walk.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

class NewRoomTest : public testing::Test {
 protected:
  NewRoomTest() {
    fs::create_directories(root / "content/level");
    fs::create_directories(root / "content/wings/g");
    fs::copy_file(content / "level/levels.json", root / "content/level/levels.json");
  }

  // The game's content with the new files laid over it.
  lab::PlayerOptions Options() const {
    return {.contentFolders = {content.string(), (root / "content").string()}};
  }

  const TemporaryFolder folder;
  const fs::path root = folder.Path();
  const fs::path content = fs::path(app::SourceFolder()) / "content";
};

TEST_F(NewRoomTest, ARoomStartsWithWhatTheLintTheHintsAndItsWalkAccept) {
  const auto written = lab::MakeRoom(root, "g_7");
  ASSERT_TRUE(written) << written.Error();
  EXPECT_EQ(written->Count(), 5);
  for (const fs::path& path : *written) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(root / "tools/art/pictures/rooms_g_7.py"));

  // One player at a time, as each mounts the content folders.
  {
    lab::Player linted(Options());
    EXPECT_THAT(lab::Lint(app::GameRegistry(), linted.host), testing::IsEmpty());
  }
  {
    lab::Player hinted(Options());
    const Result<> hints = lab::RunWalk(
        hinted,
        "store TutorialCompleted yes\nlevel Level_G_7\nfollow hints\nexpect dialog LevelDone",
        "hints");
    EXPECT_TRUE(hints) << hints.Error();
  }
  lab::Player walker(Options());
  const Result<> walked = lab::RunWalkFile(walker, root / "tests/walks/rooms/g_7.walk");
  EXPECT_TRUE(walked) << walked.Error();
}

TEST_F(NewRoomTest, ACodeMustNameAWingAndARoomThatIsNotThereYet) {
  ASSERT_TRUE(lab::MakeRoom(root, "g_7"));
  const std::pair<std::string, std::string> cases[] = {
      {"G7", "is no room code"},
      {"g_7/../x", "is no room code"},
      {"d_1", "there is no wing \"d\""},
      {"g_7", "is there already"},
  };
  for (const auto& [code, message] : cases) {
    EXPECT_THAT(lab::MakeRoom(root, code).Error(), HasSubstr(message)) << code;
  }
  std::ifstream list(root / "content/level/levels.json");
  const std::string text(std::istreambuf_iterator<char>(list), {});
  EXPECT_EQ(text.find("rooms/g_7/level.json"), text.rfind("rooms/g_7/level.json"));
}

}  // namespace
}  // namespace tests
