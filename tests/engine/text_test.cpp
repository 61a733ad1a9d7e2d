/*
 * Checks text from raw bytes to wrapped lines: decoding, case, colour tags, break rules and
 * right-to-left shaping as plain functions, then labels that combine them in a box. Label tests
 * build through Make, which runs one frame, and read the result back through LinesOf, LineStarts,
 * ShownSize or Overflows. A new text, font or minSize counts from the next such question on.
 */
#include "engine/host/font_files.h"
#include "engine/text/line_breaks.h"
#include "engine/text/right_to_left.h"
#include "engine/text/unicode.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace tests {
namespace {

TEST(Unicode, SurvivesARoundTripAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé語𝄞"), U"aé語𝄞");
  EXPECT_EQ(EncodeUtf8(U"aé語𝄞"), "aé語𝄞");
  // Each bad sequence becomes one replacement character and leaves the z intact: a stray
  // continuation byte, a cut-off sequence, an overlong form, a surrogate and a value above
  // U+10FFFF.
  for (const char* bad :
       {"\x80z", "\xE8\xAAz", "\xC0\xAFz", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz"}) {
    EXPECT_EQ(DecodeUtf8(bad), U"\uFFFDz");
  }
  EXPECT_EQ(DecodeUtf8("z\xF0\x9D"), U"z\uFFFD");
}

TEST(Unicode, ChangesCaseInEveryScript) {
  EXPECT_EQ(ToUpper("čaj, уровень, màn ộ 語 5"), "ČAJ, УРОВЕНЬ, MÀN Ộ 語 5");
  EXPECT_EQ(ToLower("ČAJ НИВО I"), "čaj ниво i");
  EXPECT_EQ(ToUpper("ışık bitti", Casing::Turkish), "IŞIK BİTTİ");
  EXPECT_EQ(ToLower("IŞIK BİTTİ", Casing::Turkish), "ışık bitti");
}

TEST(RichText, NestsColoursAndLeavesOtherBracketsAsText) {
  const RichText text = RichText::Parse("<color=red>a<color=#0000ff>b</color>c</color>d");
  EXPECT_EQ(text.characters, U"abcd");
  EXPECT_EQ(text.marks[1].color, (Color{0, 0, 1}));
  // The inner closing tag brings back the outer colour, so colours nest as a stack; marks are
  // indexed by character.
  EXPECT_EQ(text.marks[2].color, (Color{1, 0, 0}));
  EXPECT_FALSE(text.marks[3].color);
  for (const char* plain : {"1 < 2 > 0", "<color=nope>x</color>", "<color=", "<color=red"}) {
    EXPECT_EQ(EncodeUtf8(RichText::Parse(plain).characters), plain);
  }
}

TEST(LineBreaks, GoOnPastANoncharacter) {
  // Entry i tells whether a line may start at character i: the break after the space shows at b,
  // index 3.
  EXPECT_THAT(FindLineBreaks(U"a\uFFFF b"), ElementsAre(false, false, false, true));
}

TEST(LineBreaks, StartNoLineWithASmallKanaOrAClosingMarkAndEndNoneWithAnOpeningOne) {
  EXPECT_THAT(FindLineBreaks(U"あっあーあ「あ」あ。ァ"),
              ElementsAre(false, false, true, false, true, true, false, false, true, false, false));
  EXPECT_THAT(FindLineBreaks(U"门（门）门，门"),
              ElementsAre(false, true, false, false, true, false, true));
}

TEST(RightToLeft, JoinsLettersAndPutsEachLineInDisplayOrder) {
  // Lines come out in drawing order, left to right. Alef doesn't join the letter after it, so the
  // last beh of the first word stands alone, and it comes first; digits keep their own order.
  const std::pair<const char*, const char*> cases[] = {
      {"باب", "\uFE8F\uFE8E\uFE91"},
      {"لا", "\uFEFB"},
      {"باب 12", "12 \uFE8F\uFE8E\uFE91"},
      {"باب\n\nلا", "\uFE8F\uFE8E\uFE91\n\n\uFEFB"},
      {"<color=red>لا</color> باب", "\uFE8F\uFE8E\uFE91 <color=#ff0000ff>\uFEFB</color>"},
      {"Level 5!", "Level 5!"},
      {"", ""}};
  for (const auto& [typed, shown] : cases) {
    EXPECT_EQ(ShapeRightToLeft(typed), shown);
    EXPECT_EQ(ShapeRightToLeft(shown), shown) << "shaping twice must change nothing";
  }
}

class Labels : public EngineTest {
 protected:
  Ref<Label> Make(const std::string& text, Vec2 boxSize) {
    // The full size is 40 as well, so text wraps or overflows here until a test lowers minSize.
    const Ref<Node> node = Build(R"({"components": ["Box", {"type": "Label", "minSize": 40}]})");
    node->Get<Box>()->SetSize(boxSize);
    node->Get<Label>()->SetText(text);
    Frames(1);
    return node->Get<Label>();
  }

  static List<std::string> LinesOf(const Ref<Label>& label) {
    const TextLayout& layout = label->Fitted();
    List<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      std::u32string characters;
      for (int i = line.begin; i < line.end; ++i) {
        // Line ranges count glyphs, so each glyph is traced back to its character.
        characters += layout.Text().characters[layout.Glyphs()[i].character];
      }
      lines.Add(EncodeUtf8(characters));
    }
    return lines;
  }
};

TEST_F(Labels, WrapWhereEachScriptAllows) {
  EXPECT_THAT(LinesOf(Make("open the door\n\nnow", {200, 500})),
              ElementsAre("open the", "door", "", "now"));
  // A full stop never starts a line.
  EXPECT_THAT(LinesOf(Make("打开这门。好", {165, 500})), ElementsAre("打开这", "门。好"));
  EXPECT_THAT(LinesOf(Make("황동 열쇠를", {165, 500})), ElementsAre("황동", "열쇠를"));

  const auto thai = Make("ภาษาไทยภาษาไทย", {170, 500});
  EXPECT_THAT(LinesOf(thai), ElementsAre("ภาษาไทย", "ภาษาไทย"));
  EXPECT_FALSE(thai->Overflows());
  EXPECT_EQ(thai->Fitted().Missing(), U"");
}

TEST_F(Labels, EvenOutChineseAndJapaneseLinesWithoutTakingMore) {
  // At size 40 a width of 330 holds eight full-width characters. The first text has 30, so it
  // needs four lines: filling them in turn would give 8, 8, 8 and 6, evening out gives 7, 7, 8 and
  // 8.
  const std::tuple<const char*, float, List<std::string>> cases[] = {
      {"部屋を脱出したりルーレットを回したりして、コインをためよう。",
       330,
       {"部屋を脱出した", "りルーレットを", "回したりして、コ", "インをためよう。"}},
      {"逃出房间、转动奖轮，把钱包装满吧。", 330, {"逃出房间、转", "动奖轮，把钱", "包装满吧。"}},
      {"「鍵」を見つけた。", 165, {"「鍵」", "を見つ", "けた。"}},
      {"打开这门。好", 500, {"打开这门。好"}}};
  for (const auto& [text, width, lines] : cases) {
    EXPECT_EQ(LinesOf(Make(text, {width, 500})), lines) << text;
  }
}

TEST_F(Labels, WrapShapedArabicFromItsBeginningOnTheRight) {
  const std::string first = "افتح", second = "الباب";
  // Shaped text is in display order with its first word at the end, so the first line is taken
  // from there.
  EXPECT_THAT(LinesOf(Make(ShapeRightToLeft(first + " " + second), {110, 500})),
              ElementsAre(ShapeRightToLeft(first), ShapeRightToLeft(second)));

  const auto typed = Make(first + " " + second, {110, 500});
  // Offsets count UTF-8 bytes of the typed text: four letters of two bytes and a space put the
  // second line at 9.
  EXPECT_THAT(typed->LineStarts(), ElementsAre(0, first.size() + 1));
  EXPECT_NEAR(typed->PreferredWidth(second), typed->PreferredWidth(ShapeRightToLeft(second)), 2);
}

TEST_F(Labels, ShrinkRatherThanSplitAWordAndKnowWhenThatIsNotEnough) {
  const auto label = Make("Congratulations", {240, 200});
  EXPECT_TRUE(label->Overflows());

  label->minSize = 10;
  EXPECT_FALSE(label->Overflows());
  EXPECT_THAT(label->LineStarts(), ElementsAre(0));
  // PreferredWidth is measured at full size: a text 300 wide would be shown at 40 * 240 / 300 =
  // 32.
  EXPECT_NEAR(label->ShownSize(), 40 * 240 / label->PreferredWidth(label->Text()), 0.6f);

  label->SetText("Go");
  EXPECT_EQ(label->ShownSize(), 40);
  EXPECT_FALSE(Make("WWW", {1, 1})->LineStarts().empty());
}

TEST_F(Labels, GiveTheirSizeToABoxThatFits) {
  const auto label = Make("open the door", Vec2(Box::kFit));
  const auto box = label->node->Get<Box>();
  EXPECT_EQ(box->Size(), Vec2(label->PreferredWidth("open the door"), 50));
  EXPECT_THAT(label->LineStarts(), ElementsAre(0));

  // At the cap the box stops widening and the text wraps, two lines of 50 making 100.
  box->maxSize.x = 200;
  label->SetText("open the door now");
  Frames(1);
  EXPECT_EQ(box->Size(), Vec2(200, 100));
}

TEST_F(Labels, ReportAMissingFamilyOnceAndFallBack) {
  // The fallback is the font itself, so the search must end in spite of the loop.
  Write("odd.json", R"({"type": "Font", "families": "No Such Face", "fallback": "odd.json"})");
  const auto label = Make("abc\U0010FFFD", {300, 100});
  label->SetFont(LoadAsset<Font>("odd.json"));
  EXPECT_EQ(label->Fitted().Glyphs().Count(), 3);
  EXPECT_EQ(label->Fitted().Missing(), U"\U0010FFFD");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("odd.json: the font \"No Such Face\"")));
}

TEST_F(Labels, OpenNoFontUntilAskedAndSurviveABrokenOne) {
  struct BrokenFonts : FontFiles {
    std::optional<File> FindFamily(const std::string&, bool) override { return File{"rubbish"}; }
    std::optional<File> FindCovering(char32_t, bool) override { return std::nullopt; }
  };
  host.Provide<FontFiles, BrokenFonts>();
  const auto label = Make("ab", {300, 100});
  // Make has run a frame, yet the bad file is first read when Fitted is asked.
  EXPECT_THAT(TakeErrors(), IsEmpty());

  EXPECT_EQ(label->Fitted().Missing(), U"ab");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
}

}  // namespace
}  // namespace tests
