#include "platform/desktop/mounted_files.h"

#include <physfs.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

using engine::List;

std::string LastError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

enum class Place { OnTop, Beneath };

engine::Result<> MountAt(const std::string& folderOrPack, Place place) {
  if (PHYSFS_mount(folderOrPack.c_str(), nullptr, place == Place::Beneath)) return engine::Done();
  return engine::Failure{folderOrPack + ": " + LastError()};
}

void Gather(const std::string& folder, List<std::string>& files, const std::atomic<bool>& dropped) {
  const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(
      PHYSFS_enumerateFiles(folder.c_str()), &PHYSFS_freeList);
  for (char** name = names.get(); name && *name && !dropped; ++name) {
    const std::string path = folder.empty() ? *name : folder + "/" + *name;
    PHYSFS_Stat entry;
    if (!PHYSFS_stat(path.c_str(), &entry)) continue;
    if (entry.filetype == PHYSFS_FILETYPE_DIRECTORY) Gather(path, files, dropped);
    if (entry.filetype == PHYSFS_FILETYPE_REGULAR) files.Add(path);
  }
}

List<std::string> Listed(const std::string& folder, const std::atomic<bool>& dropped) {
  List<std::string> files;
  Gather(folder, files, dropped);
  std::sort(files.begin(), files.end());
  return files;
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
  if (!file) return std::nullopt;
  std::string bytes;
  char block[16384];
  PHYSFS_sint64 count = 0;
  while ((count = PHYSFS_readBytes(file.get(), block, sizeof block)) > 0)
    bytes.append(block, count);
  return count < 0 ? std::nullopt : std::optional(std::move(bytes));
}

List<std::string> MountedFiles::ListFiles(const std::string& folder) const {
  if (folder.empty() && listingAhead.valid()) return listingAhead.get();
  return Listed(folder, std::atomic<bool>(false));
}

}  // namespace platform
