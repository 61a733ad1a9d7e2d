/*
 * Turns each event or user property into one line of JSON, stamped with the time and the service,
 * and appends it to a file. The file is opened anew for each line, and its size is checked first.
 */
#include "platform/desktop/analytics_journal.h"

#include <fstream>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

void AnalyticsJournal::SetUserProperty(const std::string& name, const std::string& value) {
  Append(AnalyticsService::Main, {{"property", name}, {"value", value}});
}

void AnalyticsJournal::Record(AnalyticsService service, const std::string& event,
                              const Parameters& parameters) {
  Json values = Json::Object();
  values.Members() = parameters;
  Append(service, {{"event", event}, {"parameters", values}});
}

// A line that cannot be written is lost, as an event is that a service drops.
void AnalyticsJournal::Append(AnalyticsService service, const Parameters& members) {
  Json entry = Json::Object();
  entry.Set("time", EpochSeconds(calendar.Now()));
  entry.Set("service", NameOf(service));
  for (const auto& [key, value] : members) entry.Set(key, value);
  const std::string line = entry.Dump() + "\n";

  std::error_code error;
  // Before the first line there is no file, which sets `error`; the rename is then skipped and the
  // stream creates the file.
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size + line.size() > mostBytes) {
    // The rename replaces an earlier previous file, so the oldest lines go.
    fs::rename(file, fs::path(file).replace_extension(".previous.jsonl"), error);
  }
  std::ofstream(file, std::ios::app) << line;
}

}  // namespace platform
