/*
 * Serves content through PhysFS, which holds the mounts in state global to the process. A change
 * of mounts stops the listing under way, alters the search path and starts a new listing on
 * another thread. ListFiles takes that result for the whole tree, and otherwise walks on the
 * caller's thread. A walk goes through the file system where a single folder is mounted, and
 * through PhysFS in other cases; both give paths relative to the mount, sorted.
 */
#include "platform/desktop/mounted_files.h"

#include <physfs.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::List;
using engine::LogError;

std::string LastError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

enum class Place { OnTop, Beneath };

engine::Result<> MountAt(const std::string& folderOrPack, Place place) {
  // The last argument of PHYSFS_mount is true to append to the search path. PhysFS takes the first
  // match, so an appended mount is asked last and hides nothing.
  if (PHYSFS_mount(folderOrPack.c_str(), nullptr, place == Place::Beneath)) return engine::Done();
  return engine::Failure{folderOrPack + ": " + LastError()};
}

void Gather(const std::string& folder, Listing& listing, const std::atomic<bool>& dropped) {
  const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(
      PHYSFS_enumerateFiles(folder.c_str()), &PHYSFS_freeList);
  // The names are null if the library fails, and the folder then adds nothing. The flag is looked
  // at before each entry, at every depth, so a dropped walk ends soon.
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

// The one folder that is mounted at the top, if nothing else is mounted.
std::optional<fs::path> OnlyFolder() {
  const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> mounted(PHYSFS_getSearchPath(),
                                                                   &PHYSFS_freeList);
  // The list ends with a null, so a second entry that is not null means that mounts overlap, and
  // just the library can tell which file wins.
  if (!mounted || !mounted.get()[0] || mounted.get()[1]) return std::nullopt;
  const char* point = PHYSFS_getMountPoint(mounted.get()[0]);
  std::error_code error;
  if (!point || std::string_view(point) != "/" || !fs::is_directory(mounted.get()[0], error)) {
    return std::nullopt;
  }
  return fs::path(mounted.get()[0]);
}

// The same walk as Gather, in a folder, where each entry's kind comes with its name and needs no
// stat. Links are passed over, as the library does.
void GatherInFolder(const fs::path& root, const std::string& folder, Listing& listing,
                    const std::atomic<bool>& dropped) {
  std::error_code error;
  // A default iterator is the end.
  fs::directory_iterator entries(root / folder, error), end;
  // As with the library, a folder that cannot be read lists nothing.
  for (; !error && entries != end && !dropped; entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    const std::string name = entry.path().filename().string();
    const std::string path = folder.empty() ? name : folder + "/" + name;
    if (entry.is_symlink(error)) continue;
    if (entry.is_directory(error)) {
      GatherInFolder(root, path, listing, dropped);
    } else if (entry.is_regular_file(error)) {
      listing.files.Add(path);
    } else {
      listing.unreadable.Add(path + ": " +
                             (error ? error.message() : "it is no plain file or folder"));
    }
  }
}

Listing Listed(const std::string& folder, const std::atomic<bool>& dropped) {
  Listing listing;
  if (const std::optional<fs::path> root = OnlyFolder()) {
    GatherInFolder(*root, folder, listing, dropped);
  } else {
    Gather(folder, listing, dropped);
  }
  // Folders list their entries in no fixed order; sorting makes the result the same for either
  // walk.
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
  // The walk uses the library, so it must be over before the library shuts down.
  DropListingAhead();
  PHYSFS_deinit();
}

engine::Result<> MountedFiles::Mount(const std::string& folderOrPack) {
  DropListingAhead();
  engine::Result<> mounted = MountAt(folderOrPack, Place::OnTop);
  // Also done after a failed mount, since the earlier listing has been dropped by then.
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
  // Cleared before the thread starts. No earlier walk may still be running here, as it would miss
  // its signal to stop; the callers see to that by dropping it first.
  listingDropped = false;
  listingAhead = std::async(std::launch::async, [this] { return Listed("", listingDropped); });
}

void MountedFiles::DropListingAhead() {
  if (!listingAhead.valid()) return;
  // The flag makes the walk return early with a partial listing, which is thrown away below and so
  // never reaches ListFiles.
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
  // A file of 40000 bytes comes as 16384, 16384 and 7232, and then 0 ends the loop. An empty file
  // gives an empty string, not nullopt.
  while ((count = PHYSFS_readBytes(file.get(), block, sizeof block)) > 0)
    bytes.append(block, count);
  // What was read before the failure is discarded, so a caller never gets part of a file.
  if (count < 0) {
    LogError("Cannot read {}: {}", path, LastError());
    return std::nullopt;
  }
  return bytes;
}

List<std::string> MountedFiles::ListFiles(const std::string& folder) const {
  // Waits for the walk if it is still under way. Taking the result leaves the future invalid, so a
  // later call for the whole list walks afresh until a change of mounts lists ahead again.
  if (folder.empty() && listingAhead.valid()) return Reported(listingAhead.get());
  return Reported(Listed(folder, std::atomic<bool>(false)));
}

}  // namespace platform
