/*
 * Holds each language's XML file against the English texts, position by position. CheckLanguages
 * takes both the list of languages and the English texts from the one ScriptableTextContainer;
 * CheckFile compares a single file with them and logs what differs. PlaceholdersOf reduces a text
 * to its marks, so that two texts can be compared as plain strings.
 */
#include "lab/checks/language_checks.h"

#include "engine/content/xml.h"
#include "game/shell/localization/scriptable_text_container.h"

namespace lab {
namespace {

using namespace engine;
using namespace game::shell;

// The marks in `text` that code replaces, in their order: "[x]", "[y]" and the like, and "#".
std::string PlaceholdersOf(std::string_view text) {
  std::string marks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#') marks += '#';
    // "Find # of [x]" gives "#[x]". The bound keeps i + 2 inside the text when a "[" stands near
    // its end.
    if (text[i] == '[' && i + 2 < text.size() && text[i + 2] == ']') marks += text.substr(i, 3);
  }
  return marks;
}

void CheckFile(const std::string& path, const List<Ref<ScriptableText>>& english) {
  Result<List<XmlEntry>> lines = LoadXmlEntries(path);
  if (!lines) return LogError("{}", lines.Error());
  for (const Ref<ScriptableText>& source : english) {
    // Used as an index into the file's entries, so a file that is too short fails at HasIndex
    // before the entry is read.
    const int number = source->numberInXML;
    // Every text after a misplaced one is misplaced too, so only the first is worth reporting.
    if (!lines->HasIndex(number) || (*lines)[number].attributes["key"] != source->key) {
      return LogError("{}: text {} must be \"{}\"", path, number, source->key);
    }
    const std::string& text = (*lines)[number].text;
    const std::string wanted = PlaceholdersOf(source->textData);
    if (text.empty()) {
      LogError("{}: \"{}\" is empty", path, source->key);
    } else if (PlaceholdersOf(text) != wanted) {
      LogError("{}: \"{}\" has the placeholders \"{}\" in place of \"{}\"", path, source->key,
               PlaceholdersOf(text), wanted);
    }
  }
  // Reached only if no text was out of place, since the loop returns at the first that is.
  if (lines->Count() > english.Count()) LogError("{}: has more texts than English", path);
}

}  // namespace

void CheckLanguages() {
  const Ref<ScriptableTextContainer> texts = ScriptableTextContainer::instance;
  if (!texts) return;
  for (const Ref<LanguagesSO>& language : texts->languagesSos) {
    CheckFile(ScriptableTextContainer::pathToLocalizationFile + language->languageID + ".xml",
              texts->scriptableTexts);
  }
}

}  // namespace lab
