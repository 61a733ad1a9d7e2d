#pragma once

#include <atomic>
#include <future>

#include "engine/core/result.h"
#include "engine/host/content_files.h"

namespace platform {

// What a walk through the mounted files found: the files, and what could not be read, with why.
struct Listing {
  engine::List<std::string> files;
  engine::List<std::string> unreadable;
};

// Content from folders and zip packs, laid over one another. There is one at a time.
class MountedFiles : public engine::ContentFiles {
 public:
  MountedFiles();
  MountedFiles(const MountedFiles&) = delete;
  ~MountedFiles() override;

  // Its files hide those of the same path that were mounted earlier.
  engine::Result<> Mount(const std::string& folderOrPack);
  // Its files hide nothing.
  engine::Result<> MountBeneath(const std::string& folderOrPack);
  void Unmount(const std::string& folderOrPack);

  std::optional<std::string> Read(const std::string& path) const override;
  engine::List<std::string> ListFiles(const std::string& folder) const override;

 private:
  // Listing every file through the library takes a stat of each, under the one lock that every
  // read waits for as well; so where one folder alone is mounted, it is walked directly, each
  // entry's kind coming with its name. The game asks for the whole list early in its launch, so
  // after each change of what is mounted, one listing is made ahead on a thread of its own, while
  // the window opens; the first call for the whole list takes it. A change first stops the listing
  // under way, which would be out of date.
  void ListAhead();
  void DropListingAhead();

  mutable std::future<Listing> listingAhead;
  std::atomic<bool> listingDropped = false;
};

}  // namespace platform
