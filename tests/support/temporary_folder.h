#pragma once

#include "platform/services/data_folder.h"

namespace tests {

// An empty folder that vanishes, with all that is in it, when the test ends.
class TemporaryFolder {
 public:
  TemporaryFolder() { std::filesystem::create_directory(path); }

  const std::filesystem::path& Path() const { return path; }

 private:
  platform::DataFolder owner{""};
  std::filesystem::path path = owner.Root() / "files";  // not itself claimed by a game
};

}  // namespace tests
