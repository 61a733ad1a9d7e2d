/*
 * Shapes text once, then breaks it into lines and shrinks it to fit the box. The layout is kept in
 * ems, so one shaping serves every size. Fitted() and Measure() both wrap that same layout, and
 * each remembers the conditions it last worked for; whatever reads lines or glyphs for display
 * must call Fitted() first. A new text or font goes through Invalidate(), while a new size,
 * wrapping or line height shows up as different conditions.
 */
#include "engine/ui/label.h"

#include "engine/text/glyph_atlas.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float kDefaultShrink = 0.6f;
// Each trial halves the range: from 24 to 40, six leave the result within 0.25 of the limit.
constexpr int kShrinkTrials = 6;
// In ems. Capitals are centred on their line; a line's ink is less high than the line.
constexpr float kCapitalHeight = 0.71f;
constexpr float kInkHeight = 1;
// Keeps rounding from breaking a line in a box that was measured to fit it.
constexpr float kTolerance = 0.01f;

// A box without extent sets no limit.
float InEms(float length, float size) {
  return length > 0 ? length / size + kTolerance : TextLayout::kUnlimited;
}

}  // namespace

void Label::Describe(Type<Label>& type) {
  type.Base<Graphic>()
      .Fields(PROPERTY("text", Text, SetText), PROPERTY("font", GetFont, SetFont), FIELD(size),
              FIELD(minSize), FIELD(align), FIELD(wrap), FIELD(lineHeight), FIELD(outline))
      .Operations(OPERATION(SetText));
}

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Invalidate();
}

void Label::SetFont(Ref<Font> value) {
  if (std::exchange(font, value) != value) Invalidate();
}

float Label::PreferredWidth(std::string_view sample) const {
  TextLayout trial;
  trial.Shape(sample, ShownFont());
  trial.Wrap(TextLayout::kUnlimited);
  return trial.Width() * size;
}

List<int> Label::LineStarts() {
  const auto& marks = Fitted().Text().marks;
  List<int> starts;
  for (const TextLayout::Line& line : layout.Lines()) {
    const int first = line.firstCharacter;
    // A line that begins behind the last character has no mark, so it starts at the end of the
    // text.
    starts.Add(first == 0 ? 0 : marks.HasIndex(first) ? marks[first].offset : text.size());
  }
  return starts;
}

float Label::ShownSize() {
  Fitted();
  return shownSize;
}

bool Label::Overflows() {
  Fitted();
  return overflows;
}

const TextLayout& Label::Fitted() {
  const Conditions conditions = ConditionsFor(LocalBounds().Size());
  if (std::exchange(fittedFor, conditions) == conditions) return layout;

  EnsureShaped();
  shownSize = size;
  overflows = !WrapAndTest(conditions, shownSize);
  if (overflows) {
    shownSize = LargestFittingSize(conditions);
    // The last trial may have been a size that did not fit, so the lines are broken again for the
    // chosen one. This fails only if even minSize is too large.
    overflows = !WrapAndTest(conditions, shownSize);
  }
  return layout;
}

Vec2 Label::Measure(float width) {
  const Conditions conditions = ConditionsFor({width, 0});
  if (measuredFor == conditions) return measured;

  EnsureShaped();
  WrapAndTest(conditions, size);
  // The lines now suit the measured width, so Fitted() must wrap again. The measured size is a
  // stored value and survives later fitting.
  fittedFor.reset();
  measuredFor = conditions;
  // Counts the last line at full height, unlike the fitting test: two lines at size 40 and line
  // height 1.25 measure 100, but need only 90 to fit.
  return measured = Vec2(layout.Width(), layout.Lines().Count() * lineHeight) * size;
}

