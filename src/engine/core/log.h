#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Error is what the game reports on purpose; Fault is an exception that the engine caught.
enum class LogLevel { Info, Warning, Error, Fault };

void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Hears every log line for as long as it lives. Lines may come from any thread, one at a time.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Handler handler;
};

// A listener's handler that prints lines of `least` and above to the standard error stream.
LogListener::Handler ConsoleLog(LogLevel least);

// The line without the colour tags that the game writes into some of its diagnostics.
std::string WithoutColourTags(std::string_view text);

// "info", "warning", "error" or "fault", as the log shows it.
std::string_view NameOfLevel(LogLevel level);

}  // namespace engine
