#pragma once

#include <limits>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

// A text as glyphs on lines. Every length is in ems, so it serves for any size.
class TextLayout {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Glyph {
    Typeface* face;
    int index;      // in its face
    int character;  // in the text
    Vec2 offset;    // from the pen
    float advance;
  };
  // The glyphs from `begin` to before `end`, without the spaces at which the line was broken.
  struct Line {
    int begin, end;
    int firstCharacter;
    float width;
    bool rightToLeft;
  };

  // Chooses the glyphs: the slow step, needed once for a text and a font.
  void Shape(std::string_view source, const Font& font);
  // Breaks the shaped text into lines, in reading order. A word that is too long for a line of
  // its own is split. Chinese and Japanese lines are made as even as their number allows.
  void Wrap(float width);

  const RichText& Text() const { return text; }
  const List<Glyph>& Glyphs() const { return glyphs; }
  const List<Line>& Lines() const { return lines; }
  // Of the widest line.
  float Width() const;
  bool SplitsWord() const { return splitsWord; }
  // The characters that no face has.
  const std::u32string& Missing() const { return missing; }

 private:
  void ShapeParagraph(int begin, int end, const Font& font);
  void ShapeRun(Typeface& face, int begin, int end, bool displayOrder);
  void WrapParagraph(const Line& paragraph, float width);
  float EvenWidth(const Line& paragraph, float width);
  int CountLines(const Line& paragraph, float width);
  int FindLineEnd(int start, int limit, float width);
  void AddLine(int start, int stop, const Line& paragraph);
  bool MayBreakAt(int glyph, bool rightToLeft) const;
  bool StartsCluster(int glyph) const;
  bool IsSpace(int glyph) const;

  RichText text;
  List<Glyph> glyphs;
  List<Line> paragraphs;
  List<Line> lines;
  List<bool> breaksBefore;  // for each character; empty until a line has to break
  std::u32string missing;
  bool splitsWord = false;
};

}  // namespace engine
