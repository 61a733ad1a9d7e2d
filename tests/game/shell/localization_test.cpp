/*
 * Checks how texts are found, changed and shown in the chosen language, and how they are exported.
 * Most tests build a label with a LocalizeMe beside it from a small piece of JSON and compare the
 * text that the label ends up with. Those that switch languages or use the text container call
 * StartLanguages first, because it builds the component behind the shared instances. The XML
 * reader is tested alone and then used to read the export back.
 */
#include "engine/content/xml.h"
#include "engine/text/right_to_left.h"
#include "engine/ui/label.h"
#include "game/shell/localization/language_manager.h"
#include "game/shell/localization/localize_me.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::shell;

class LocalizationTest : public GameTest {
 protected:
  LocalizationTest() {
    player.Mount("tests/fixtures/shell");
    player.mainScene = "";
  }

  void StartLanguages() {
    Build(
        R"({ "components": [{ "type": "LanguageManager", "sTextContainer": "Localization/texts.json",
                                "gameDetails": "services/game_details.json" }] })");
  }
  // Both arguments are the inside of a JSON object, without its braces. The doubled braces in the
  // template become single ones when it is formatted.
  Ref<Label> BuildLabel(std::string_view label, std::string_view localizeMe) {
    return Build(fmt::format(R"({{ "components": [{{ "type": "Label", {} }},
                                                  {{ "type": "LocalizeMe", {} }}] }})",
                             label, localizeMe))
        ->Get<Label>();
  }
};

// The result is used without a look at its error, so the document has to be one that parses.
List<std::string> TextsOf(std::string_view document) {
  const auto entries = ParseXmlEntries(document);
  List<std::string> texts;
  for (const XmlEntry& entry : *entries) texts.Add(entry.text);
  return texts;
}

// Markup inside a child is dropped and its text kept, a comment counts as a child, and an empty
// element gives an empty text. The line breaks between children give none. In the second document
// the declaration is the first node and has no children, so the list is empty.
TEST(Xml, EveryChildOfTheFirstNodeIsAText) {
  EXPECT_THAT(TextsOf("<a>\n <b>x &amp; <i>y</i></b>\n <!--note--><c/></a>"),
              ElementsAre("x & y", "note", ""));
  EXPECT_THAT(TextsOf("<?xml version=\"1.0\"?><a><b>x</b></a>"), IsEmpty());
  EXPECT_THAT(ParseXmlEntries("<a>\n<b></a>").Error(), HasSubstr("line 2"));
}

TEST_F(LocalizationTest, TheFirstRunTakesTheDevicesLanguage) {
  // A language without texts, here Finnish, falls back to English. For Chinese the region decides
  // between two languages.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR", "Portuguese"}, {"fi_FI", "English"}, {"hr_HR", "Croatian"},
      {"sr_RS", "Serbian"},    {"zh_TW", "Taiwan"},  {"zh_CN", "Chinese"}};
  for (const auto& [locale, language] : cases) {
    WALK(fmt::format("locale {}\nframes 1", locale));
    EXPECT_EQ(LanguageManager::GetLanguageFromDevice(Outside<Device>().Language()), language);
  }
}

TEST_F(LocalizationTest, CodesAreReplacedBeforeTheCaseChanges) {
  // The code # becomes deux before the case changes, hence DEUX in the first row. The double space
  // survives, É shows that letters beyond ASCII are changed too, and the word after the line break
  // stays small in the last row.
  const std::pair<const char*, const char*> cases[] = {{"TO_UPPERCASE", "ÉTAGE  DEUX\nBIS"},
                                                       {"CAPITAL_FIRST_WORD", "Étage  deux\nbis"},
                                                       {"CAPITAL_EVERY_WORD", "Étage  Deux\nbis"}};
  for (const auto& [change, shown] : cases) {
    const auto label = BuildLabel(R"("size": 1)", fmt::format(R"(
        "textContainer": {{ "textData": "étage  #\nbis" }}, "changeCaseType": "{}",
        "replaceTexts": {{ "code": "#", "replaceText": "deux" }})",
                                                              change));
    EXPECT_EQ(label->Text(), shown);
  }
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAndGetsItsStyleBack) {
  StartLanguages();
  const auto label = BuildLabel(R"("font": "Localization/fonts.json:WhiteText-BlackOutline")",
                                R"("textContainer": "common.yes")");
  LanguageManager::instance->SwitchToLanguage("Arabic");
  EXPECT_EQ(label->Text(), ShapeRightToLeft("نعم"));
  EXPECT_EQ(label->GetFont()->AssetName(), "Arabic");

  // A hidden label misses the switch and catches up when it is shown again. It also has to give up
  // the Arabic font for the one it was built with.
  label->node->SetActive(false);
  LanguageManager::instance->SwitchToLanguage("German");
  EXPECT_NE(label->Text(), "Ja");
  label->node->SetActive(true);
  EXPECT_EQ(label->Text(), "Ja");
  EXPECT_EQ(label->GetFont()->AssetName(), "WhiteText-BlackOutline");
}

TEST_F(LocalizationTest, AFontOnlyLabelKeepsItsArabicReadable) {
  StartLanguages();
  LanguageManager::instance->SwitchToLanguage("Arabic");
  const auto label = BuildLabel(R"("text": "متابعة")", R"("changeCaseType": "SET_UP_FONT_ONLY")");
  // Hiding and showing runs the setup again. The text must come out shaped once, not shaped a
  // second time from its shaped form.
  label->node->SetActive(false);
  label->node->SetActive(true);
  EXPECT_EQ(label->Text(), ShapeRightToLeft("متابعة"));
}

TEST_F(LocalizationTest, AMistypedKeyIsReported) {
  BuildLabel(R"("size": 1)", R"("textContainer": "common.cancle")");
  // The report has to name the existing key that is closest to the mistyped one.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("common.cancel")));
}

TEST_F(LocalizationTest, TheExportReadsBackWhateverTheTextsHold) {
  StartLanguages();
  // The text holds characters that mean something in XML, so it survives only if the export
  // escapes them. The export is picked up as the last line of the log.
  ScriptableTextContainer::instance->scriptableTexts[0]->textData = "<b> & co";
  ScriptableTextContainer::instance->CreateXMLFromTexts();
  EXPECT_EQ(TextsOf(player.history["log"].back())[0], "<b> & co");
}

}  // namespace
}  // namespace tests
