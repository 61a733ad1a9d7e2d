#pragma once

#include <memory>

#include "game/prelude.h"
#include "game/shell/localization/scriptable_text.h"

namespace engine {
class Font;
class Material;
}  // namespace engine

namespace game::shell {

// A language that the game offers.
class LanguagesSO : public Asset {
 public:
  static void Describe(Type<LanguagesSO>& type);

  std::string languageID;  // also the name of its file
  std::string nativeName;
  bool isArab = false;

 private:
  std::string name;
  std::string countryCode;
  int languageType = 0;
  bool isFarsi = false;
  Ref<Asset> langSprite;
};

// All texts, languages and fonts. The English file says which texts there are and gives their keys;
// every other language's file has the same texts in the same order.
class ScriptableTextContainer : public Asset {
 public:
  static constexpr const char* kAddress = "Localization/texts.json";
  static constexpr const char* kSourceLanguage = "English";
  static constexpr const char* pathToLocalizationFile = "Localization/";

  static void Describe(Type<ScriptableTextContainer>& type);

  // None for an unknown key.
  Ref<ScriptableText> Find(std::string_view key) const;

  void LoadTextFromXMLString(std::string_view languageName);
  void LoadTextFromXML(Ref<LanguagesSO> language);

  // The font of a language with a script of its own; otherwise none.
  Ref<Font> ScriptFont(std::string_view languageId) const;
  // The font for the current language of a label that was authored in the font of that name.
  Ref<Font> RichTextFont(std::string_view originalName) const;

  // For the authors' tools.
  void NextLang() { StepLanguage(1); }
  void PrevLang() { StepLanguage(-1); }
  Ref<ScriptableText> CreateNewScriptableText(std::string_view text) const;
  Ref<Font> GetCurrentFont(std::string_view /*originalName*/) const { return standardFont; }
  Ref<Material> GetCurrentFontMaterial(std::string_view) const { return standardFontMaterial; }
  void CreateXMLFromTexts() const;
  void CreateCSVFromTexts() const;

  static inline Ref<ScriptableTextContainer> instance;

  List<Ref<ScriptableText>> scriptableTexts;
  List<Ref<LanguagesSO>> languagesSos;
  std::string currentLanguage;  // empty until one is loaded
  Ref<Font> standardFont;

 private:
  void OnLoaded() override;
  void StepLanguage(int step);

  std::vector<std::unique_ptr<ScriptableText>> ownedTexts;
  Table<Ref<ScriptableText>> textsByKey;
  int currentLangIndex = 0;
  Ref<Material> standardFontMaterial;

  Ref<Font> blackTextWhiteOutline, brownTextBrownOutline, whiteTextRegular, whiteTextBlackOutline;
  Ref<Font> arabicFont, chineseFont, japaneseFont, koreanFont, vietnameseFont, thaiFont, taiwanFont,
      serbianFont;
};

}  // namespace game::shell
