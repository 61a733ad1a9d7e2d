/*
 * Plays the tutorial page exactly as a reader would build it: the named code blocks become files
 * in a temporary folder, which is mounted as content, and the walk among them must succeed. An
 * edit to the page can therefore fail this test.
 */
#include <fstream>

#include "app/build_info.h"
#include "lab/walk.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

// A block of code is a file when the line before it is that file's name, in backticks.
void WriteFilesOf(const std::string& page, const std::filesystem::path& folder) {
  std::ifstream lines(page);
  std::ofstream file;
  // `before` is updated after each line, in every state, so at a fence it holds the line directly
  // above.
  for (std::string line, before; std::getline(lines, line); before = line) {
    if (!line.starts_with("```")) {
      if (file.is_open()) file << line << '\n';
    } else if (file.is_open()) {
      // An open file is tested for first, so a closing fence ends the block whatever its last line
      // looks like.
      file.close();
    } else if (before.starts_with('`') && before.ends_with('`')) {
      // Cuts off both backticks: a 12-character line around porch.walk gives substr(1, 10).
      const auto path = folder / before.substr(1, before.size() - 2);
      std::filesystem::create_directories(path.parent_path());
      file.open(path);
    }
  }
}

TEST(GuideTest, TheFirstRoomPlaysAsWritten) {
  const TemporaryFolder folder;
  WriteFilesOf(app::SourceFolder() + "/docs/content.md", folder.Path());
  lab::Player player;
  player.Mount(folder.Path());
  const Result<> played = lab::RunWalkFile(player, folder.Path() / "porch.walk");
  EXPECT_TRUE(played) << played.Error();
}

}  // namespace
}  // namespace tests
