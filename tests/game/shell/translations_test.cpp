/*
 * Takes the shell through its screens once for each language, and looks at one Arabic text by
 * itself. The language is stored before the included steps run, so that they meet it from their
 * start.
 */
#include "game/shell/localization/scriptable_text_container.h"
#include "support/game_test.h"

namespace tests {
namespace {

class TranslationTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(TranslationTest, FitsEveryScreen) {
  WALK(fmt::format("store CurrentLanguage {}", GetParam()));
  WALK("include tests/walks/shell/every_screen.steps");
  // Without this check, a language that was not taken up would pass unnoticed, with the screens
  // walked in another one.
  EXPECT_EQ(game::shell::ScriptableTextContainer::instance->currentLanguage, GetParam());
}

// The last argument names each test after its language, as in FitsEveryScreen/Czech, so one
// language can be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest,
                         testing::Values("Arabic", "Chinese", "Croatian", "Czech", "Danish",
                                         "Dutch", "English", "French", "German", "Hungarian",
                                         "Indonesian", "Italian", "Japanese", "Korean", "Norwegian",
                                         "Polish", "Portuguese", "Romanian", "Russian", "Serbian",
                                         "Slovak", "Spanish", "Swedish", "Taiwan", "Thai",
                                         "Turkish", "Vietnamese"),
                         [](const auto& language) { return language.param; });

using ArabicTest = GameTest;

TEST_F(ArabicTest, TheBannerOfferNamesItsHoursOnce) {
  WALK(R"(store CurrentLanguage Arabic
          include tests/fixtures/economy/player.steps
          until dialog MainMenu
          call UIManager ShowDialog OfferRemoveBanner
          wait 0.4
          expect text OfferRemoveBanner/Frame/Visuals/Panel/Text شاهد فيديو والعب بلا شريط إعلاني لمدة 24 ساعة.)");
}

}  // namespace
}  // namespace tests
