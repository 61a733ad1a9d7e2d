/*
 * Tests how the lint compares a translation with the English texts. LintTexts builds a tiny game
 * in memory whose German file is the document under test, and returns the lint's reports. The one
 * test goes from a correct file, through a missing one, to a list of single faults.
 */
#include <gmock/gmock.h>

#include "app/start.h"
#include "lab/lint.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Lints a game with two English texts that also offers German, and has `document` under `name`.
List<std::string> LintTexts(const std::string& document, const std::string& name = "German") {
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files = {
      {"Localization/texts.json", R"({"type": "ScriptableTextContainer",
          "languagesSos": [{"languageID": "English"}, {"languageID": "German"}]})"},
      {"Localization/English.xml",
       R"(<root><line key="level">Level [x]</line><line key="ends">Ends in #</line></root>)"},
      {"Localization/" + name + ".xml", document},
  };
  platform::ProvideHeadless(host);
  return lab::Lint(app::GameRegistry(), host);
}

TEST(LanguageChecks, EveryOfferedLanguageHasTheEnglishTextsInOrderWithTheirPlaceholders) {
  // The placeholder [x] stands first here and last in English: it must be present, but its place
  // in the text is free.
  const std::string level = R"(<line key="level">[x]. Raum</line>)";
  const std::string ends = R"(<line key="ends">Noch #</line>)";
  const auto root = [](const std::string& lines) { return "<root>" + lines + "</root>"; };
  EXPECT_THAT(LintTexts(root(level + ends)), ElementsAre());
  // Saved under another name, the document leaves the offered German without its file, and that is
  // the one report.
  EXPECT_THAT(LintTexts(root(level + ends), "Deutsch"), ElementsAre(HasSubstr("German.xml")));

  // Texts are matched by position, counted from 0, and a comment or an XML declaration takes a
  // position as well. With a comment between the two lines, position 1 is no longer "ends".
  // Placeholders are case-sensitive, so [X] does not stand for [x].
  const std::pair<std::string, const char*> faults[] = {
      {root(level), "text 1 must be \"ends\""},
      {root(ends + level), "text 0 must be \"level\""},
      {root(level + "<!-- shop -->" + ends), "text 1 must be \"ends\""},
      {"<?xml version=\"1.0\"?>" + root(level + ends), "text 0 must be \"level\""},
      {root(level + ends + ends), "more texts"},
      {root(level + R"(<line key="ends"></line>)"), "\"ends\" is empty"},
      {root(level + R"(<line key="ends">Bald</line>)"), "\"ends\" has the placeholders"},
      {root(R"(<line key="level">Raum [X]</line>)" + ends), "\"level\" has the placeholders"},
  };
  for (const auto& [document, report] : faults) {
    // ElementsAre with one matcher also demands that a fault gives a single report, so swapped
    // lines are reported at the first wrong position and not again at the second.
    EXPECT_THAT(LintTexts(document), ElementsAre(HasSubstr(report))) << document;
  }
}

}  // namespace
}  // namespace tests
