#pragma once

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace engine {

// Something visible that fills its node's box. Below a canvas it is drawn by that canvas;
// anywhere else it is an ordinary renderer of the world.
class Graphic : public Renderer, public virtual PointerTarget {
 public:
  static void Describe(Type<Graphic>& type);

  // The painter is set to the node's space; `tint` is `color` times what the parents hand down.
  virtual void Paint(Painter& painter, Color tint) = 0;

  Rect LocalBounds() const override { return Box::AreaOf(*node); }
  bool IsSeenBy(const Camera& camera) const final;
  void Draw(Painter& painter) final;
  bool CatchesPointer() const override { return blocksPointer; }

  Color color;
  bool blocksPointer = false;  // catches the pointer, however transparent it is

 protected:
  bool IsOnCanvas() const;

 private:
  mutable Ref<Node> knownParent;
  mutable bool onCanvas = false;
};

}  // namespace engine
