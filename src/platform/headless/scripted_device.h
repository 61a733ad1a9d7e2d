/*
 * Answers questions about the device from public fields, read afresh at each call, so a test's
 * change counts from the next question. Links are not opened but announced on the switchboard,
 * which the host must hold before this is made.
 */
#pragma once

#include <optional>

#include "engine/host/device.h"
#include "platform/headless/switchboard.h"

namespace platform {

// A device that is whatever a test sets.
class ScriptedDevice : public engine::Device {
 public:
  explicit ScriptedDevice(engine::Host& host) : switchboard(host.Get<Switchboard>()) {}

  std::string Locale() const override { return locale; }
  int VersionCode() const override { return versionCode; }
  std::string VersionName() const override { return versionName; }
  int SystemLevel() const override { return systemLevel; }
  engine::Rect SafeArea() const override { return safeArea.value_or(Device::SafeArea()); }
  // ScriptedNetwork and ScriptedPacks look at this too, so setting None makes their work fail as
  // offline.
  engine::Reachability NetworkReachability() const override { return reachability; }
  int FreeMegabytes() const override { return freeMegabytes; }

  std::string locale = "en_GB";
  int versionCode = 1;
  std::string versionName = "1.0.0";
  int systemLevel = Device::SystemLevel();
  // While unset, the safe area is the one that Device gives by default.
  std::optional<engine::Rect> safeArea;
  engine::Reachability reachability = engine::Reachability::WifiOrWired;
  int freeMegabytes = 10'000;
  engine::List<Message> messages;

 private:
  void Browse(const std::string& address) override { switchboard.happened("link", address); }
  // The messages are not used up: each call gives the same list.
  engine::List<Message> StartMessages() const override { return messages; }

  Switchboard& switchboard;
};

}  // namespace platform
