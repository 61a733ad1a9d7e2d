#pragma once

#include "game/prelude.h"

namespace game::level {

// Remembers the version with which the player first started the game.
class VersionController : public Component {
 public:
  static void Describe(Type<VersionController>& type);

  // The version code, as decimal text.
  static std::string GetCurrentVersion();
  static std::string GetCurrentVersionName();
  // 0 when none is stored, or none that can be read.
  static int GetStartVersion();
  static bool IsStartVersionAfterInclude(int version) { return GetStartVersion() >= version; }
  static bool IsStartVersionBeforeExclude(int version) { return GetStartVersion() < version; }
  static bool IsLatestVersion();

  void SetVersionStarted();
  void LogujZaTest();

  static inline PerWorld<std::string> CURRENT_VERSION;

 private:
  void OnCreate() override;
};

}  // namespace game::level
