#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// The way in which a picture grows with its fill amount. The round ones start at the top.
ENUM(Fill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

// An image that fills its box, sliced if the image has a border. Without an image it is a plain
// colour, or its material's texture.
class Picture : public Graphic, public Measurable {
 public:
  Picture() { blocksPointer = true; }
  static void Describe(Type<Picture>& type);

  Vec2 Measure(float width) override;
  void Paint(Painter& painter, Color tint) override;

  Ref<Image> image;
  bool sliced = true;
  float borderScale = 1;
  bool keepAspect = false;  // as large as fits in the box, centred
  Fill fill = Fill::None;
  float fillAmount = 1;

 private:
  bool IsSliced(const Image* shown) const;
  const Image* ShownImage() const;
  Rect ShownRect(const Image* shown) const;
};

}  // namespace engine
