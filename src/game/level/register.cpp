/*
 * Hands the component types of the level code to the registry, in one function that does nothing
 * else. Types that share a header mostly share a call, and one group is passed on to a function of
 * its own. Nothing is created or connected here: SingleLevelController, for one, attaches its
 * listeners in its own OnStart. A new component needs both its header above and its name in a call
 * below.
 */
#include "game/register.h"
#include "game/level/animation/custom_animation_object.h"
#include "game/level/animation/custom_spine_actions.h"
#include "game/level/animation/morph.h"
#include "game/level/animation/skeleton_playback.h"
#include "game/level/camera/background.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/camera/pan_cue.h"
#include "game/level/camera/parallax.h"
#include "game/level/events/multi_event.h"
#include "game/level/input/controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_collection.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_controller.h"
#include "game/level/inventory/inventory_object.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/keypad/keypad.h"
#include "game/level/kit/pz_collision_detection.h"
#include "game/level/kit/pz_counter.h"
#include "game/level/kit/pz_minigame.h"
#include "game/level/kit/pz_scene_calls.h"
#include "game/level/kit/pz_sprite_button.h"
#include "game/level/minigames/mini_game_input_controller.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/objects/clickable_object.h"
#include "game/level/objects/collectable_object.h"
#include "game/level/objects/draggable_object.h"
#include "game/level/objects/draggable_on_path.h"
#include "game/level/objects/drop_spot_object.h"
#include "game/level/objects/droppable_object.h"
#include "game/level/objects/rotatable_object.h"
#include "game/level/objects/shake_object.h"
#include "game/level/objects/staying_object.h"
#include "game/level/progress/level_done_dialog.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/level/progress/version_controller.h"
#include "game/level/reactions/reaction_object.h"
#include "game/level/reactions/reaction_sources.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/level/zoom/zoom_zone_fade.h"

namespace game::level {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
  registry.Add<MultiButton, MultiInputField, MultiEventController>();
  registry.Add<PcController>();
  registry.Add<InputManager>();
  registry.Add<InteractableCollection, InteractablePivotOffset>();
  // SingleLevelController gets its events from InteractableObjectEvents, and the names that it
  // matches against conditions from InteractableObject.
  registry.Add<InteractableObject, InteractableObjectEvents>();
  registry.Add<InteractionController>();
  registry.Add<MiniGameInputController>();
  registry.Add<MinigameController, MinigameObject, MiniGameFinisher>();
  registry.Add<LevelDoneDialog>();
  registry.Add<LevelManager, FetchablesHolder>();
  // Only the outer types are named. The SingleTask and TaskCondition records that a TaskCollection
  // holds do not appear in this function.
  registry.Add<LevelOrder, SingleLevel, TaskCollection>();
  registry.Add<VersionController>();
  // The nested ReactionEvent records have a Describe of their own, yet only the component that
  // holds them is named.
  registry.Add<ReactionController, ReactionObject>();
  registry.Add<CustomReaction, ReactionSimulator>();
  registry.Add<SingleLevelController>();
  registry.Add<CustomAnimationObject, AnimationsController>();
  registry.Add<CustomSpineActions>();
  registry.Add<Morph>();
  // The one group that is not named here: the function gets the same registry and adds to it
  // itself, so a change to that group belongs there.
  RegisterSkeletonPlayback(registry);
  registry.Add<Background>();
  registry.Add<CameraMoveController>();
  registry.Add<ParallaxLayer, ParallaxMove, ParallaxCameraObject, ParallaxEditor>();
  registry.Add<PanCue>();
  registry.Add<AssetBar>();
  registry.Add<InventoryController>();
  registry.Add<InventoryObject, ClickableInventoryObject, SelectableInventoryObject,
               DraggableInventoryObject>();
  // The inventory's select and drag events carry this type, and its interactableName is what
  // conditions are matched against.
  registry.Add<InventoryObjectCollection>();
  registry.Add<KeypadSlot, Keypad>();
  registry.Add<PzCollisionDetection>();
  registry.Add<PzCounter>();
  registry.Add<PzMinigameBlue, PzMinigameRed>();
  registry.Add<PzHelper, PzSetPosition, PzRandomAction, PzOnEnable, PzGroupColliderStateControl,
               PzWorldCanvasLayerOrder>();
  registry.Add<PzSpriteButton>();
  // SingleLevelController casts to ClickableObject to refuse a tap on a thing that is no longer
  // needed; other interactables get no such answer.
  registry.Add<ClickableObject, ClickEventObject, SelectableObject, DropSpotClickableObject>();
  registry.Add<CollectableObject>();
  registry.Add<DraggableObject>();
  registry.Add<DraggableOnLineObject, DraggableOnBezierObject>();
  registry.Add<DropSpotObject>();
  // Two of these steer what happens to a thing after its drop: DraggableOnDropObject can keep it
  // active through disableOnDrop, and DontMoveDroppable keeps it from being shifted before it is
  // disabled.
  registry.Add<DroppableObject, DroppableOnEnterObject, DraggableOnDropObject, DontMoveDroppable>();
  registry
      .Add<SimpleRotatableObject, TargetShootingObject, TargetSpotObject, RotatableOnArcObject>();
  registry.Add<ShakeObject, SwipeObject>();
  registry.Add<StayingInTimeObject, StayingOnMoveObject, OnEnterExitInteractable>();
  // ZoomZoneController returns these as the path to a zone, which is how a level finds out that an
  // outer zone is still needed.
  registry.Add<ZoomZoneClickObject>();
  registry.Add<ZoomZoneController>();
  registry.Add<SkipAddingZoomZoneMaterial, CustomZoomZoneFade>();
}

}  // namespace game::level
