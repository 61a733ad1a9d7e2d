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

void Gather(const std::string& folder, List<std::string>& files) {
  const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(
      PHYSFS_enumerateFiles(folder.c_str()), &PHYSFS_freeList);
  for (char** name = names.get(); name && *name; ++name) {
    const std::string path = folder.empty() ? *name : folder + "/" + *name;
    PHYSFS_Stat entry;
    if (!PHYSFS_stat(path.c_str(), &entry)) continue;
    if (entry.filetype == PHYSFS_FILETYPE_DIRECTORY) Gather(path, files);
    if (entry.filetype == PHYSFS_FILETYPE_REGULAR) files.Add(path);
  }
}

}  // namespace

MountedFiles::MountedFiles() {
  if (!PHYSFS_init(nullptr)) throw engine::Fault("cannot read content: " + LastError());
}

MountedFiles::~MountedFiles() { PHYSFS_deinit(); }

engine::Result<> MountedFiles::Mount(const std::string& folderOrPack) {
  return MountAt(folderOrPack, Place::OnTop);
}

engine::Result<> MountedFiles::MountBeneath(const std::string& folderOrPack) {
  return MountAt(folderOrPack, Place::Beneath);
}

void MountedFiles::Unmount(const std::string& folderOrPack) {
  PHYSFS_unmount(folderOrPack.c_str());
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
  List<std::string> files;
  Gather(folder, files);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace platform
