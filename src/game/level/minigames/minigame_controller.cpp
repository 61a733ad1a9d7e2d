/*
 * Holds the one minigame in play and turns its end into level events. MinigameObject sets it
 * through the static instance, and Finish or Skip then raises the event with the
 * InteractableObject on that minigame's node.
 */
#include "game/level/minigames/minigame_controller.h"

#include "game/level/interaction/interactable_object_events.h"
#include "game/shell/screens/gameplay_screen.h"

namespace game::level {

void MinigameController::Describe(Type<MinigameController>& type) {
  type.Fields(FIELD(currentMinigame))
      .Operations(OPERATION(Finish), OPERATION(SetEndFinish), OPERATION(Skip),
                  OPERATION(SetMinigame));
}

void MinigameController::Finish() {
  if (!RequireMinigame()) return;
  // Cleared before the event goes out, so a listener that asks IsMiniGameActive already gets
  // false.
  currentMinigame->isActive = false;
  if (const auto overlay = shell::GameplayScreen::instance) overlay->MiniGameClose();
  InteractableObjectEvents::instance->completeMinigame(
      currentMinigame->node->Get<InteractableObject>());
}

void MinigameController::SetEndFinish(Ref<MinigameObject> minigameObject) {
  currentMinigame = minigameObject;
  Finish();
}

void MinigameController::Skip() {
  // Only the event is raised here; isActive and the overlay stay as they were.
  if (!RequireMinigame()) return;
  InteractableObjectEvents::instance->skipMinigame(
      currentMinigame->node->Get<InteractableObject>());
}

bool MinigameController::RequireMinigame() const {
  if (!currentMinigame) LogError("You must have an active mini game");
  return IsMiniGameOpened();
}

void MiniGameFinisher::Describe(Type<MiniGameFinisher>& type) {
  type.Fields(FIELD(minigameName), FIELD(minigame)).Operations(OPERATION(Finish));
}

void MiniGameFinisher::OnStart() {
  for (const Ref<MinigameObject>& each : World::Current().Root().GetAllBelow<MinigameObject>()) {
    // The search runs on after a match, so of several with the same name the last one wins.
    if (each->GetInteractableName() == minigameName) minigame = each;
  }
}

}  // namespace game::level
