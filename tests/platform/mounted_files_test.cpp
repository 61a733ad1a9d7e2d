// The listing of mounted content, by a walk of its own in a folder and through the library
// otherwise.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/desktop/mounted_files.h"
#include "platform/services/data_folder.h"

namespace tests {
namespace {

using namespace engine;
using namespace platform;
using testing::ElementsAre;
namespace fs = std::filesystem;

// Two ways of listing have to agree: the walk used for a single mounted folder and the library's,
// used once a second one is mounted. The expected names are sorted, relative to the mount, and
// include hidden files.
TEST(MountedFilesTest, AFolderListsAsThroughTheLibrary) {
  DataFolder scratch{""};
  for (const char* file : {"main.json", "rooms/hall/room.json", "rooms/hall/art.svg",
                           "rooms/attic.json", "sounds/.hidden", "b/a.txt"}) {
    ASSERT_TRUE(scratch.Write(std::string("content/") + file, "x"));
  }
  const fs::path content = scratch.Root() / "content";
  // An empty folder, links to a file and to a folder, and a pipe must all stay out of the list.
  // Following the folder link would list the rooms twice.
  fs::create_directories(content / "empty");
  fs::create_symlink(content / "main.json", content / "linked.json");
  fs::create_directory_symlink(content / "rooms", content / "linked");
  ASSERT_EQ(mkfifo((content / "rooms/pipe").c_str(), 0600), 0);
  fs::create_directories(scratch.Root() / "nothing");

  MountedFiles files;
  ASSERT_TRUE(files.Mount(content.string()));
  const List<std::string> own = files.ListFiles("");
  EXPECT_THAT(own, ElementsAre("b/a.txt", "main.json", "rooms/attic.json", "rooms/hall/art.svg",
                               "rooms/hall/room.json", "sounds/.hidden"));
  EXPECT_THAT(files.ListFiles("rooms"),
              ElementsAre("rooms/attic.json", "rooms/hall/art.svg", "rooms/hall/room.json"));
  EXPECT_THAT(files.ListFiles("absent"), ElementsAre());

  // With a second folder, the library walks them both.
  ASSERT_TRUE(files.MountBeneath((scratch.Root() / "nothing").string()));
  // The added folder is empty, so the result may differ only by the way it was found.
  EXPECT_EQ(files.ListFiles(""), own);
  EXPECT_EQ(files.ListFiles("rooms"),
            (List<std::string>{"rooms/attic.json", "rooms/hall/art.svg", "rooms/hall/room.json"}));
}

}  // namespace
}  // namespace tests
