/*
 * Reads an image's measures without decoding its pixels. Decode tells PNG and JPEG by their
 * leading bytes and takes anything else for SVG, whose root tag also gives the pivot and the
 * border. It then checks the size and creates the texture, which takes over the file's bytes.
 * FromBytes wraps this for images that come with a name of their own.
 */
#include "engine/graphics/image.h"

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr float kLongestSide = 16384;  // pixels
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Bytes beyond the end count as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
  }
  return value;
}

// The 8-byte signature and the length and type of the first chunk come before the width, hence 16.
Vec2 PngSize(std::string_view bytes) { return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)}; }

// The size is in the first start-of-frame segment.
Vec2 JpegSize(std::string_view bytes) {
  // A segment's length counts its own two bytes but not the marker's, so the next one is 2 +
  // length further on. Past the end the length reads as 0 and the step is still 2, so the loop
  // ends on cut-off files too.
  for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2) {
      // Marker, length and a byte of precision fill the first five bytes; the height comes before
      // the width.
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
  }
  return {};
}

// Empty unless the attribute holds just `count` numbers.
List<float> Numbers(const pugi::xml_attribute& attribute, int count) {
  List<float> numbers;
  for (const std::string& word : Split(ReplaceAll(attribute.value(), "px", ""), ' ')) {
    // Two spaces in a row give an empty word, which is not an error.
    if (word.empty()) continue;
    const std::optional<float> number = ParseFloat(word);
    if (!number) return {};
    numbers.Add(*number);
  }
  return numbers.Count() == count ? numbers : List<float>();
}

}  // namespace

void Image::Describe(Type<Image>& type) { type.Files({".svg", ".png", ".jpg"}); }

Result<std::shared_ptr<Image>> Image::FromBytes(std::string bytes, std::string name) {
  const std::shared_ptr<Image> image = New<Image>();
  const Result<> decoded = image->Decode(std::move(bytes));
  if (!decoded) return Failure{name + ": " + decoded.Error()};
  // Replaces the address that Decode used as the name. There is no texture to name until Decode
  // has succeeded.
  image->texture->name = std::move(name);
  return image;
}

Result<> Image::Decode(std::string bytes) {
  Texture::Kind kind = Texture::Kind::Encoded;
  if (bytes.starts_with(kPngSignature)) {
    pixelSize = PngSize(bytes);
  } else if (bytes.starts_with(kJpegSignature)) {
    pixelSize = JpegSize(bytes);
  } else {
    kind = Texture::Kind::Vector;
    if (Result<> measured = MeasureSvg(bytes); !measured) return measured;
  }
  // Not-a-number fails both comparisons, so it is refused too.
  const auto fits = [](float side) { return side >= 1 && side <= kLongestSide; };
  if (!fits(pixelSize.x) || !fits(pixelSize.y)) {
    return Failure{fmt::format("an image cannot be {} by {} pixels", pixelSize.x, pixelSize.y)};
  }

  texture.emplace(kind);
  // Rounded up to hold the whole picture: 100.2 pixels take 101, while pixelSize keeps the
  // fraction.
  texture->bitmap.size = {CeilToInt(pixelSize.x), CeilToInt(pixelSize.y)};
  // Moves the bytes away, so whatever reads them has to come before this.
  texture->file = std::make_shared<const std::string>(std::move(bytes));
  texture->name = Address();
  return Done();
}

// Parses the root's tag alone: a backdrop has thousands of shapes after it.
Result<> Image::MeasureSvg(std::string_view text) {
  const std::size_t start = text.find("<svg");
  // If "<svg" was not found, this search starts at npos and fails as well, so one test covers
  // both.
  const std::size_t end = text.find('>', start);
  if (end == std::string_view::npos) return Failure{"not an SVG, PNG or JPEG image"};
  std::string tag(text.substr(start, end - start));
  // Closes the tag so that it parses as a whole document. The '>' was left out above, and a tag
  // that closed itself still has its slash.
  tag += tag.ends_with('/') ? ">" : "/>";
  pugi::xml_document document;
  if (!document.load_string(tag.c_str())) return Failure{"the <svg> tag is malformed"};

  const pugi::xml_node root = document.first_child();
  const List<float> width = Numbers(root.attribute("width"), 1);
  const List<float> height = Numbers(root.attribute("height"), 1);
  if (width.empty() || height.empty()) return Failure{"<svg> needs a width and a height in pixels"};
  pixelSize = {width[0], height[0]};

  if (const pugi::xml_attribute attribute = root.attribute("data-pivot")) {
    const List<float> point = Numbers(attribute, 2);
    if (point.empty()) return Failure{"data-pivot needs two numbers"};
    pivot = {point[0], point[1]};
  }
  if (const pugi::xml_attribute attribute = root.attribute("data-border")) {
    const List<float> sides = Numbers(attribute, 4);
    if (sides.empty()) return Failure{"data-border needs four numbers"};
    border = {sides[0], sides[1], sides[2], sides[3]};
  }
  return Done();
}

}  // namespace engine
