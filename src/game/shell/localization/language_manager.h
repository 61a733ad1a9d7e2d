#pragma once

#include "engine/host/device.h"
#include "game/prelude.h"
#include "game/shell/localization/scriptable_text_container.h"

namespace game::services {
class GameDetails;
}

namespace game::shell {

// Decides the language: the device's on the first run, and the player's choice ever after.
class LanguageManager : public Component {
 public:
  static void Describe(Type<LanguageManager>& type);

  // The stored choice.
  static std::string ChosenLanguage();
  static std::string GetLanguageFromDevice(SystemLanguage language);
  void SwitchToLanguage(std::string language);

  static inline Ref<LanguageManager> instance;

  Ref<ScriptableTextContainer> sTextContainer;

 private:
  void OnCreate() override;
  static std::string ReturnSerboORCroationLanguage();
  std::string FirstLanguage() const;

  Ref<services::GameDetails> gameDetails;
};

}  // namespace game::shell
