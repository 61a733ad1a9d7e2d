#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/stored_settings.h"
#include "platform/services/data_folder.h"

struct sqlite3;

namespace platform {

// The save as an SQLite database, one transaction for each frame that changed something.
class SqliteSettings : public engine::StoredSettings {
 public:
  static constexpr const char* kFile = "save.db";

  // A damaged file is set aside under another name. One that cannot be written is read from a
  // copy, and saving fails until it can be. Throws when a sound one cannot be read even so.
  // Read-only, the file stays as it is: it is read from a copy, damage is only reported, and what
  // is stored later stays in memory.
  explicit SqliteSettings(std::filesystem::path file, Access access = Access::ReadWrite);

 private:
  engine::Result<> Write(const Changes& changes) override;

  // These throw an SqliteError.
  void Open(const std::filesystem::path& path);
  void Load();
  void LoadCopy();
  void Apply(const Changes& changes);

  void SetAside(const std::string& reason);

  std::filesystem::path file;
  Access access;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace platform
