#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// Text, on a canvas or in the world. It wraps and shrinks to stay inside its box; where there is
// no box it is aligned on the node. It is shaped only once something asks for its glyphs.
class Label : public Graphic, public Measurable {
 public:
  static void Describe(Type<Label>& type);

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  Ref<Font> GetFont() const { return font; }
  void SetFont(Ref<Font> value);

  // The width that a text would take at full size, unwrapped.
  float PreferredWidth(std::string_view sample) const;
  // For each line that the text breaks into, the offset of its first byte.
  List<int> LineStarts();
  // The size after shrinking.
  float ShownSize();
  bool Overflows();
  const TextLayout& Fitted();

  Vec2 Measure(float width) override;
  void Paint(Painter& painter, Color tint) override;

  float size = 40;               // of an em, in the node's units
  std::optional<float> minSize;  // how far it may shrink; by default to 60%
  Align align = Align::Centre;
  bool wrap = true;
  float lineHeight = 1.25f;        // in ems
  std::optional<Outline> outline;  // in place of the font's

 private:
  // Everything but the text and the font that decides the size and the lines.
  struct Conditions {
    Vec2 room;
    float size, minSize, lineHeight;
    bool wrap;

    bool operator==(const Conditions&) const = default;
  };

  const Font& ShownFont() const { return font ? *font : Font::Default(); }
  void Invalidate();
  void EnsureShaped();
  Conditions ConditionsFor(Vec2 room) const;
  bool WrapAndTest(const Conditions& conditions, float trialSize);
  float LargestFittingSize(const Conditions& conditions);
  Vec2 LineOrigin(int index, const Rect& area) const;
  void PaintGlyphs(Painter& painter, Color tint, float rimWidth) const;

  std::string text;
  Ref<Font> font;

  TextLayout layout;
  bool shaped = false;
  std::optional<Conditions> fittedFor;
  std::optional<Conditions> measuredFor;
  Vec2 measured;
  float shownSize = 0;
  bool overflows = false;
};

}  // namespace engine
