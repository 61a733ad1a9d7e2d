#pragma once

#include <filesystem>
#include <functional>

#include "engine/host/data_files.h"

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Whether the game's files may change. A check of a save opens them read-only.
enum class Access { ReadWrite, ReadOnly };

// The folder that holds the save and everything else that the game keeps.
class DataFolder : public engine::DataFiles {
 public:
  // A file being written. It takes its name only once it is whole; if not, nothing is left of it.
  // One thread at a time may use it, and it must not outlive its folder.
  class Draft {
   public:
    Draft(const DataFolder& folder, std::filesystem::path target);
    Draft(const Draft&) = delete;
    ~Draft();

    engine::Result<> Append(std::string_view bytes);
    engine::Result<> Finish();
    const std::filesystem::path& Path() const { return path; }

   private:
    bool IsPermitted() const;
    engine::Failure LastError() const;

    const DataFolder& folder;
    std::filesystem::path target;
    std::filesystem::path path;
    int descriptor = -1;
    int openError = 0;
  };

  // Makes the folder and claims it; throws if another game has. An empty path stands for a
  // temporary folder, which vanishes with this object. Read-only, the folder must be there, and
  // every write and draft fails.
  explicit DataFolder(std::filesystem::path path, Access access = Access::ReadWrite);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder() override;

  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;
  engine::Result<> Write(const std::string& path, std::string_view bytes) override;

  const std::filesystem::path& Root() const { return root; }
  bool IsReadOnly() const { return access == Access::ReadOnly; }

  // Asked before each write, flush and rename; true makes that one fail as on a full disk.
  std::function<bool()> injectFault;

 private:
  void Claim();
  void RemoveLeftDrafts() const;

  std::filesystem::path root;
  Access access;
  bool temporary;
  int lock = -1;
};

}  // namespace platform
