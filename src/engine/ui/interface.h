#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Box;
class Canvas;
class Layout;
class ScrollView;

// The World's interface system: it knows the running elements, routes the pointer to them, and
// lays out again whatever has changed.
class Interface {
 public:
  static Interface& Current() { return World::Current().Get<Interface>(); }

  explicit Interface(World& world);

  // Notes that a node, and the layouts that depend on its size, must be laid out.
  void RequestLayout(Node& node);
  void LayOutChanges();

  List<Canvas*> canvases;
  List<Box*> boxes;
  List<Layout*> layouts;
  List<ScrollView*> scrollViews;

 private:
  void PrepareFrame();
  void NoticeHierarchyChanges();

  PointerRouter router;
  List<Ref<Node>> pending;
};

}  // namespace engine
