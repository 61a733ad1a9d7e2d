/*
 * Implements small helpers for the hub: one hides its node on listed platforms, one fires dim
 * triggers on an animator, and one exposes an event to content.
 */
#include "game/shell/hub/hub_helpers.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace game::shell {

void DisableIfPlatform::Describe(Type<DisableIfPlatform>& type) { type.Fields(FIELD(platofrm)); }

void DisableIfPlatform::OnEnable() {
  // The list names the platforms to hide on, so an empty list hides nothing.
  if (!platofrm.Contains(currentPlatform)) return;
  node->SetActive(false);
  if (const auto button = node->Get<Button>()) button->SetEnabled(false);
}

void DialogsDimController::Describe(Type<DialogsDimController>& type) {
  type.Operations(OPERATION(ShowDim), OPERATION(HideDim));
}

void DialogsDimController::ShowDim() { node->Get<Animator>()->SetTrigger("ShowDim"); }

void DialogsDimController::HideDim() { node->Get<Animator>()->SetTrigger("HideDim"); }

void ToggleObjectsController::Describe(Type<ToggleObjectsController>& type) {
  type.Fields(FIELD(toggleEvent)).Operations(OPERATION(ToggleObject));
}

}  // namespace game::shell
