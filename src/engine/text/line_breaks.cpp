#include "engine/text/line_breaks.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <memory>
#include <string_view>

namespace engine {
namespace {

// The library takes U+FFFF, a noncharacter, for the end of the text, and fails an assertion when it
// comes before the end. It breaks like the replacement character that a renderer shows for it.
constexpr char32_t kLibraryEnd = U'\uFFFF';

bool IsThai(char32_t character) { return character >= U'\u0E01' && character <= U'\u0E5B'; }

bool IsHangul(char32_t character) { return character >= U'\uAC00' && character <= U'\uD7A3'; }

// Small kana and the long-vowel mark belong to the sound before them, so no line starts with one.
bool IsSmallKana(char32_t character) {
  static constexpr std::u32string_view kSmall =
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
      U"ｰ";
  return kSmall.find(character) != std::u32string_view::npos;
}

void AddThaiBreaks(const std::u32string& characters, List<bool>& breaks) {
  static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr),
                                                                           th_brk_delete);
  if (!dictionary) return;
  const std::wstring wide(characters.begin(), characters.end());
  List<int> places(wide.size());
  places.resize(
      th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), places.data(), places.size()));
  for (const int place : places) {
    if (place > 0 && breaks.HasIndex(place) && IsThai(characters[place - 1]) &&
        IsThai(characters[place])) {
      breaks[place] = true;
    }
  }
}

bool IsChineseOrJapanese(char32_t character) {
  return (character >= U'\u3040' && character <= U'\u30FF') ||  // kana
         (character >= U'\u3400' && character <= U'\u4DBF') ||  // rare ideographs
         (character >= U'\u4E00' && character <= U'\u9FFF') ||  // common ideographs
         (character >= U'\uF900' && character <= U'\uFAFF');    // compatibility ideographs
}

}  // namespace

bool WrapsEvenly(std::u32string_view characters) {
  return std::any_of(characters.begin(), characters.end(), IsChineseOrJapanese);
}

List<bool> FindLineBreaks(const std::u32string& characters) {
  [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
  List<utf32_t> codes(characters.begin(), characters.end());
  std::replace(codes.begin(), codes.end(), utf32_t{kLibraryEnd}, utf32_t{U'\uFFFD'});
  List<char> after(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, after.data());

  List<bool> breaks(codes.size());
  for (int i = 1; i < codes.Count(); ++i) {
    const bool inKoreanWord = IsHangul(characters[i]) && characters[i - 1] != U' ';
    breaks[i] =
        after[i - 1] == LINEBREAK_ALLOWBREAK && !inKoreanWord && !IsSmallKana(characters[i]);
  }
  if (std::any_of(characters.begin(), characters.end(), IsThai)) AddThaiBreaks(characters, breaks);
  return breaks;
}

}  // namespace engine
