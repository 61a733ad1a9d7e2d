/*
 * Draws a line as one continuous band of quads. Draw walks the points in world space and has a
 * Ribbon make cuts across the line: a rounded start, a fan of cuts at each corner, one cut at the
 * end of each stretch and a rounded finish. The Ribbon remembers its last cut and joins the next
 * one to it, so the cuts must be made in order along the line.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/core/polyline.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

constexpr float kRoundingStep = 22.5f;  // degrees between the cuts of an end or a corner

// A band drawn from one cut across it to the next. Its edges fade over a pixel, which smooths them.
class Ribbon {
 public:
  // Takes the painter's scale once, so the transform must be set before a Ribbon is made and stay
  // as it is.
  explicit Ribbon(Painter& painter) : painter(painter), fringe(1 / painter.PixelsPerUnit()) {}

  void CutAt(Vec2 centre, float heading, float width, Color color) {
    const Vec2 side = DirectionOf(heading + 90);
    // Half the solid width. The fade straddles the true edge: a width of 0.1 with a fringe of 0.01
    // is solid to 0.045 from the centre and gone at 0.055.
    const float core = std::max(width - fringe, 0.0f) / 2;
    const Cut cut{{{centre - side * (core + fringe), {}, color.WithAlpha(0)},
                   {centre - side * core, {}, color},
                   {centre + side * core, {}, color},
                   {centre + side * (core + fringe), {}, color.WithAlpha(0)}}};
    // The first cut has nothing to join and draws nothing. Later ones add three quads: fade, core,
    // fade.
    for (std::size_t i = 0; last && i + 1 < cut.size(); ++i) {
      painter.DrawQuad(nullptr, {(*last)[i], (*last)[i + 1], cut[i + 1], cut[i]});
    }
    last = cut;
  }

  // A quarter turn of `sweep` from -90 degrees opens the band; one from 0 closes it.
  void RoundOff(Vec2 centre, float heading, float width, Color color, float sweep) {
    // Five cuts. From -90 they start as a point half a width behind the centre and reach full
    // width at it; from 0 they mirror that.
    for (float angle = sweep; angle <= sweep + 90; angle += kRoundingStep) {
      const Vec2 onCircle = DirectionOf(angle);
      CutAt(centre + DirectionOf(heading) * (onCircle.y * width / 2), heading, onCircle.x * width,
            color);
    }
  }

  void Turn(Vec2 centre, float from, float to, float width, Color color) {
    const int steps = CeilToInt(std::abs(DeltaAngle(from, to)) / kRoundingStep);
    // The cut at `from` is already there, so this starts at 1. A right angle takes 4 steps, and no
    // change of heading takes none.
    for (int i = 1; i <= steps; ++i) {
      CutAt(centre, LerpAngle(from, to, static_cast<float>(i) / static_cast<float>(steps)), width,
            color);
    }
  }

 private:
  using Cut = std::array<Painter::Corner, 4>;

  Painter& painter;
  float fringe;
  std::optional<Cut> last;
};

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Renderer>().Fields(FIELD(positions), FIELD(useWorldSpace), FIELD(startWidth),
                               FIELD(endWidth), FIELD(startColor), FIELD(endColor));
}

void LineRenderer::Simplify(float tolerance) { positions = SimplifiedLine(positions, tolerance); }

Vec2 LineRenderer::WorldPoint(int index) const {
  return useWorldSpace ? positions[index] : node->ToWorld(positions[index]);
}

Rect LineRenderer::Bounds() const {
  if (positions.empty()) return Renderer::Bounds();
  Vec2 low = WorldPoint(0), high = low;
  for (int i = 1; i < positions.Count(); ++i) {
    const Vec2 point = WorldPoint(i);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const float margin = std::max(startWidth, endWidth) / 2;
  return {low - margin, high + margin};
}

void LineRenderer::Draw(Painter& painter) {
  // The whole length is needed first, as width and colour follow the fraction travelled. With
  // stretches of 3 and 1 and a width from 0.4 to 0, the middle point is 0.1 wide.
  float length = 0;
  for (int i = 1; i < positions.Count(); ++i) length += Distance(WorldPoint(i - 1), WorldPoint(i));

  // WorldPoint has already applied the node's transform.
  painter.SetTransform(Mat4(1));
  Ribbon ribbon(painter);
  std::optional<float> heading;
  float travelled = 0, width = startWidth;
  Color color = startColor;
  for (int i = 1; i < positions.Count(); ++i) {
    const Vec2 from = WorldPoint(i - 1), to = WorldPoint(i);
    // Equal points give no heading. Skipping them also means that `length` is above 0 wherever it
    // divides.
    if (from == to) continue;
    const float newHeading = AngleOf(to - from);
    if (heading) {
      ribbon.Turn(from, *heading, newHeading, width, color);
    } else {
      ribbon.RoundOff(from, newHeading, width, color, -90);
    }
    heading = newHeading;
    travelled += Distance(from, to);
    width = Lerp(startWidth, endWidth, travelled / length);
    color = Lerp(startColor, endColor, travelled / length);
    ribbon.CutAt(to, newHeading, width, color);
  }
  // Without two distinct points there is no heading, and nothing is drawn.
  if (heading) ribbon.RoundOff(WorldPoint(positions.Count() - 1), *heading, width, color, 0);
}

}  // namespace engine
