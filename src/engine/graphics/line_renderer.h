#pragma once

#include "engine/graphics/renderer.h"

namespace engine {

// A line through points, with round ends and corners. Its width and colour change evenly from its
// start to its end.
class LineRenderer : public Renderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }
  // Drops the points without which the line moves by no more than `tolerance`. The ends stay.
  void Simplify(float tolerance);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  List<Vec3> positions;
  bool useWorldSpace = true;  // otherwise the positions are in the node's own space
  float startWidth = 0.1f;    // world units, whatever the node's scale
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

 private:
  Vec2 WorldPoint(int index) const;
};

}  // namespace engine
