/*
 * Gathers layout requests and serves them in the layout phase, once the canvases have taken their
 * size; scroll views then settle on the result.
 */
#include "engine/ui/interface.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine {

Interface::Interface(World& world) {
  world.During(Phase::InterfacePointer, [this, &world] { router.Route(world.input.Front()); });
  world.During(Phase::Layout, [this] { PrepareFrame(); });
}

void Interface::RequestLayout(Node& node) {
  // Climbs through the parents that have a layout, since a child's size may change theirs.
  Ref<Node> top = &node;
  while (top->Parent() && top->Parent()->Peek<Layout>()) top = top->Parent();
  if (!pending.Any([&](const Ref<Node>& other) { return other && top->IsWithin(*other); })) {
    pending.Add(top);
  }
}

void Interface::LayOutChanges() {
  NoticeHierarchyChanges();
  // Count() is read anew on each pass, so requests added while rebuilding are served too. Nodes
  // that are gone or inactive are dropped.
  for (int i = 0; i < pending.Count(); ++i) {
    Node* node = pending[i].Get();
    if (node && node->IsActiveInHierarchy()) RebuildLayout(*node);
  }
  pending.clear();
}

void Interface::PrepareFrame() {
  for (Canvas* canvas : canvases) canvas->FollowCamera();
  LayOutChanges();
  // By index, since a scroll bar's listeners may switch views on and off.
  for (int i = 0; i < scrollViews.Count(); ++i) scrollViews[i]->Settle();
  // Settling may request layouts; they get one more round in this frame.
  if (!pending.empty()) LayOutChanges();
}

// Nodes announce neither a new parent nor a new order.
void Interface::NoticeHierarchyChanges() {
  for (Box* box : boxes) {
    if (box->HasNewParent()) RequestLayout(*box->node);
  }
  for (Layout* layout : layouts) {
    if (layout->WasReordered()) RequestLayout(*layout->node);
  }
}

}  // namespace engine
