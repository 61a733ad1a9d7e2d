/*
 * Keeps the texts in one list and changes language by overwriting their contents in place.
 * OnLoaded builds the list from the source language's file, and a text's position there is the
 * number by which LoadTextFromXML finds its line in another language's file, so the files must
 * keep the same order. The font methods then choose by language.
 */
#include "game/shell/localization/scriptable_text_container.h"

#include "engine/content/xml.h"
#include "engine/graphics/material.h"
#include "engine/text/font.h"
#include "engine/text/unicode.h"

namespace game::shell {
namespace {

Result<List<XmlEntry>> LoadLines(std::string_view languageId) {
  return LoadXmlEntries(
      fmt::format("{}{}.xml", ScriptableTextContainer::pathToLocalizationFile, languageId));
}

}  // namespace

void LanguagesSO::Describe(Type<LanguagesSO>& type) {
  type.Fields(FIELD(name), FIELD(languageID), FIELD(countryCode), FIELD(nativeName),
              FIELD(languageType), FIELD(isArab), FIELD(isFarsi), FIELD(langSprite));
}

void ScriptableTextContainer::Describe(Type<ScriptableTextContainer>& type) {
  const auto nothing = [](ScriptableTextContainer&) {};
  type.Fields(FIELD(languagesSos), FIELD(standardFont), FIELD(standardFontMaterial),
              FIELD(blackTextWhiteOutline), FIELD(brownTextBrownOutline), FIELD(whiteTextRegular),
              FIELD(whiteTextBlackOutline), FIELD(arabicFont), FIELD(chineseFont),
              FIELD(japaneseFont), FIELD(koreanFont), FIELD(vietnameseFont), FIELD(thaiFont),
              FIELD(taiwanFont), FIELD(serbianFont))
      .Operations(OPERATION(LoadTextFromXMLString), OPERATION(LoadTextFromXML), OPERATION(NextLang),
                  OPERATION(PrevLang), OPERATION(CreateXMLFromTexts), OPERATION(CreateCSVFromTexts),
                  OPERATION_AS("FixNames", nothing), OPERATION_AS("FixIndex", nothing));
}

void ScriptableTextContainer::OnLoaded() {
  instance = this;
  Result<List<XmlEntry>> lines = LoadLines(kSourceLanguage);
  if (!lines) return LogError("{}", lines.Error());
  for (XmlEntry& line : *lines) {
    const std::string& key = line.attributes["key"];
    // A line with a bad key is reported but still added: dropping it would shift the number of
    // each later text and pair it with the wrong translation. For a duplicate, emplace keeps the
    // first text under the key.
    if (key.empty() || Find(key)) LogError("The text \"{}\" needs a key of its own", line.text);
    ScriptableText& text = *ownedTexts.emplace_back(New<ScriptableText>());
    text.key = key;
    text.SetData(scriptableTexts.Count(), std::move(line.text));
    scriptableTexts.Add(&text);
    textsByKey.emplace(key, &text);
  }
}

Ref<ScriptableText> ScriptableTextContainer::Find(std::string_view key) const {
  const auto found = textsByKey.find(key);
  return found == textsByKey.end() ? nullptr : found->second;
}

void ScriptableTextContainer::LoadTextFromXMLString(std::string_view languageName) {
  Log("LoadTextFromXMLString: {}", languageName);
  for (const Ref<LanguagesSO>& language : languagesSos) {
    // An id that matches no language leaves the current texts in place.
    if (language->languageID == languageName) return LoadTextFromXML(language);
  }
}

void ScriptableTextContainer::LoadTextFromXML(Ref<LanguagesSO> language) {
  // Set before the early return, so stepping goes on from this language even when its texts are
  // already loaded.
  if (languagesSos.Contains(language)) currentLangIndex = languagesSos.IndexOf(language);
  Log("LoadTextFromXML: {}", language->languageID);
  if (language->languageID == currentLanguage) return Log("language already set");

  const Result<List<XmlEntry>> lines = LoadLines(language->languageID);
  // Nothing has been overwritten yet, so a failed load leaves the old texts and currentLanguage.
  if (!lines) return LogError("{}", lines.Error());
  // Has to precede the loop: LocalizeAsset redraws labels, which read currentLanguage for their
  // casing and font.
  currentLanguage = language->languageID;
  for (const Ref<ScriptableText>& text : scriptableTexts) {
    // A file with fewer lines leaves the remaining texts in the language they had.
    if (lines->HasIndex(text->numberInXML)) text->LocalizeAsset((*lines)[text->numberInXML].text);
  }
}

void ScriptableTextContainer::StepLanguage(int step) {
  // The list must not be empty. Stepping back from index 0 of 5 gives -1, which Modulo has to
  // bring round to 4.
  LoadTextFromXML(languagesSos[Modulo(currentLangIndex + step, languagesSos.Count())]);
}

Ref<Font> ScriptableTextContainer::ScriptFont(std::string_view languageId) const {
  const std::pair<std::string_view, const Ref<Font>&> fonts[] = {
      {"arabic", arabicFont},         {"thai", thaiFont},         {"chinese", chineseFont},
      {"korean", koreanFont},         {"japanese", japaneseFont}, {"taiwan", taiwanFont},
      {"vietnamese", vietnameseFont},
  };
  const std::string id = ToLower(languageId);
  for (const auto& [language, font] : fonts) {
    if (language == id) return font;
  }
  return nullptr;
}

Ref<Font> ScriptableTextContainer::RichTextFont(std::string_view originalName) const {
  // A script's own font comes first, then the shared Serbian one, and only the remaining languages
  // follow the authored font's name. "BlackText-WhiteOutline Bold" picks blackTextWhiteOutline,
  // and a name with none of the three parts gets whiteTextRegular.
  if (const Ref<Font> font = ScriptFont(currentLanguage)) return font;
  const std::string id = ToLower(currentLanguage);
  if (id == "serbian" || id == "russian" || id == "turkish") return serbianFont;
  if (Contains(originalName, "BlackText-WhiteOutline")) return blackTextWhiteOutline;
  if (Contains(originalName, "BrownText-BrownOutline")) return brownTextBrownOutline;
  if (Contains(originalName, "WhiteText-BlackOutline")) return whiteTextBlackOutline;
  return whiteTextRegular;
}

Ref<ScriptableText> ScriptableTextContainer::CreateNewScriptableText(std::string_view text) const {
  if (text.empty()) return nullptr;
  // Looks for an existing text and creates none. textData is in the loaded language, and the first
  // exact match wins.
  for (const Ref<ScriptableText>& candidate : scriptableTexts) {
    if (candidate->textData == text) return candidate;
  }
  return nullptr;
}

void ScriptableTextContainer::CreateXMLFromTexts() const {
  std::string document = "<root>";
  for (int i = 0; i < scriptableTexts.Count(); ++i) {
    document += fmt::format("\n<line size=\"1.0\" id=\"{}\">{}</line>", i,
                            EscapeXml(scriptableTexts[i]->textData));
  }
  Log("{}\n</root>", document);
}

void ScriptableTextContainer::CreateCSVFromTexts() const {
  std::string table;
  // Line breaks become spaces, so that each text stays on one row.
  for (const auto& text : scriptableTexts) table += ReplaceAll(text->textData, "\n", " ") + "\n";
  Log("{}\n", table);
}

}  // namespace game::shell
