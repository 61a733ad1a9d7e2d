/*
 * Converts between tagged source text and characters that each carry a colour. Parse walks the
 * source once, keeps a stack of open colours and gives each character the innermost one. WithTags
 * goes the other way from the marks alone, so nested tags come out as a flat series of coloured
 * runs.
 */
#include "engine/text/rich_text.h"

#include <fmt/core.h>

#include "engine/reflect/codec.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},    {"cyan", "#00ffff"},   {"fuchsia", "#ff00ff"},
    {"green", "#008000"}, {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"red", "#ff0000"},
    {"white", "#ffffff"}, {"yellow", "#ffff00"}};

// Removes an opening tag from the front of `text`, if there is one.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
  constexpr std::size_t kLongestTag = kOpen.size() + std::string_view("#rrggbbaa>").size();
  if (!text.starts_with(kOpen)) return std::nullopt;
  // The longest tag, with eight digits, has 17 characters, so a bracket further on cannot close
  // one.
  const std::size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;

  std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
  for (const auto& [name, digits] : kNamedColors) {
    if (value == name) value = digits;
  }
  const std::optional<Color> color = ParseColor(value);
  // The text is cut only when the colour has parsed; otherwise Parse takes the bracket as an
  // ordinary character.
  if (color) text.remove_prefix(end + 1);
  return color;
}

// Channels must lie in 0 to 1 to give two digits each. Red becomes #ff0000ff, the longest form
// that TakeOpeningTag accepts.
std::string OpeningTag(Color color) {
  const auto byte = [](float channel) { return RoundToInt(channel * 255); };
  return fmt::format("{}#{:02x}{:02x}{:02x}{:02x}>", kOpen, byte(color.r), byte(color.g),
                     byte(color.b), byte(color.a));
}

}  // namespace

RichText RichText::Parse(std::string_view source) {
  RichText text;
  // A closing tag counts only while a colour is open, and a colour that is never closed lasts to
  // the end.
  List<Color> open;
  for (std::string_view rest = source; !rest.empty();) {
    if (const auto color = TakeOpeningTag(rest)) {
      open.Add(*color);
    } else if (!open.empty() && rest.starts_with(kClose)) {
      open.pop_back();
      rest.remove_prefix(kClose.size());
    } else {
      // The offset is what has been consumed so far, so it is taken before TakeCharacter shortens
      // `rest`.
      text.marks.Add({open.empty() ? std::nullopt : std::optional(open.back()),
                      static_cast<int>(source.size() - rest.size())});
      text.characters += TakeCharacter(rest);
    }
  }
  return text;
}

std::string RichText::WithTags() const {
  std::string source;
  for (int begin = 0, end = 0; begin < marks.Count(); begin = end) {
    const std::optional<Color>& color = marks[begin].color;
    while (end < marks.Count() && marks[end].color == color) ++end;
    if (color) source += OpeningTag(*color);
    source += EncodeUtf8(std::u32string_view(characters).substr(begin, end - begin));
    if (color) source += kClose;
  }
  return source;
}

}  // namespace engine
