/*
 * Lets scene calls start, complete or finish a minigame that has no logic here. Complete reports
 * this object to the level's events, while activation and finishing go through the shared minigame
 * controller.
 */
#include "game/level/kit/pz_minigame.h"

#include "game/level/interaction/interactable_object_events.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::level {

void PzScriptedMinigame::Describe(Type<PzScriptedMinigame>& type) {
  type.Base<InteractableObject>()
      .Operations(OPERATION(ActivateThisMG), OPERATION(FinishMinigame))
      .Expects([](const PzScriptedMinigame&, Expectations& expect) { expect.Children(1); });
}

void PzScriptedMinigame::Complete() { InteractableObjectEvents::instance->completeMinigame(this); }

void PzScriptedMinigame::ActivateThisMG(Ref<MinigameObject> mgo) {
  MinigameController::instance->SetMinigame(mgo);
}

// Finishes whichever minigame the controller has active, not necessarily this one, and does
// nothing when none is. Asking for events here only writes a log line.
void PzScriptedMinigame::FinishMinigame(bool includeEvents) {
  if (!MinigameController::instance->IsMiniGameActive()) return;
  if (includeEvents) Log("<color=yellow>Nije bio moguc poziv Finish eventa.</color>");
  MinigameController::instance->Finish();
}

void PzMinigameBlue::Describe(Type<PzMinigameBlue>& type) {
  type.Base<PzScriptedMinigame>().Operations(OPERATION(CompleteBlue));
}

void PzMinigameRed::Describe(Type<PzMinigameRed>& type) {
  type.Base<PzScriptedMinigame>().Operations(OPERATION(CompleteRed));
}

}  // namespace game::level
