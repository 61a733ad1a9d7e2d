/*
 * Keeps the save in memory and hands its changes on in batches. Set and Delete update `values` for
 * readers at once and note the same change in `unwritten`; Commit passes that map to Write and
 * empties it only on success. Stored() reaches the settings through the World's Committer, whose
 * constructor ties Commit to the frame.
 */
#include "engine/host/stored_settings.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Ties the host's save to the frames of one World.
struct Committer {
  explicit Committer(World& world) : settings(world.host.Get<StoredSettings>()) {
    world.During(Phase::Commit, [this] { settings.Commit(); });
  }
  // The callback registered above holds `this`, so the object must stay where it was built.
  Committer(const Committer&) = delete;
  // The game ends: one more try, and then what the disk would not take is lost.
  ~Committer() {
    settings.Commit();
    if (settings.IsFailing()) LogError("The game ends, and what it could not save is lost");
  }

  StoredSettings& settings;
};

}  // namespace

// Nothing is converted: an int 3 read through GetFloat gives the fallback.
template <class T>
T StoredSettings::Get(const std::string& key, T fallback) const {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int StoredSettings::GetInt(const std::string& key, int fallback) const {
  return Get(key, fallback);
}

float StoredSettings::GetFloat(const std::string& key, float fallback) const {
  return Get(key, fallback);
}

std::string StoredSettings::GetString(const std::string& key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void StoredSettings::Set(const std::string& key, Value value) {
  const auto found = values.find(key);
  // An equal value causes no write. Int 1 and float 1 count as different, since a variant compares
  // its type first.
  if (found != values.end() && found->second == value) return;
  unwritten[key] = value;
  values[key] = std::move(value);
}

void StoredSettings::Delete(const std::string& key) {
  if (!Has(key)) return;
  // Replaces a value still waiting under this key, so Write sees just the deletion.
  unwritten[key] = std::nullopt;
  values.erase(key);
}

void StoredSettings::DeleteAll() {
  for (const auto& [key, value] : values) unwritten[key] = std::nullopt;
  values.clear();
}

void StoredSettings::Commit() {
  if (unwritten.empty()) return;
  const Result<> written = Write(unwritten);
  if (written) unwritten.clear();
  // `failing` still tells how the previous attempt went, so a line is logged only when the outcome
  // changes.
  if (written && failing) Log("Saving works again");
  if (!written && !failing) LogError("Cannot save, and will keep trying: {}", written.Error());
  failing = !written;
}

StoredSettings& Stored() { return World::Current().Get<Committer>().settings; }

}  // namespace engine
