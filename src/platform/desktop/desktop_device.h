/*
 * Answers the engine's questions about the machine and the time on a desktop. The device hands
 * back the version name and the start messages that it was built with, while the calendar adds no
 * state of its own.
 */
#pragma once

#include <filesystem>

#include "engine/host/calendar.h"
#include "engine/host/device.h"

namespace platform {

// Throws when the environment names no home.
std::filesystem::path UserDataFolder();

class DesktopDevice : public engine::Device {
 public:
  DesktopDevice(std::filesystem::path dataFolder, std::string versionName,
                engine::List<Message> messages)
      : dataFolder(std::move(dataFolder)),
        versionName(std::move(versionName)),
        messages(std::move(messages)) {}

  std::string Locale() const override;
  // Version 1.2.3 has the code 10203.
  int VersionCode() const override;
  std::string VersionName() const override { return versionName; }
  engine::Reachability NetworkReachability() const override;
  int FreeMegabytes() const override;

 private:
  void Browse(const std::string& address) override;
  // Gives a copy and leaves the member as it was, so asking twice gives the same messages.
  engine::List<Message> StartMessages() const override { return messages; }

  std::filesystem::path dataFolder;
  std::string versionName;
  engine::List<Message> messages;
};

class SystemCalendar : public engine::Calendar {
 public:
  engine::Instant Now() const override;
  std::chrono::seconds UtcOffset(engine::Instant moment) const override;
};

}  // namespace platform
