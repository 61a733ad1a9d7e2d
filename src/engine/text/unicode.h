#pragma once

#include <string>
#include <string_view>

namespace engine {

// Texts are UTF-8. Malformed bytes decode as the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// Decodes and removes the first character of a text that is not empty.
char32_t TakeCharacter(std::string_view& text);

// Turkish pairs i with İ and ı with I.
enum class Casing { General, Turkish };

// These change one code point at a time, so a text keeps its length in characters.
char32_t ToUpper(char32_t character, Casing casing = Casing::General);
char32_t ToLower(char32_t character, Casing casing = Casing::General);
std::string ToUpper(std::string_view text, Casing casing = Casing::General);
std::string ToLower(std::string_view text, Casing casing = Casing::General);

}  // namespace engine
