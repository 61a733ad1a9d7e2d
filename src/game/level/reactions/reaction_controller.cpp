/*
 * Announces reaction ids to their listeners and decides when the next hint may be chosen.
 * InvokeReaction first asks the loaded reactions how long they will play, sets a timer for that,
 * and then raises `hint`. When the timer ends, the hint manager is told that the tasks have
 * changed.
 */
#include "game/level/reactions/reaction_controller.h"

#include "game/economy/hints/hint_manager.h"
#include "game/level/progress/level_manager.h"
#include "game/level/reactions/reaction_object.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::level {
namespace {

constexpr float kPauseBeforeHint = 0.5f;  // seconds

List<Ref<ReactionObject>> LoadedReactionObjects() {
  List<Ref<ReactionObject>> all;
  if (!LevelManager::instance) return all;
  for (const Ref<FetchablesHolder>& holder : LevelManager::instance->holders) {
    Guarded(LevelManager::instance.Get(), [&] {
      // Includes inactive nodes, since a reaction there may be the very one that switches its node
      // on.
      for (const auto& each : holder->node->GetAllBelow<ReactionObject>(Inactive::Include)) {
        all.Add(each);
      }
    });
  }
  return all;
}

}  // namespace

void ReactionController::Describe(Type<ReactionController>& type) {
  type.Operations(OPERATION(InvokeReaction),
                  OPERATION_AS("InvokeReaction", [](ReactionController& bus, std::string id) {
                    // Content that gives just an id raises it as Normal.
                    bus.InvokeReaction(id);
                  }));
}

void ReactionController::InvokeReaction(std::string reactionId, CompletionType completionType) {
  Log("InvokeReaction {} {}", reactionId, NameOf(completionType));
  // Announcing a hint changes no task, so it sets no timer. For the other types an empty id sets
  // the timer too, though it is not raised.
  if (completionType != CompletionType::BeforeHint) {
    Guarded(this, [&] { CalculateAndInvokeTaskChanged(reactionId); });
  }
  if (!reactionId.empty()) hint(reactionId, completionType);
}

void ReactionController::FindInInteractables() {
  for (const Ref<ReactionObject>& each : LoadedReactionObjects()) each->InitializeListeners();
}

void ReactionController::CalculateAndInvokeTaskChanged(const std::string& reactionId) {
  float longest = 0;
  for (const Ref<ReactionObject>& each : LoadedReactionObjects()) {
    longest = std::max(longest, each->CalculateDelay(reactionId));
  }
  const float wait = longest + kPauseBeforeHint;
  // A later reaction can put the hint off but not bring it forward. At 10 s a reaction of 2 s sets
  // 12.5; at 11 s one of 3 s moves it to 14.5, while one of 1 s changes nothing.
  if (RealTime() + wait <= nextHintTime) return;
  nextHintTime = RealTime() + wait;
  // The earlier timer goes, so that one hint is chosen for a run of reactions and not one for
  // each.
  Cancel(&ReactionController::ScheduleHint);
  After(wait, &ReactionController::ScheduleHint);
}

void ReactionController::ScheduleHint() {
  const auto hints = economy::HintManager::instance;
  if (hints && CheckForHint()) hints->TasksChanged();
}

// Once the tutorial is disabled, its three levels give no automatic hint; until then all levels
// do.
bool ReactionController::CheckForHint() const {
  using Tutorial = shell::TutorialController;
  if (!Tutorial::IsTutorialDisabled()) return true;
  const std::string& name = LevelManager::instance->singleLevel->levelName;
  return name != Tutorial::kHelpLevel && name != Tutorial::kItemLevel &&
         name != Tutorial::kSkipLevel;
}

void RaiseReaction(const std::string& reactionId, CompletionType completionType) {
  if (const auto bus = ReactionController::instance)
    bus->InvokeReaction(reactionId, completionType);
}

}  // namespace game::level
