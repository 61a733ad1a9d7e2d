/*
 * Measures and paints an image, a plain colour or a texture in a box, with an optional partial
 * fill. Paint first settles which image is shown, then its rectangle, then the fill, and these
 * choose between a sector, a sliced image, a cropped rectangle and a plain image. A button on the
 * same node can replace the image when painting, but Measure goes by the picture's own.
 */
#include "engine/ui/picture.h"

#include "engine/ui/button.h"

namespace engine {
namespace {

bool HasBorder(const Image* image) {
  if (!image) return false;
  const Image::Border& border = image->border;
  return border.left + border.top + border.right + border.bottom > 0;
}

// The part of a rectangle between two corners that are given as fractions of it.
Rect PartOf(const Rect& rect, const Rect& fractions) {
  return {rect.min + rect.Size() * fractions.min, rect.min + rect.Size() * fractions.max};
}

Rect FilledFractions(Fill fill, float amount) {
  // The side that a fill starts from stays fixed and the opposite one moves: FromRight at 0.25
  // runs from x 0.75 to 1. Round fills and None give the whole rectangle.
  return {{fill == Fill::FromRight ? 1 - amount : 0, fill == Fill::FromTop ? 1 - amount : 0},
          {fill == Fill::FromLeft ? amount : 1, fill == Fill::FromBottom ? amount : 1}};
}

// A fan of triangles from the centre to the edge, one for each eighth of a turn.
void PaintSector(Painter& painter, const Texture* texture, const Rect& rect, Color tint,
                 float degrees) {
  constexpr float kEighth = 45, kTop = 90;
  const auto corner = [&](Vec2 fromCentre) -> Painter::Corner {
    return {
        rect.Centre() + fromCentre * rect.Size(), {0.5f + fromCentre.x, 0.5f - fromCentre.y}, tint};
  };
  const auto edge = [&](float turned) {
    // The min ends the last triangle at the sector's edge: for 100 degrees, the third one stops at
    // 100 and not at 135.
    const Vec2 direction = DirectionOf(kTop + Sign(degrees) * std::min(turned, std::abs(degrees)));
    // Dividing by twice the larger component puts the point on the rectangle's edge. At 45 degrees
    // it becomes (0.5, 0.5), a corner, so steps of an eighth never cut a corner off.
    return corner(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  for (float turned = 0; turned < std::abs(degrees); turned += kEighth) {
    const Painter::Corner last = edge(turned + kEighth);
    painter.DrawQuad(texture, {corner({}), edge(turned), last, last});
  }
}

}  // namespace

void Picture::Describe(Type<Picture>& type) {
  type.Base<Graphic>().Fields(FIELD(image), FIELD(sliced), FIELD(borderScale), FIELD(keepAspect),
                              FIELD(fill), FIELD(fillAmount));
}

Vec2 Picture::Measure(float width) {
  if (!image) return {};
  const Vec2 size = image->PixelSize();
  return width < 0 || IsSliced(image.Get()) ? size : size * width / size.x;
}

void Picture::Paint(Painter& painter, Color tint) {
  const Image* shown = ShownImage();
  const Texture* texture = shown ? shown->GetTexture() : nullptr;
  const Rect rect = ShownRect(shown);
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  const Rect fractions = FilledFractions(fill, amount);
  if (amount <= 0) return;

  // A full round fill skips this branch, so it can still be drawn sliced.
  if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
    PaintSector(painter, texture, rect, tint, amount * (fill == Fill::Clockwise ? -360 : 360));
  } else if (IsSliced(shown)) {
    const float unitsPerPixel = IsOnCanvas() ? borderScale : borderScale / kPixelsPerUnit;
    painter.DrawImage(shown, PartOf(rect, fractions), tint, DrawMode::Sliced, unitsPerPixel);
  } else if (amount < 1) {
    // Taking the same part of the texture uncovers the image as the fill grows, instead of
    // squeezing it.
    painter.DrawRect(texture, PartOf(rect, fractions), tint,
                     PartOf(Painter::kWholeTexture, fractions));
  } else {
    painter.DrawImage(shown, rect, tint);
  }
}

bool Picture::IsSliced(const Image* shown) const {
  return sliced && !keepAspect && HasBorder(shown);
}

const Image* Picture::ShownImage() const {
  const Button* button = node->Peek<Button>();
  const Image* replacement = button ? button->ImageOverride() : nullptr;
  return replacement ? replacement : image.Get();
}

Rect Picture::ShownRect(const Image* shown) const {
  const Rect area = LocalBounds();
  if (!keepAspect || !shown) return area;
  // The smaller scale fits both ways: an image of 50 by 50 in 200 by 100 gets scales 4 and 2, and
  // is shown at 100 by 100.
  const Vec2 scale = area.Size() / shown->PixelSize();
  return Rect::Around(area.Centre(), shown->PixelSize() * std::min(scale.x, scale.y));
}

}  // namespace engine
