#pragma once

#include <string>
#include <string_view>

namespace engine {

// Joins Arabic letters in their contextual forms and puts each line in display order, which is
// what a Label expects: it never reorders. Lines keep their order, colour tags stay around their
// words, and a line without Arabic, or one that is already shaped, stays as it is.
std::string ShapeRightToLeft(std::string_view text);

// Whether a text holds the joined letter forms that only shaping produces.
bool IsShapedRightToLeft(std::u32string_view characters);
// A letter as it is typed, which a reader cannot read until it is shaped.
bool IsUnshapedArabic(char32_t character);

}  // namespace engine
