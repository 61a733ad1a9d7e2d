#pragma once

#include <filesystem>

#include "engine/host/calendar.h"
#include "platform/services/recording_analytics.h"

namespace platform {

// Writes events and user properties to analytics.jsonl, a JSON object to a line. A full file
// becomes analytics.previous.jsonl, so the two never hold more than twice `mostBytes`.
class AnalyticsJournal : public RecordingAnalytics {
 public:
  AnalyticsJournal(const std::filesystem::path& folder, const engine::Calendar& calendar,
                   std::size_t mostBytes = 1 << 20)
      : file(folder / "analytics.jsonl"), calendar(calendar), mostBytes(mostBytes) {}

  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  void Record(engine::AnalyticsService service, const std::string& event,
              const Parameters& parameters) override;
  void Append(engine::AnalyticsService service, const Parameters& members);

  std::filesystem::path file;
  const engine::Calendar& calendar;
  std::size_t mostBytes;
};

}  // namespace platform
