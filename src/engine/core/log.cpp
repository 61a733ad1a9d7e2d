/*
 * Passes each log line to the handlers of the living listeners, in order of registration. WriteLog
 * and the constructor and destructor of LogListener share one list of handlers under one mutex.
 * ConsoleLog only makes a handler, which prints once a LogListener holds it.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

// Recursive, so that a handler can write a line itself without locking up its own thread.
std::recursive_mutex mutex;
std::vector<const LogListener::Handler*> handlers;

spdlog::level::level_enum ToConsoleLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  for (const auto* handler : handlers) (*handler)(level, text);
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  const std::scoped_lock lock(mutex);
  // The member, since the parameter of the same name has been moved from. Its address is kept, so
  // a listener must stay where it was built.
  handlers.push_back(&this->handler);
}

LogListener::~LogListener() {
  // Waits for a line in progress on another thread, so that its handler is not destroyed during
  // the call.
  const std::scoped_lock lock(mutex);
  std::erase(handlers, &handler);
}

LogListener::Handler ConsoleLog(LogLevel least) {
  // A sink without a lock is enough, as WriteLog calls handlers one at a time.
  auto logger =
      std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  logger->set_pattern("%T.%e %^%l%$: %v");
  return [logger, least](LogLevel level, std::string_view text) {
    if (level >= least) logger->log(ToConsoleLevel(level), WithoutColourTags(text));
  };
}

std::string WithoutColourTags(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    const std::size_t close = rest.find('>');
    // "<color=red>Hi</color>" gives "Hi"; other tags and an unclosed one are kept.
    const bool tag = close != std::string_view::npos &&
                     (rest.starts_with("<color=") || rest.starts_with("</color>"));
    if (tag) {
      at += close + 1;
    } else {
      plain += text[at++];
    }
  }
  return plain;
}

std::string_view NameOfLevel(LogLevel level) {
  constexpr std::string_view kNames[] = {"info", "warning", "error", "fault"};
  return kNames[static_cast<int>(level)];
}

}  // namespace engine
