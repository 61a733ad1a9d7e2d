/*
 * Turns Arabic as typed into joined letters in display order, keeping each character's colour. The
 * source is parsed into characters and marks, cut at line breaks, shaped piece by piece and
 * written back with tags. The two tests at the end decide which lines need this, and text layout
 * uses them too.
 */
#include "engine/text/right_to_left.h"

#include <fribidi.h>

#include "engine/text/rich_text.h"

namespace engine {
namespace {

// Appends the characters from `begin` to before `end`, one line, in display order.
void AppendShaped(const RichText& text, int begin, int end, RichText& shaped) {
  const std::u32string_view line = std::u32string_view(text.characters).substr(begin, end - begin);
  const List<FriBidiChar> logical(line.begin(), line.end());
  List<FriBidiChar> visual(line.size());
  List<FriBidiStrIndex> sources(line.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // When this is false, also because the library failed, the line is copied unchanged.
  const bool reordered = std::any_of(line.begin(), line.end(), IsUnshapedArabic) &&
                         !IsShapedRightToLeft(line) &&
                         fribidi_log2vis(logical.data(), logical.Count(), &direction, visual.data(),
                                         nullptr, sources.data(), nullptr);

  for (int i = 0; i < logical.Count(); ++i) {
    // The filler stands where a ligature has swallowed a letter.
    if (reordered && visual[i] == FRIBIDI_CHAR_FILL) continue;
    shaped.characters += reordered ? visual[i] : logical[i];
    // `sources` gives the typed position of each displayed character, so its colour follows it.
    shaped.marks.Add(text.marks[begin + (reordered ? sources[i] : i)]);
  }
}

}  // namespace

std::string ShapeRightToLeft(std::string_view source) {
  const RichText text = RichText::Parse(source);
  const int count = text.marks.Count();
  RichText shaped;
  for (int begin = 0; begin < count;) {
    const auto lineBreak =
        std::min<std::size_t>(text.characters.find_first_of(U"\r\n", begin), count);
    // A line break at `begin` forms a piece of its own, which keeps the loop moving: "ab\ncd" is
    // cut into 0-2, 2-3 and 3-5.
    const int end = std::max(static_cast<int>(lineBreak), begin + 1);
    AppendShaped(text, begin, end, shaped);
    begin = end;
  }
  return shaped.WithTags();
}

bool IsShapedRightToLeft(std::u32string_view characters) {
  return std::any_of(characters.begin(), characters.end(), [](char32_t character) {
    // The second range stops short of U+FEFF, the byte order mark, which says nothing about
    // shaping.
    return (character >= U'\uFB50' && character <= U'\uFDC7') ||
           (character >= U'\uFE70' && character <= U'\uFEFC');
  });
}

bool IsUnshapedArabic(char32_t character) {
  // The lone hamza, just before these, joins nothing, so shaping leaves it as it is.
  constexpr char32_t kFirstLetter = U'\u0622', kLastLetter = U'\u064A', kStretcher = U'\u0640';
  // The stretcher looks the same after shaping, so it cannot show that a text is still unshaped.
  return character >= kFirstLetter && character <= kLastLetter && character != kStretcher;
}

}  // namespace engine