void Label::Paint(Painter& painter, Color tint) {
  Fitted();
  const Outline& rim = outline ? *outline : ShownFont().outline;
  if (rim.color.a > 0 && rim.width > 0) {
    // The rim goes first, so that the glyphs lie over it; it takes only the alpha of the tint.
    PaintGlyphs(painter, rim.color.WithAlpha(rim.color.a * tint.a), rim.width);
  }
  PaintGlyphs(painter, tint * ShownFont().color, 0);
}

void Label::Invalidate() {
  shaped = false;
  fittedFor.reset();
  measuredFor.reset();
  if (IsRunning()) Interface::Current().RequestLayout(*node);
}

void Label::EnsureShaped() {
  if (!std::exchange(shaped, true)) layout.Shape(text, ShownFont());
}

Label::Conditions Label::ConditionsFor(Vec2 room) const {
  // The minimum never exceeds the size, which keeps the search range in order.
  return {room, size, std::min(size, minSize.value_or(size * kDefaultShrink)), lineHeight, wrap};
}

bool Label::WrapAndTest(const Conditions& conditions, float trialSize) {
  const float width = InEms(conditions.room.x, trialSize);
  // With wrapping off the width is still tested, so a long line shrinks instead.
  layout.Wrap(wrap ? width : TextLayout::kUnlimited);
  const float height = (layout.Lines().Count() - 1) * lineHeight + kInkHeight;
  return !layout.SplitsWord() && layout.Width() <= width &&
         height <= InEms(conditions.room.y, trialSize);
}

float Label::LargestFittingSize(const Conditions& conditions) {
  // The minimum itself is not tried; if no trial passes, it is what comes back.
  float fitting = conditions.minSize, tooLarge = conditions.size;
  for (int i = 0; i < kShrinkTrials; ++i) {
    const float trial = (fitting + tooLarge) / 2;
    (WrapAndTest(conditions, trial) ? fitting : tooLarge) = trial;
  }
  return fitting;
}

// Where a line's baseline starts. Lines that read from the right stand flush right in their block.
Vec2 Label::LineOrigin(int index, const Rect& area) const {
  const TextLayout::Line& line = layout.Lines()[index];
  const int count = layout.Lines().Count();
  const Vec2 fractions = FractionsOf(align);
  const Vec2 block(layout.Width(), count * lineHeight);
  const float flush = line.rightToLeft && fractions.x == 0 ? 1 : fractions.x;
  // In ems from the block's bottom left: with two lines of 1.25, the baselines lie at 1.52 and
  // 0.27.
  const Vec2 inBlock((block.x - line.width) * flush,
                     (count - index - 0.5f) * lineHeight - kCapitalHeight / 2);
  return area.min + (area.Size() - block * shownSize) * fractions + inBlock * shownSize;
}

void Label::PaintGlyphs(Painter& painter, Color tint, float rimWidth) const {
  GlyphAtlas& atlas = World::Current().Get<GlyphAtlas>();
  const int rasterSize = GlyphAtlas::RasterSize(shownSize * painter.PixelsPerUnit());
  const Rect area = LocalBounds();
  for (int index = 0; index < layout.Lines().Count(); ++index) {
    const TextLayout::Line& line = layout.Lines()[index];
    Vec2 pen = LineOrigin(index, area);
    for (int i = line.begin; i < line.end; ++i) {
      const TextLayout::Glyph& glyph = layout.Glyphs()[i];
      const auto& [texture, rect, uv] = atlas.Find(*glyph.face, glyph.index, rasterSize, rimWidth);
      const std::optional<Color>& tagged = layout.Text().marks[glyph.character].color;
      // A colour from the text replaces the tint but still fades with it, and leaves the rim
      // alone.
      const Color ink = tagged && rimWidth == 0 ? tagged->WithAlpha(tagged->a * tint.a) : tint;
      const Vec2 at = pen + glyph.offset * shownSize;
      if (texture) {
        painter.DrawRect(texture, {at + rect.min * shownSize, at + rect.max * shownSize}, ink, uv);
      }
      pen.x += glyph.advance * shownSize;
    }
  }
}

}  // namespace engine
