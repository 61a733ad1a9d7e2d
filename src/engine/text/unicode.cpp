/*
 * Decodes and encodes UTF-8 and changes case. TakeCharacter does the decoding one character at a
 * time, and DecodeUtf8 repeats it until nothing is left. Case changes on strings decode, map each
 * code point and encode again, because the byte length can change: i takes one byte and İ two.
 */
#include "engine/text/unicode.h"

#include <locale>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The least code point that needs one, two and three continuation bytes.
constexpr char32_t kLeastWithTail[] = {0x80, 0x800, 0x10000};

// Surrogates, U+D800 to U+DFFF, are only halves of UTF-16 pairs and have no place in UTF-8.
bool IsValid(char32_t character) {
  return character <= kLastCodePoint && (character < 0xD800 || character > 0xDFFF);
}

// Every script's case pairs, whatever the user's locale is.
const std::ctype<wchar_t>& CaseTable() {
  // The locale owns the table, so it is static to keep the returned reference valid. Its
  // constructor throws where the platform lacks this locale.
  static const std::locale locale("C.UTF-8");
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

std::string Mapped(std::string_view text, char32_t (*change)(char32_t, Casing), Casing casing) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = change(character, casing);
  return EncodeUtf8(characters);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto take = [&] {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const unsigned char lead = take();
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // Keeps the lead's payload of 5, 4 or 3 bits. For é, C3 A9, that is 3, and 3 << 6 | 0x29 makes
  // E9.
  char32_t character = lead & (0x3F >> tail);
  for (int i = 0; i < tail; ++i) {
    // The byte that does not fit is left in place and starts the next character, so E2 82 41 gives
    // one replacement and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (take() & 0x3F);
  }
  // Rejects forms longer than needed, such as C0 80 for zero.
  return character >= kLeastWithTail[tail - 1] && IsValid(character) ? character : kReplacement;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t character : characters) {
    if (!IsValid(character)) character = kReplacement;
    int tail = 0;
    while (tail < 3 && character >= kLeastWithTail[tail]) ++tail;
    // For U+20AC `tail` is 2, so the lead is E0 | 2, and the loop below adds 82 and AC.
    text += static_cast<char>(kLeads[tail] | character >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
  }
  return text;
}

char32_t ToUpper(char32_t character, Casing casing) {
  if (casing == Casing::Turkish && character == U'i') return U'İ';
  return CaseTable().toupper(static_cast<wchar_t>(character));
}

char32_t ToLower(char32_t character, Casing casing) {
  if (casing == Casing::Turkish && character == U'I') return U'ı';
  return CaseTable().tolower(static_cast<wchar_t>(character));
}

// The type of Mapped's parameter selects the overload for single characters.
std::string ToUpper(std::string_view text, Casing casing) { return Mapped(text, ToUpper, casing); }

std::string ToLower(std::string_view text, Casing casing) { return Mapped(text, ToLower, casing); }

}  // namespace engine
