/*
 * Turns interaction events into progress of a level. OnStart listens to the shared event hub; the
 * listeners build an Interaction from the names of the things involved and offer it to the level's
 * conditions, and most of them then refresh tasks and collections. An offer goes to the first
 * awaiting match, or failing that to the first completed condition that can be undone. The queries
 * search the same candidates without executing them, but some of them also write
 * isCurrentConditionNonFlow, the flag that the inventory bar reads.
 */
#include "game/level/tasks/single_level_controller.h"

#include "game/level/camera/camera_move_controller.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/objects/clickable_object.h"
#include "game/level/objects/collectable_object.h"
#include "game/level/objects/droppable_object.h"
#include "game/level/progress/single_level.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/services/achievements/game_services_controller.h"

namespace game::level {
namespace {

// The pointer leads into the level's own lists, while the flags are a snapshot from the time of
// the search. Candidates are therefore gathered anew for each search and not kept.
struct Candidate {
  TaskCondition* condition;
  bool isNonFlow;
  bool isInPlay;  // its collection is active and unfinished, and its task is not completed
  bool isEnded;   // its collection was finished by another as needless
};

// Every condition of a level, in the order in which an interaction is offered to them.
List<Candidate> CandidatesOf(const Ref<SingleLevel>& level) {
  // Within a collection the conditions of tasks come before the non-flow ones, so a task wins when
  // both match. A non-flow condition belongs to no task, and its play state depends on the
  // collection alone.
  List<Candidate> all;
  if (!level) return all;
  for (const Ref<TaskCollection>& collection : level->Steps()) {
    for (SingleTask& task : collection->tasks) {
      for (TaskCondition& condition : task.conditions) {
        all.Add({&condition, false, collection->IsInPlay() && !task.isCompleted,
                 collection->IsEnded()});
      }
    }
    for (TaskCondition& condition : collection->nonFlowConditions) {
      all.Add({&condition, true, collection->IsInPlay(), collection->IsEnded()});
    }
  }
  return all;
}

bool IsAwaiting(const Candidate& each) { return each.isInPlay && !each.condition->completed; }

// A board whose step was ended can still be skipped, and the skip has been paid for: the aside
// that hands the skip to the board still takes it.
bool IsEndedAside(const Candidate& each) {
  return each.isNonFlow && each.isEnded && !each.condition->completed;
}

// Only the first name counts as the minigame; further names of the condition are ignored.
// Conditions that wait for a skip do not count as solving it.
bool IsMinigameStep(const TaskCondition& condition, std::string_view minigame) {
  const bool solves = condition.conditionEvent == ConditionEvent::CompleteMiniGame ||
                      condition.conditionEvent == ConditionEvent::CompleteKeypad;
  return solves && !condition.interactableNames.empty() &&
         condition.interactableNames[0] == minigame;
}

// Whether another step has made needless at least one of the steps that `picks` chooses, and the
// rest of them are done.
template <typename Picks>
bool AreEndedOrDone(const Ref<SingleLevel>& level, Picks picks) {
  // At least one chosen step must have been ended. One ended and one finished give true; two
  // finished in the ordinary way give false, as does a choice that matches nothing; a single open
  // step gives false at once. Non-flow conditions are not looked at.
  if (!level) return false;
  bool ended = false;
  for (const Ref<TaskCollection>& collection : level->Steps()) {
    for (const SingleTask& task : collection->tasks) {
      for (const TaskCondition& condition : task.conditions) {
        if (!picks(condition)) continue;
        if (collection->IsEnded()) {
          ended = true;
        } else if (!collection->isFinished) {
          return false;
        }
      }
    }
  }
  return ended;
}

// Play state is not part of this test. A caller that needs it has to add it, as IsReceptive does.
bool IsUndoable(const Candidate& each) {
  return each.condition->completed && each.condition->canBeUnfinished;
}

bool IsReceptive(const Candidate& each) {
  return IsAwaiting(each) || (each.isInPlay && IsUndoable(each));
}

// `qualifies` is tested first, then the interaction itself. The result is a copy of the candidate,
// but its condition pointer still leads to the level's own condition, so executing it changes the
// level.
std::optional<Candidate> FirstMatch(const Ref<SingleLevel>& level, const Interaction& interaction,
                                    bool (*qualifies)(const Candidate&)) {
  for (const Candidate& each : CandidatesOf(level)) {
    if (qualifies(each) && each.condition->CheckCondition(interaction)) return each;
  }
  return std::nullopt;
}

}  // namespace

void SingleLevelController::Describe(Type<SingleLevelController>& type) {
  type.Fields(FIELD(level), FIELD(disabledPositionOffset))
      .Operations(OPERATION(ResetCameraPosition), OPERATION(RefreshTaskCollection),
                  OPERATION(ResetLevelStats));
}

void SingleLevelController::OnStart() {
  using Self = SingleLevelController;
  // The hub has to exist before this component starts.
  InteractableObjectEvents& hub = *InteractableObjectEvents::instance;
  hub.interactableClicked.Add(this, &Self::InteractableClicked);
  hub.interactableCollected.Add(this, &Self::InteractableCollected);
  hub.interactableDroppedOn.Add(this, &Self::InteractableDropped);
  // Ahead of the inventory bar, whose listener reads isCurrentConditionNonFlow.
  hub.dropIsGood.AddFirst(this, &Self::DropIsGood);
  hub.completeMinigame.Add(this, &Self::MinigameCompleted);
  hub.completeKeypad.Add(this, &Self::KeypadCompleted);
  hub.interactableStayingInTime.Add(this, &Self::InteractableStayingInTime);
  hub.interactableStayingOnMove.Add(this, &Self::InteractableStayingOnMove);
  hub.inventoryDragStarted.Add(this, &Self::InventoryDragStarted);
  hub.inventorySelect.Add(this, &Self::InventorySelect);
  hub.objectShaken.Add(this, &Self::ObjectShaken);
  hub.skipMinigame.Add(this, &Self::MinigameSkipped);
  if (level) Setup();
}

// Progress is cleared first, so that the refresh works out tasks and collections from the cleared
// state.
void SingleLevelController::Setup() {
  ResetLevelStats();
  RefreshTaskCollection();
}

void SingleLevelController::ResetLevelStats() {
  for (const Ref<TaskCollection>& collection : level->Steps()) {
    collection->ResetProgress();
    collection->isActive = true;
  }
}

// Executing a condition does not complete its task; this call carries the change up, first to the
// tasks and then to their collections. A listener that leaves it out delays the progress until the
// next refresh.
void SingleLevelController::RefreshTaskCollection() {
  if (!level) return;
  const List<Ref<TaskCollection>>& collections = level->Steps();
  for (const Ref<TaskCollection>& collection : collections) {
    for (SingleTask& task : collection->tasks) task.CheckConditions();
    collection->CheckTasks();
  }
  // Once more, for those that depend on a collection further down the list.
  for (const Ref<TaskCollection>& collection : collections) collection->CheckTasks();
}

bool SingleLevelController::IsMadeNeedless(std::string_view minigame) const {
  return AreEndedOrDone(
      level, [&](const TaskCondition& condition) { return IsMinigameStep(condition, minigame); });
}

// Here a name counts at any position in the condition, so both the dropped thing and its spot can
// be found needless, unlike the minigame test above.
bool SingleLevelController::IsThingMadeNeedless(std::string_view name) const {
  return AreEndedOrDone(level, [&](const TaskCondition& condition) {
    return condition.interactableNames.Contains(name);
  });
}

void SingleLevelController::RefuseIfNeedless(Ref<InteractableObject> object) const {
  const auto clickable = object.As<ClickableObject>();
  if (clickable && IsThingMadeNeedless(object->GetInteractableName())) clickable->Refuse();
}

// A zone is needed if an open task lies in it or if the way to such a task leads through it. For a
// task in zone C whose path has openers for A and B, all of A, B and C are needed. Without a
// ZoomZoneController only C is. Collections that are not active yet count too, as only finished
// ones are passed over.
bool SingleLevelController::IsZoneNeeded(std::string_view zoneId) const {
  if (!level) return false;
  const auto zones = ZoomZoneController::instance;
  for (const Ref<TaskCollection>& collection : level->Steps()) {
    if (collection->isFinished) continue;
    for (const SingleTask& task : collection->tasks) {
      if (task.isCompleted || task.zoomZone.empty() || task.zoomZone == kNoZoomZone) continue;
      if (task.zoomZone == zoneId) return true;
      if (!zones) continue;
      for (const Ref<ZoomZoneClickObject>& opener : zones->PathTo(task.zoomZone)) {
        if (opener->zoomZoneId == zoneId) return true;
      }
    }
  }
  return false;
}

bool SingleLevelController::CheckAndExecuteCondition(const Interaction& interaction) {
  // Cleared first, so that an interaction that nothing takes does not leave the flag of the one
  // before.
  isCurrentConditionNonFlow = false;
  // Awaiting conditions have precedence over undoing. If one completed condition can be undone and
  // another still waits for the same interaction, the waiting one is executed and the completed
  // one stays as it is.
  auto match = FirstMatch(level, interaction, IsAwaiting);
  if (match) {
    match->condition->CheckAndExecuteCondition(interaction);
  } else if ((match = FirstMatch(level, interaction, IsUndoable))) {
    match->condition->CheckAndUndoneCondition(interaction);
  }
  if (match && match->isNonFlow) isCurrentConditionNonFlow = true;
  return match.has_value();
}

// Reports whether a condition would respond, without executing it. A query without a target also
// sets the flag, to false if nothing matches; one with a target, such as IsDropGood, leaves the
// flag alone.
bool SingleLevelController::CheckCondition(const Interaction& interaction) {
  const auto match = FirstMatch(level, interaction, IsReceptive);
  if (!interaction.target) isCurrentConditionNonFlow = match && match->isNonFlow;
  return match.has_value();
}

bool SingleLevelController::IsDropGood(Ref<InteractableObject> dropped,
                                       Ref<InteractableObject> target) {
  return dropped && target &&
         CheckCondition({ConditionEvent::DroppedOn, dropped->GetInteractableName(),
                         target->GetInteractableName()});
}

// This query has no target, so it also updates isCurrentConditionNonFlow.
bool SingleLevelController::CollectibleClickPossible(Ref<InteractableObject> object) {
  return CheckCondition({ConditionEvent::Collected, object->GetInteractableName()});
}

void SingleLevelController::ResetCameraPosition() {
  CameraMoveController::instance->ResetCameraPostionAndZoomWithEvent();
}

// The object must be set. OfferPair, by contrast, ignores a pair with a missing half.
bool SingleLevelController::Offer(ConditionEvent kind, Ref<InteractableObject> object) {
  return CheckAndExecuteCondition({kind, object->GetInteractableName()});
}

void SingleLevelController::OfferPair(ConditionEvent kind, Ref<InteractableObject> object,
                                      Ref<InteractableObject> spot) {
  if (!object || !spot) return;
  CheckAndExecuteCondition({kind, object->GetInteractableName(), spot->GetInteractableName()});
}

// A tap that no step takes, on a thing whose steps have been made needless, is answered with a
// wiggle. A thing to pick up is answered at its collect, which follows its click.
void SingleLevelController::InteractableClicked(Ref<InteractableObject> object) {
  const bool taken = Offer(ConditionEvent::Clicked, object);
  // Remembered for the collect that follows the same tap. If a step took the click but none takes
  // the collect, the thing is not refused, since the tap did have an effect.
  clickTaken = taken ? object : nullptr;
  if (!taken && !object->node->Get<CollectableObject>()) RefuseIfNeedless(object);
  RefreshTaskCollection();
}

void SingleLevelController::InteractableCollected(Ref<InteractableObject> object) {
  if (Offer(ConditionEvent::Collected, object)) {
    // Only a thing whose collecting a condition has taken goes to the bar.
    AssetBar::instance->MoveToAssetbar(object);
  } else if (std::exchange(clickTaken, nullptr) != object) {
    // The exchange clears clickTaken, so one taken click excuses one collect. After an untaken
    // click it holds null, which differs from the object, and the refusal goes ahead.
    RefuseIfNeedless(object);
  }
  RefreshTaskCollection();
}

void SingleLevelController::InteractableDropped(Ref<InteractableObject> dropped,
                                                Ref<InteractableObject> target) {
  // Asked before the event below, because DropIsGood executes the condition and may leave it no
  // longer awaiting.
  const bool good = IsDropGood(dropped, target);
  // Done for a bad drop as well; the outcome matters only for the steps after it.
  HideDropped(*dropped->node);
  if (good) {
    InteractableObjectEvents::instance->dropIsGood(dropped, target);
    CameraMoveController::instance->SetUpCameraAfterGoodDrop();
    AssetBar::instance->Deselect(true);
  }
  RefreshTaskCollection();
}

// Without a DraggableOnDropObject the thing is disabled, and with one only if disableOnDrop is
// set. DontMoveDroppable prevents the shift alone: the thing is still disabled, but where it was
// dropped.
void SingleLevelController::HideDropped(Node& dropped) const {
  const auto movable = dropped.Get<DraggableOnDropObject>();
  if (movable && !movable->disableOnDrop) return;
  if (!dropped.Get<DontMoveDroppable>()) {
    dropped.SetPosition(dropped.Position() + disabledPositionOffset);
  }
  dropped.SetActive(false);
}

// Executes the condition that IsDropGood has only tested. InteractableDropped raises the event and
// refreshes afterwards, so there is no refresh here.
void SingleLevelController::DropIsGood(Ref<InteractableObject> dropped,
                                       Ref<InteractableObject> target) {
  OfferPair(ConditionEvent::DroppedOn, dropped, target);
}

void SingleLevelController::MinigameCompleted(Ref<InteractableObject> object) {
  const auto achievements = services::GameServicesController::instance;
  // The offer has to stay on the left of the &&: the condition must be executed even when there is
  // no achievements service. The service hears only of completions that a condition took.
  if (Offer(ConditionEvent::CompleteMiniGame, object) && achievements) {
    achievements->MiniGameCompleted();
  }
  RefreshTaskCollection();
}

void SingleLevelController::MinigameSkipped(Ref<InteractableObject> object) {
  const Interaction skip{ConditionEvent::MiniGameSkipped, object->GetInteractableName()};
  // Conditions in play go first. The aside of an ended step is tried only if none of them, and
  // none that can be undone, takes the skip.
  if (!CheckAndExecuteCondition(skip)) {
    if (const auto aside = FirstMatch(level, skip, IsEndedAside)) {
      aside->condition->CheckAndExecuteCondition(skip);
    }
  }
  RefreshTaskCollection();
}

void SingleLevelController::KeypadCompleted(Ref<InteractableObject> object) {
  Offer(ConditionEvent::CompleteKeypad, object);
  RefreshTaskCollection();
}

void SingleLevelController::InteractableStayingInTime(Ref<InteractableObject> object,
                                                      Ref<InteractableObject> spot) {
  OfferPair(ConditionEvent::StayInTime, object, spot);
  RefreshTaskCollection();
}

void SingleLevelController::InteractableStayingOnMove(Ref<InteractableObject> object,
                                                      Ref<InteractableObject> spot) {
  OfferPair(ConditionEvent::StayOnMove, object, spot);
  RefreshTaskCollection();
}

// A shake and the inventory's events refresh nothing: their tasks complete at the next event that
// does.
void SingleLevelController::ObjectShaken(Ref<InteractableObject> object) {
  Offer(ConditionEvent::Shaken, object);
}

// Tapping A selects it, and tapping it again deselects it. Tapping B while A is selected offers
// Deselected and Clicked for A, then Selected and Clicked for B. Clicked is offered both ways, so
// a Clicked condition that can be unfinished may complete on selecting and be undone on putting
// back.
void SingleLevelController::InventorySelect(Ref<InventoryObjectCollection> item) {
  const bool wasSelected = selectedInventoryItem == item;
  if (!wasSelected) PutBackSelectedItem();
  selectedInventoryItem = wasSelected ? nullptr : item;
  CheckAndExecuteCondition({wasSelected ? ConditionEvent::Deselected : ConditionEvent::Selected,
                            item->interactableName});
  CheckAndExecuteCondition({ConditionEvent::Clicked, item->interactableName});
}

void SingleLevelController::InventoryDragStarted(Ref<InventoryObjectCollection> item) {
  // Dragging the selected item itself keeps it selected; any other selection is put back before
  // the drag starts.
  if (selectedInventoryItem != item) PutBackSelectedItem();
  InteractionController::instance->StartDraggingFromInventory(item);
}

void SingleLevelController::PutBackSelectedItem() {
  // The selection is cleared before the offers, so whatever they set off already finds nothing
  // selected.
  const auto item = std::exchange(selectedInventoryItem, nullptr);
  if (!item) return;
  CheckAndExecuteCondition({ConditionEvent::Deselected, item->interactableName});
  CheckAndExecuteCondition({ConditionEvent::Clicked, item->interactableName});
}

}  // namespace game::level
