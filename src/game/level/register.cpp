#include "game/level/events/multi_event.h"
#include "game/level/input/controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_collection.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/minigames/mini_game_input_controller.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/progress/level_done_dialog.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/level/progress/version_controller.h"
#include "game/level/reactions/reaction_object.h"
#include "game/level/reactions/reaction_sources.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/register.h"

namespace game::level {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
  registry.Add<MultiButton, MultiInputField, MultiEventController>();
  registry.Add<PcController>();
  registry.Add<InputManager>();
  registry.Add<InteractableCollection, InteractablePivotOffset>();
  registry.Add<InteractableObject, InteractableObjectEvents>();
  registry.Add<InteractionController>();
  registry.Add<MiniGameInputController>();
  registry.Add<MinigameController, MinigameObject, MiniGameFinisher>();
  registry.Add<LevelDoneDialog>();
  registry.Add<LevelManager, FetchablesHolder>();
  registry.Add<LevelOrder, SingleLevel, TaskCollection>();
  registry.Add<VersionController>();
  registry.Add<ReactionController, ReactionObject>();
  registry.Add<CustomReaction, ReactionSimulator>();
  registry.Add<SingleLevelController>();
}

}  // namespace game::level
