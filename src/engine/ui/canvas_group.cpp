/*
 * Passes fades, pointer blocking and clips down the hierarchy, where a node can only tighten what
 * the nodes above it have set.
 */
#include "engine/ui/canvas_group.h"

#include <glm/common.hpp>

#include "engine/ui/box.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Fields(FIELD(alpha), FIELD(interactable), FIELD(blocksPointer));
}

bool CanvasGroup::AllowsUseOf(const Node& node) {
  const CanvasGroup* group = node.Peek<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !node.Parent() || AllowsUseOf(*node.Parent());
}

void CanvasGroup::ChangeLook(Look& look) const {
  look.tint.a *= Clamp01(alpha);
  look.blocksPointer &= blocksPointer;
}

void Clip::ChangeLook(Look& look) const {
  const Rect own = Apply(node->WorldMatrix(), Box::AreaOf(*node));
  const Rect outer = look.clip.value_or(own);
  const Vec2 min = glm::max(own.min, outer.min);
  // Rectangles that do not meet give an empty one, not a negative one: 0..10 inside 20..30 becomes
  // 20..20.
  look.clip = {min, glm::max(min, glm::min(own.max, outer.max))};
}

}  // namespace engine
