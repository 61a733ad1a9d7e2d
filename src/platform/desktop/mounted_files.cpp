#include "platform/desktop/mounted_files.h"

#include <physfs.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"

namespace platform {
namespace {

using engine::List;
using engine::LogError;

std::string LastError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

enum class Place { OnTop, Beneath };

engine::Result<> MountAt(const std::string& folderOrPack, Place place) {
  if (PHYSFS_mount(folderOrPack.c_str(), nullptr, place == Place::Beneath)) return engine::Done();
  return engine::Failure{folderOrPack + ": " + LastError()};
}

void Gather(const std::string& folder, Listing& listing, const std::atomic<bool>& dropped) {
  const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(
      PHYSFS_enumerateFiles(folder.c_str()), &PHYSFS_freeList);
  for (char** name = names.get(); name && *name && !dropped; ++name) {
    const std::string path = folder.empty() ? *name : folder + "/" + *name;
    PHYSFS_Stat entry;
    if (!PHYSFS_stat(path.c_str(), &entry)) {
      listing.unreadable.Add(path + ": " + LastError());
    } else if (entry.filetype == PHYSFS_FILETYPE_DIRECTORY) {
      Gather(path, listing, dropped);
    } else if (entry.filetype == PHYSFS_FILETYPE_REGULAR) {
      listing.files.Add(path);
    } else {
      listing.unreadable.Add(path + ": it is no plain file or folder");
    }
  }
}

Listing Listed(const std::string& folder, const std::atomic<bool>& dropped) {
  Listing listing;
  Gather(folder, listing, dropped);
  std::sort(listing.files.begin(), listing.files.end());
  return listing;
}

// Logged by the caller's thread, as the listing ahead has its own.
List<std::string> Reported(Listing listing) {
  for (const std::string& reason : listing.unreadable) LogError("Cannot read {}", reason);
  return std::move(listing.files);
}

}  // namespace

MountedFiles::MountedFiles() {
  if (!PHYSFS_init(nullptr)) throw engine::Fault("cannot read content: " + LastError());
}

MountedFiles::~MountedFiles() {
  DropListingAhead();
  PHYSFS_deinit();
}

engine::Result<> MountedFiles::Mount(const std::string& folderOrPack) {
  DropListingAhead();
  engine::Result<> mounted = MountAt(folderOrPack, Place::OnTop);
  ListAhead();
  return mounted;
}

engine::Result<> MountedFiles::MountBeneath(const std::string& folderOrPack) {
  DropListingAhead();
  engine::Result<> mounted = MountAt(folderOrPack, Place::Beneath);
  ListAhead();
  return mounted;
}

void MountedFiles::Unmount(const std::string& folderOrPack) {
  DropListingAhead();
  PHYSFS_unmount(folderOrPack.c_str());
  ListAhead();
}

void MountedFiles::ListAhead() {
  listingDropped = false;
  listingAhead = std::async(std::launch::async, [this] { return Listed("", listingDropped); });
}

void MountedFiles::DropListingAhead() {
  if (!listingAhead.valid()) return;
  listingDropped = true;
  listingAhead.wait();
  listingAhead = {};
}

std::optional<std::string> MountedFiles::Read(const std::string& path) const {
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()),
                                                                   &PHYSFS_close);
  if (!file) {
    // Asking for a file that may be absent is usual; one that is there and unreadable is not.
    const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const bool isNoFile = code == PHYSFS_ERR_NOT_FOUND || code == PHYSFS_ERR_BAD_FILENAME ||
                          code == PHYSFS_ERR_NOT_A_FILE;
    if (!isNoFile) LogError("Cannot read {}: {}", path, PHYSFS_getErrorByCode(code));
    return std::nullopt;
  }
  std::string bytes;
  char block[16384];
  PHYSFS_sint64 count = 0;
  while ((count = PHYSFS_readBytes(file.get(), block, sizeof block)) > 0)
    bytes.append(block, count);
  if (count < 0) {
    LogError("Cannot read {}: {}", path, LastError());
    return std::nullopt;
  }
  return bytes;
}

List<std::string> MountedFiles::ListFiles(const std::string& folder) const {
  if (folder.empty() && listingAhead.valid()) return Reported(listingAhead.get());
  return Reported(Listed(folder, std::atomic<bool>(false)));
}

}  // namespace platform
