/*
 * Stores the running version code the first time the game starts, so that later versions can tell
 * since when the player has been playing. OnCreate fills CURRENT_VERSION before anything is stored
 * or compared, and both SetVersionStarted and IsLatestVersion read it.
 */
#include "game/level/progress/version_controller.h"

#include "engine/host/device.h"
#include "engine/host/stored_settings.h"

namespace game::level {
namespace {

constexpr const char* kStartVersionKey = "start_version";

}  // namespace

void VersionController::Describe(Type<VersionController>& type) {
  type.Operations(OPERATION(SetVersionStarted), OPERATION(LogujZaTest));
}

void VersionController::OnCreate() {
  CURRENT_VERSION = GetCurrentVersion();
  SetVersionStarted();
  Log("VersionController  CURRENT_VERSION={} start_version={}", *CURRENT_VERSION,
      GetStartVersion());
  Log("VersionController  VERSION_NAME={}", GetCurrentVersionName());
}

std::string VersionController::GetCurrentVersion() {
  return std::to_string(Outside<Device>().VersionCode());
}

std::string VersionController::GetCurrentVersionName() { return Outside<Device>().VersionName(); }

int VersionController::GetStartVersion() {
  return ParseInt(Stored().GetString(kStartVersionKey)).value_or(0);
}

// Compares as text, and is true while the player still runs the version they began with.
bool VersionController::IsLatestVersion() {
  return Stored().GetString(kStartVersionKey) == *CURRENT_VERSION;
}

void VersionController::SetVersionStarted() {
  // Written once: a player who began with 12 and updates to 15 keeps 12.
  if (!Stored().Has(kStartVersionKey)) Stored().SetString(kStartVersionKey, *CURRENT_VERSION);
}

void VersionController::LogujZaTest() { Log("<color=red>LOGUJ ZA TEST</color>"); }

}  // namespace game::level
