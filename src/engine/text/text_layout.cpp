/*
 * Turns a source text into glyphs and then into lines. Shape parses the tags, splits the text into
 * paragraphs at newlines and each paragraph into runs that share a face. Wrap works on those
 * stored paragraphs, so it follows Shape and can be repeated for other widths without shaping
 * again. Text already in display order is read from its last glyph to its first, and the wrapping
 * methods take their direction from that.
 */
#include "engine/text/text_layout.h"

#include "engine/text/line_breaks.h"
#include "engine/text/right_to_left.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// These get no glyph and do not count as missing, which covers the carriage return before a
// newline.
bool IsControl(char32_t character) { return character < U' '; }

}  // namespace

void TextLayout::Shape(std::string_view source, const Font& font) {
  text = RichText::Parse(source);
  // One character replaces another, so the marks still match by index.
  std::replace(text.characters.begin(), text.characters.end(), U'\t', U' ');
  breaksBefore.clear();
  glyphs.clear();
  paragraphs.clear();
  lines.clear();
  missing.clear();

  const int count = text.marks.Count();
  // `begin` may equal `count`, so that a final newline yields an empty last paragraph: "ab\n"
  // gives 0-2 and 3-3. An empty text gives none.
  for (int begin = 0, end = 0; begin <= count && count > 0; begin = end + 1) {
    end = static_cast<int>(std::min<std::size_t>(text.characters.find(U'\n', begin), count));
    ShapeParagraph(begin, end, font);
  }
}

void TextLayout::ShapeParagraph(int begin, int end, const Font& font) {
  const std::u32string_view characters = text.characters;
  const auto faceAt = [&](int i) {
    return IsControl(characters[i]) ? nullptr : font.FaceFor(characters[i]);
  };
  const bool displayOrder = IsShapedRightToLeft(characters.substr(begin, end - begin));
  const int firstGlyph = glyphs.Count();
  for (int start = begin, stop; start < end; start = stop) {
    Typeface* face = faceAt(start);
    // Without a face the run is a single character, so each missing one is recorded by itself.
    for (stop = start + 1; face && stop < end && faceAt(stop) == face;) ++stop;
    if (face) {
      ShapeRun(*face, start, stop, displayOrder);
    } else if (!IsControl(characters[start])) {
      missing += characters[start];
    }
  }
  float width = 0;
  for (int i = firstGlyph; i < glyphs.Count(); ++i) width += glyphs[i].advance;
  paragraphs.Add({firstGlyph, glyphs.Count(), begin, width, displayOrder});
}

// Arabic that is still as typed is measured joined, so that its lines break where they will once
// it is shaped.
void TextLayout::ShapeRun(Typeface& face, int begin, int end, bool displayOrder) {
  const auto run = std::u32string_view(text.characters).substr(begin, end - begin);
  const int first = glyphs.Count();
  face.Shape(run, !displayOrder && std::any_of(run.begin(), run.end(), IsUnshapedArabic), glyphs);
  // The face numbers characters from the start of the run; this makes them positions in the whole
  // text.
  for (int i = first; i < glyphs.Count(); ++i) glyphs[i].character += begin;
}

void TextLayout::Wrap(float width) {
  lines.clear();
  splitsWord = false;
  for (const Line& paragraph : paragraphs) WrapParagraph(paragraph, width);
}

float TextLayout::Width() const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

// Places are the gaps between glyphs, and are walked in reading order.
void TextLayout::WrapParagraph(const Line& paragraph, float width) {
  int start = paragraph.rightToLeft ? paragraph.end : paragraph.begin;
  const int limit = paragraph.rightToLeft ? paragraph.begin : paragraph.end;
  // An empty paragraph has width 0 and leaves here, so the code below can rely on a last glyph.
  if (paragraph.width <= width) return AddLine(start, limit, paragraph);

  // Found for the whole text at once and kept until the next Shape, since many texts fit without
  // it.
  if (breaksBefore.empty()) breaksBefore = FindLineBreaks(text.characters);
  const int first = paragraph.firstCharacter, last = glyphs[paragraph.end - 1].character + 1;
  if (!paragraph.rightToLeft &&
      WrapsEvenly(std::u32string_view(text.characters).substr(first, last - first))) {
    width = EvenWidth(paragraph, width);
  }
  do {
    const int stop = FindLineEnd(start, limit, width);
    AddLine(start, stop, paragraph);
    start = stop;
  } while (start != limit);
}

