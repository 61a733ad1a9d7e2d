// The words for getting into a level, and for what happens there.
#include "engine/host/stored_settings.h"
#include "game/economy/ads/ads_manager.h"
#include "game/level/input/input_manager.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/screens/loading_panel.h"
#include "game/shell/stored_keys.h"
#include "lab/hint_follower.h"
#include "lab/vocabulary.h"
#include "lab/watch.h"

namespace lab {
namespace {

using namespace game::level;
using game::shell::DialogIDs;
using game::shell::UIManager;

constexpr float kUncoverSeconds = 0.6f;  // for the loading panel, dialogs and the blur to fade

Ref<SingleLevel> RequireLevel(const std::string& name) {
  List<std::string> names;
  for (const Ref<SingleLevel>& level : LevelOrder::instance->defaultLevels) {
    if (level->levelName == name) return level;
    names.Add(level->levelName);
  }
  throw Fault(fmt::format("no level \"{}\"{}", name, DidYouMean(name, names)));
}

// Leaves the save of a player who has completed every level before a locked one.
void Unlock(const Ref<SingleLevel>& wanted) {
  const LevelsReordable& levels = LevelOrder::instance->defaultLevels;
  // The states are loaded anew first, because everything below decides by them.
  for (const Ref<SingleLevel>& level : levels) level->LoadLevelState();
  if (wanted->levelState != LevelState::Locked) return;
  // Set here because the loop compares with it.
  wanted->levelIndex = levels.IndexOf(wanted);
  // Rewrites just the Locked and Active levels. With five locked levels and index 2 wanted, 0 and
  // 1 become Completed, 2 to 4 Locked, and then 2 is made active. An Active level further on is
  // locked, so that two are not under way at once.
  for (int i = 0; i < levels.Count(); ++i) {
    if (levels[i]->levelState != LevelState::Locked &&
        levels[i]->levelState != LevelState::Active) {
      continue;
    }
    levels[i]->SetLevelState(i < wanted->levelIndex ? LevelState::Completed : LevelState::Locked);
  }
  wanted->SetLevelActive();
}

void WaitForLoad(Player& player) {
  // Gives a load that was just asked for a frame to begin; otherwise IsLoading could still be
  // false and the wait would end at once.
  player.Frames(1);
  if (!player.WaitUntil([] { return !LevelManager::instance->IsLoading(); })) {
    throw Fault("the level does not load");
  }
  const auto ads = game::economy::AdsManager::instance;
  if (ads && ads->loadingActive) game::shell::LoadingPanel::instance->HideLoading();
}

void ShowOnlyGameplay() {
  // Bounds the rounds, so dialogs that keep opening one another cannot hold the script here
  // forever.
  constexpr int kMostRounds = 4;
  UIManager& hub = *UIManager::instance;
  if (hub.IsIntroActive()) hub.CloseIntroObject();
  // A dialog may open another as it closes: a pack's reward over the menu goes back to the menu.
  for (int round = 0; round < kMostRounds && !hub.openedDialogs.empty(); ++round) {
    // A copy, because closing a dialog may change the list that is being walked.
    const List<DialogIDs> open = hub.openedDialogs;
    for (const DialogIDs id : open) hub.closeDialog(id);
  }
  hub.showDialog(DialogIDs::GamePlayMenu);
}

// Names the first obstacle it meets: no level, one that is not in progress, or another screen in
// front. An empty name accepts whichever level is being played.
Finding IsPlaying(const std::string& name) {
  const LevelOrder& order = *LevelOrder::instance;
  const Ref<SingleLevel> level = LevelManager::instance->singleLevel;
  if (!level) return {false, "no level"};
  if (!order.IsLevelInProgress()) return {false, level->levelName + ", loading or over"};
  if (!UIManager::instance->IsOpen(DialogIDs::GamePlayMenu)) {
    return {false, level->levelName + ", behind another screen"};
  }
  return {name.empty() || level->levelName == name, level->levelName};
}

Finding IsFree() {
  if (InputManager::instance->isBlockerActive()) return {false, "blocked input"};
  if (InputManager::instance->IsMiniGameAnimationInProgress()) return {false, "a puzzle in motion"};
  return {true, "free input"};
}

// Before the first frame, preparing the save can be enough, as the game may then start in the
// wanted level by itself. If it is already running, or came up elsewhere, the level is spawned
// directly. Either way it returns once input is free, or throws.
void EnterLevel(Player& player, const std::string& name) {
  // Stored before WaitForLoad runs a frame, so that a game at frame 0 finds the intro marked as
  // shown.
  player.host.Get<StoredSettings>().SetString(game::shell::keys::kIntroShown, "introShown");
  const bool isStartUp = player.Game().clock.frame == 0;
  const Ref<SingleLevel> level = RequireLevel(name);
  if (isStartUp) Unlock(level);
  WaitForLoad(player);

  if (!isStartUp || !IsPlaying(name).holds) {
    LevelOrder& order = *LevelOrder::instance;
    // After a start-up this is the second call, and it changes nothing if the level is no longer
    // locked.
    Unlock(level);
    order.SortLevelsByOrder(false);
    LevelManager::instance->levelFinalyStartedCallOncePerLevel = true;
    // The index is the place in `finalLevels`, not in `defaultLevels`, so it is looked up after
    // the sorting.
    order.SpawnLevelByIndex(order.finalLevels.IndexOf(level), !isStartUp);
    ShowOnlyGameplay();
    WaitForLoad(player);
  }
  player.Wait(kUncoverSeconds);
  if (!player.WaitUntil([] { return IsFree().holds; })) throw Fault("found " + IsFree().found);
}

// From whatever state, without loading the room anew while it is still to be solved.
void FinishRoom(Player& player) {
  constexpr float kSettleSeconds = 6;  // for an ad, the wheel or a reaction to run out
  player.Wait(kSettleSeconds);
  WaitForLoad(player);
  // A level that ended while things settled is entered again; one in progress keeps its state.
  if (!LevelOrder::instance->IsLevelInProgress()) {
    EnterLevel(player, LevelManager::instance->singleLevel->levelName);
  }
  ShowOnlyGameplay();
  player.Wait(kUncoverSeconds);
  FollowHints(player);
}

void NoteReactions(Player& player) {
  if (!ReactionController::instance) return;
  ReactionController::instance->hint.Add(
      &player, [&player](const std::string& id, CompletionType type) {
        // A Normal completion is noted by its bare id, such as `door`. Other types add their name
        // after a colon, so a script can tell them apart.
        player.Note("reaction", type == CompletionType::Normal ? id : id + ":" + NameOf(type));
      });
}

}  // namespace

void AddLevelWords(Vocabulary& words) {
  words.commands["level"] = [](Player& player, Line& line) { EnterLevel(player, line.Word()); };
  words.commands["follow"] = [](Player& player, Line& line) {
    // Accept takes nothing when the word differs, so the forms can be tried in turn.
    if (line.Accept("hints")) return FollowHints(player);
    if (line.Accept("hint")) return TryOneHint(player);
    if (!line.Accept("hand")) throw Fault("follow \"hints\" or \"hand\"");
    if (!FollowHand(player)) throw Fault("the hand shows nothing");
  };
  words.commands["finish"] = [](Player& player, Line&) { FinishRoom(player); };
  words.commands["watch"] = [](Player& player, Line&) {
    // Watch reports through faults, so the level from which the log counts against the walk is set
    // to match.
    player.failsFrom = LogLevel::Fault;
    player.host.Provide<Watch>(player);
  };
  words.conditions["playing"] = [](Player& player, Line& line) {
    player.Game();
    return IsPlaying(line.AtEnd() ? "" : line.Word());
  };
  words.conditions["free"] = [](Player& player, Line&) {
    player.Game();
    return IsFree();
  };
  words.AddHistoryCondition("reaction");
  // Waits for `started`, because the observer itself runs when the player is new and
  // ReactionController::instance may not be there yet.
  words.observers.Add(
      [](Player& player) { player.started.Add(&player, [&player] { NoteReactions(player); }); });
}

}  // namespace lab
