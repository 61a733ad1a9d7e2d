#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/stored_settings.h"

struct sqlite3;

namespace platform {

// The save as an SQLite database, one transaction for each frame that changed something.
class SqliteSettings : public engine::StoredSettings {
 public:
  static constexpr const char* kFile = "save.db";

  // A damaged file is set aside under another name. Throws when a sound one cannot be read.
  explicit SqliteSettings(std::filesystem::path file);

 private:
  engine::Result<> Write(const Changes& changes) override;

  // These throw an SqliteError.
  void Open();
  void Load();
  void Apply(const Changes& changes);

  void SetAside(const std::string& reason);

  std::filesystem::path file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace platform