// The narrowest width that takes no more lines than `width` and splits no word that it keeps whole.
float TextLayout::EvenWidth(const Line& paragraph, float width) {
  // The trial lines set `splitsWord` as real ones do, so the flag is saved here and restored at
  // the end.
  const bool splitBefore = std::exchange(splitsWord, false);
  const int count = CountLines(paragraph, width);
  const bool splits = splitsWord;
  // `wide` is a width known to serve, and the search closes in on it from below. Eleven ideographs
  // of 1 em in a width of 10 take two lines; the result is just about 6, giving 6 and 5 instead of
  // 10 and 1.
  float narrow = paragraph.width / static_cast<float>(count), wide = width;
  for (int step = 0; step < 12; ++step) {
    const float middle = (narrow + wide) / 2;
    splitsWord = false;
    const bool fits = CountLines(paragraph, middle) <= count && (splits || !splitsWord);
    (fits ? wide : narrow) = middle;
  }
  splitsWord = splitBefore;
  return wide;
}

int TextLayout::CountLines(const Line& paragraph, float width) {
  int count = 0;
  for (int start = paragraph.begin; start != paragraph.end; ++count) {
    start = FindLineEnd(start, paragraph.end, width);
  }
  return count;
}

int TextLayout::FindLineEnd(int start, int limit, float width) {
  const bool rightToLeft = limit < start;
  int lastBreak = start, lastCluster = start;
  float used = 0;
  for (int place = start; place != limit; place += rightToLeft ? -1 : 1) {
    if (place != start && StartsCluster(place)) {
      lastCluster = place;
      if (MayBreakAt(place, rightToLeft)) lastBreak = place;
    }
    const int glyph = rightToLeft ? place - 1 : place;
    used += glyphs[glyph].advance;
    // Spaces may hang over the edge, as AddLine trims them. The first cluster is taken however
    // wide it is, so every call advances and the loops in the callers end.
    if (used <= width || IsSpace(glyph) || lastCluster == start) continue;
    splitsWord |= lastBreak == start;
    // With glyphs of 1 em and a width of 3, "ab cd" overflows at c and returns to place 3, the
    // last break.
    return lastBreak != start ? lastBreak : lastCluster;
  }
  return limit;
}

void TextLayout::AddLine(int start, int stop, const Line& paragraph) {
  Line line = paragraph;
  std::tie(line.begin, line.end) = std::minmax(start, stop);
  // A line at the paragraph's start keeps the paragraph's value, because an empty one has no glyph
  // to ask.
  if (line.begin != paragraph.begin) line.firstCharacter = glyphs[line.begin].character;
  if (line.rightToLeft) {
    while (line.begin < line.end && IsSpace(line.begin)) ++line.begin;
  } else {
    while (line.begin < line.end && IsSpace(line.end - 1)) --line.end;
  }
  line.width = 0;
  for (int i = line.begin; i < line.end; ++i) line.width += glyphs[i].advance;
  lines.Add(line);
}

bool TextLayout::MayBreakAt(int glyph, bool rightToLeft) const {
  // In display order the glyph right of the gap is read first, so a line may end after a space and
  // before a word.
  return rightToLeft ? IsSpace(glyph) && !IsSpace(glyph - 1)
                     : breaksBefore[glyphs[glyph].character];
}

bool TextLayout::StartsCluster(int glyph) const {
  // Glyphs made from one character share its number and must stay on one line. The gap needs a
  // glyph on both sides.
  return glyphs[glyph].character != glyphs[glyph - 1].character;
}

bool TextLayout::IsSpace(int glyph) const {
  return text.characters[glyphs[glyph].character] == U' ';
}

}  // namespace engine
