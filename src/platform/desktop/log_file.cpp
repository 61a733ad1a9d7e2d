/*
 * Appends each log message to a file as one line with its time and level, and moves the file aside
 * once the next line would take it past the limit. The listener calls Write, which counts bytes in
 * `size` instead of asking the file system each time; Open sets that count from the file on disk.
 */
#include "platform/desktop/log_file.h"

#include <fmt/chrono.h>

#include <chrono>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

LogFile::LogFile(const fs::path& folder, std::uintmax_t mostBytes)
    : path(folder / kFile),
      previous(folder / kPrevious),
      mostBytes(mostBytes),
      listener([this](LogLevel level, std::string_view text) { Write(level, text); }) {
  Open();
}

void LogFile::Open() {
  std::error_code error;
  size = fs::file_size(path, error);
  if (error) size = 0;
  stream = std::ofstream(path, std::ios::app | std::ios::binary);
}

// A line that cannot be written is lost; the game goes on without its log.
void LogFile::Write(LogLevel level, std::string_view text) {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  const auto second = floor<seconds>(now);
  const std::string line = fmt::format("{:%F %T}.{:03} {}: {}\n", second, (now - second).count(),
                                       NameOfLevel(level), WithoutColourTags(text));
  // With a limit of 1000, 950 bytes held and a line of 80, the file is moved first. An empty file
  // takes even a line above the limit, as moving it would gain nothing.
  if (size > 0 && size + line.size() > mostBytes) {
    stream.close();
    std::error_code error;
    // If the move fails, Open finds the old file again with its true size; logging goes on there,
    // and the next line tries again.
    fs::rename(path, previous, error);
    Open();
  }
  stream << line << std::flush;
  size += line.size();
}

}  // namespace platform
