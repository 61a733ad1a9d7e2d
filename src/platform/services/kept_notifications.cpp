/*
 * Keeps scheduled notifications as a JSON array in one file of the data folder. Schedule and
 * CancelAll read the file afresh, and what they change is written back whole, so no copy of the
 * schedule is held in memory.
 */
#include "platform/services/kept_notifications.h"

#include "engine/core/log.h"
#include "engine/host/calendar.h"
#include "engine/host/data_files.h"

namespace platform {
namespace {

using namespace engine;

Json ToJson(const Notification& notification, Instant now) {
  const Color& color = notification.color;
  Json entry = Json::Object();
  // The delay becomes a point in time: 60 seconds asked for at 1000 is stored as due at 1060, so a
  // reader need not know when the entry was written.
  entry.Members() = {{"id", notification.id},
                     {"due", EpochSeconds(now) + notification.delaySeconds},
                     {"payload", notification.payload},
                     {"title", notification.title},
                     {"body", notification.body},
                     {"icon", notification.icon},
                     {"picture", notification.picture},
                     {"sound", notification.sound},
                     {"color", Json::Array({color.r, color.g, color.b})}};
  return entry;
}

}  // namespace

void KeptNotifications::Schedule(const Notification& notification) {
  List<Json> schedule = Load();
  // An id has at most one entry, so scheduling it again replaces the earlier one.
  schedule.RemoveIf([&](const Json& entry) { return entry["id"].Integer() == notification.id; });
  schedule.Add(ToJson(notification, host.Get<Calendar>().Now()));
  Save(std::move(schedule));
}

void KeptNotifications::CancelAll() {
  // With nothing scheduled there is no write, so cancelling does not create the file.
  if (!Load().empty()) Save({});
}

List<Json> KeptNotifications::Load() const {
  // A file that is absent or does not parse counts as an empty schedule.
  const Result<Json> schedule = Json::Parse(host.Get<DataFiles>().Read(kFile).value_or("[]"));
  return schedule ? schedule->Items() : List<Json>();
}

void KeptNotifications::Save(List<Json> schedule) const {
  const Result<> saved =
      host.Get<DataFiles>().Write(kFile, Json::Array(std::move(schedule)).Dump(2));
  if (!saved) LogWarning("Cannot keep the notifications: {}", saved.Error());
}

}  // namespace platform
