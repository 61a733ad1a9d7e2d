/*
 * Picks the language at startup, stores its id and has the text container load its texts. The
 * startup pick and a later choice both go through SwitchToLanguage, while GetLanguageFromDevice
 * turns a system language into one of the ids, with English for those it doesn't know.
 */
#include "game/shell/localization/language_manager.h"

#include "engine/host/stored_settings.h"
#include "game/services/promotion/game_details.h"
#include "game/shell/stored_keys.h"

namespace game::shell {

void LanguageManager::Describe(Type<LanguageManager>& type) {
  type.Fields(FIELD(sTextContainer), FIELD(gameDetails)).Operations(OPERATION(SwitchToLanguage));
}

void LanguageManager::OnCreate() {
  // The first manager stays; a later one removes its own node and leaves the stored choice alone.
  if (instance) return node->Destroy();
  instance = this;
  // The first run's pick is stored too, so later starts find a value and don't ask the device
  // again.
  SwitchToLanguage(Stored().Has(keys::kCurrentLanguage) ? ChosenLanguage() : FirstLanguage());
}

std::string LanguageManager::ChosenLanguage() {
  return Stored().GetString(keys::kCurrentLanguage, ScriptableTextContainer::kSourceLanguage);
}

void LanguageManager::SwitchToLanguage(std::string language) {
  Stored().SetString(keys::kCurrentLanguage, language);
  sTextContainer->LoadTextFromXMLString(language);
}

std::string LanguageManager::FirstLanguage() const {
  return GetLanguageFromDevice(gameDetails->useSystemLanguageOnFirstEntry
                                   ? Outside<Device>().Language()
                                   : gameDetails->predefinedLanguage);
}

std::string LanguageManager::GetLanguageFromDevice(SystemLanguage language) {
  using enum SystemLanguage;
  // For these the enumerator's name is itself the language id.
  const List<SystemLanguage> sameName{
      Arabic,  Chinese,  Czech,  Danish,    Dutch,   French,     German,    Hungarian,
      Italian, Japanese, Korean, Norwegian, Polish,  Portuguese, Romanian,  Indonesian,
      Russian, Slovak,   Thai,   Spanish,   Swedish, Turkish,    Vietnamese};
  if (sameName.Contains(language)) return NameOf(language);
  if (language == ChineseSimplified) return "Chinese";
  if (language == ChineseTraditional) return "Taiwan";
  if (language == SerboCroatian) return ReturnSerboORCroationLanguage();
  return "English";
}

std::string LanguageManager::ReturnSerboORCroationLanguage() {
  // Keeps the language part alone: "hr-HR" gives "hr" and so Croatian. An empty code passes
  // through here and ends as Serbian.
  const std::string code = Outside<Device>().LanguageCode().substr(0, 2);
  if (code.empty()) {
    Log("Default localization ---> locale null");
  } else {
    Log("Default localization ---> Android lang: {}", code);
  }
  const std::string language = code == "hr" ? "Croatian" : "Serbian";
  Log("Default localization ---> Android lang: {}", language);
  return language;
}

}  // namespace game::shell
