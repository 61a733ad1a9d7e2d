#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace platform {

// Keeps the whole diagnostic log in latchkey.log, beside the save, as plain text. A full file
// becomes latchkey.previous.log, so the two never hold much more than twice `mostBytes`.
class LogFile {
 public:
  static constexpr const char* kFile = "latchkey.log";
  static constexpr const char* kPrevious = "latchkey.previous.log";

  explicit LogFile(const std::filesystem::path& folder, std::uintmax_t mostBytes = 1 << 20);
  LogFile(const LogFile&) = delete;

 private:
  void Write(engine::LogLevel level, std::string_view text);
  void Open();

  std::filesystem::path path, previous;
  std::uintmax_t mostBytes;
  std::uintmax_t size = 0;
  std::ofstream stream;
  engine::LogListener listener;
};

}  // namespace platform
