#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/result.h"

namespace engine {

// The save: integers, floats and texts by key. Changes are seen at once, and those of one frame
// reach the disk together. By itself it lives in memory; a platform overrides Write.
class StoredSettings {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

  virtual ~StoredSettings() = default;

  // A key that is absent, or holds another kind of value, gives the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, std::string fallback = {}) const;

  void Set(const std::string& key, Value value);
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  bool Has(const std::string& key) const { return values.contains(key); }
  void Delete(const std::string& key);
  void DeleteAll();
  const Values& All() const { return values; }

  // The engine's call at the end of a frame, on pause and on quit. Changes that cannot be written
  // are logged once and kept for the next call.
  void Commit();
  // Whether changes wait in memory because the last attempt to write them failed.
  bool IsFailing() const { return failing; }

 protected:
  // New values by key; none for a deleted key.
  using Changes = std::map<std::string, std::optional<Value>>;

  // Writes all of the changes or none of them.
  virtual Result<> Write(const Changes&) { return Done(); }

  Values values;

 private:
  template <class T>
  T Get(const std::string& key, T fallback) const;

  Changes unwritten;
  bool failing = false;
};

// The running World's save.
StoredSettings& Stored();

}  // namespace engine
