/*
 * Tests the tool that writes the files of a new room. Each test lets lab::MakeRoom write into a
 * temporary project that has just enough for it to work on. The new files are then judged by the
 * lint, by following hints and by their own walk, or are read as text. The real content lies
 * beneath them and is only read.
 */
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
    // A wing exists for the tool when its folder does: g is there from the start, and d only in
    // the test that creates it.
    fs::create_directories(root / "content/wings/g");
    // The list of levels is copied because the new room is entered in it, which must not happen in
    // the project's own file.
    fs::copy_file(content / "level/levels.json", root / "content/level/levels.json");
  }

  // The game's content with the new files laid over it.
  lab::PlayerOptions Options() const {
    // The temporary folder comes second, so its list of levels, with the new room in it, is laid
    // over the game's.
    return {.contentFolders = {content.string(), (root / "content").string()}};
  }

  // Members are initialised in the order of their declaration, so `folder` has to stand before
  // `root`, which is made from its path.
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
    // Nothing but hints plays the room, so reaching the dialog shows that the starting room can be
    // finished and that its hints lead all the way.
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

// A wing whose items place no backdrop gives each new room one of its own, on the wing's walls.
TEST_F(NewRoomTest, ARoomOfAWingThatSharesNoBackdropStartsWithItsOwn) {
  const auto text = [](const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  // The wing d gets a list that places nothing, while g has no list at all in this project. Only
  // the first must give its room a backdrop, and the last check below uses g_7 for the contrast.
  fs::create_directories(root / "content/wings/d");
  std::ofstream(root / "content/wings/d/wing.items.json")
      << R"({ "labels": ["Cell_D"], "items": [] })";
  ASSERT_TRUE(lab::MakeRoom(root, "d_7"));
  ASSERT_TRUE(lab::MakeRoom(root, "g_7"));

  EXPECT_THAT(text(root / "content/rooms/d_7/room.items.json"),
              HasSubstr(R"("use": "common/backdrop.json", "with": { "room": "d_7" })"));
  // The picture script must draw the very file that the room's items use, at the measures of the
  // wing.
  EXPECT_THAT(text(root / "tools/art/pictures/rooms_d_7.py"),
              HasSubstr("@picture(\"rooms/d_7/backdrop.svg\", wings.WIDTH, wings.HEIGHT)"));
  EXPECT_THAT(text(root / "tools/art/pictures/rooms_d_7.py"),
              HasSubstr("wings.room_backdrop(c, \"d\")"));
  EXPECT_THAT(text(root / "content/rooms/g_7/room.items.json"),
              Not(HasSubstr("common/backdrop.json")));
}

// The code becomes part of file paths, so the whole of it must have the right form: "g_7/../x"
// begins well and is refused. "d_1" is well formed and fails only because this project has no wing
// d.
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
  // The first and the last match coincide when the refused second attempt has not entered the room
  // again.
  EXPECT_EQ(text.find("rooms/g_7/level.json"), text.rfind("rooms/g_7/level.json"));
}

}  // namespace
}  // namespace tests
