/*
 * Turns pointer state into clicks and looks; the press shows only while the pointer is both held
 * and over the button.
 */
#include "engine/ui/button.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/ui/box.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Fields(FIELD(onClick), FIELD(interactable), FIELD(pressedTint), FIELD(pressedScale),
              FIELD(disabledTint), FIELD(pressedImage), FIELD(disabledImage))
      .Operations(OPERATION(Click));
}

bool Button::IsUsable() const {
  return IsRunning() && interactable && CanvasGroup::AllowsUseOf(*node);
}

void Button::Click() {
  if (IsUsable()) onClick();
}

const Image* Button::ImageOverride() const {
  // Null leaves it to the tint in ChangeLook() to show the disabled state.
  if (!interactable) return disabledImage.Get();
  return IsPressed() ? pressedImage.Get() : nullptr;
}

void Button::ChangeLook(Look& look) const {
  if (!interactable && !disabledImage) look.tint = look.tint * disabledTint;
  if (!IsPressed()) return;
  const Vec3 centre = node->ToWorld(WithZ(Box::AreaOf(*node).Centre(), 0));
  look.tint = look.tint * pressedTint;
  // Scales about the centre in world space, before the warp from above applies: at 0.96, a point
  // 100 units from the centre lands at 96.
  look.warp =
      glm::translate(glm::scale(glm::translate(look.warp, centre), Vec3(pressedScale)), -centre);
}

}  // namespace engine
