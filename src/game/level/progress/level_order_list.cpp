// Sorting the levels, and building the play list from their stored states.
#include "engine/host/stored_settings.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"

namespace game::level {

void LevelOrder::LevelsOrderList::Describe(Type<LevelsOrderList>& type) {
  type.Fields(FIELD(levelNames));
}

// Writes defaultLevels in its present order, so after ApplyOrder has replaced that list the text
// holds the sorted order, not the one the content came with.
std::string LevelOrder::GetDefaultLevelOrder() const {
  List<std::string> names;
  for (const Ref<SingleLevel>& level : defaultLevels) names.Add(level->levelName);
  return ToJson(LevelsOrderList{names}).Dump();
}

// Reads the saved order, sorts defaultLevels by it, then rebuilds finalLevels. An order that
// cannot be read leaves defaultLevels alone, and the present order is stored in its place.
void LevelOrder::SortLevelsByOrder(bool loadLevelAfterGenerate) {
  // With nothing stored, the fallback is the present order, and applying it moves nothing.
  const std::string text = Stored().GetString(kOrderKey, GetDefaultLevelOrder());
  Log("SortLevelsByOrder: {} : {}", BoolText(loadLevelAfterGenerate), text);
  LevelsOrderList order;
  if (MergeJson(order, text) && order.levelNames) {
    ApplyOrder(*order.levelNames);
  } else {
    LogError("The stored level order cannot be read, and is stored anew as it stands: {}", text);
    Stored().SetString(kOrderKey, GetDefaultLevelOrder());
  }

  Log("GenerateLevels pre : {}", BoolText(loadLevelAfterGenerate));
  // Kept as a reference, not an index, because GenerateLevels empties finalLevels and may put the
  // level elsewhere. An index out of range gives null.
  const auto started =
      finalLevels.HasIndex(startedLevelIndex) ? finalLevels[startedLevelIndex] : nullptr;
  GenerateLevels();
  if (loadLevelAfterGenerate) {
    ContinueLoading();
  } else if (finalLevels.Contains(started)) {
    // The level being played keeps its identity when the list shifts: if it stood at 2 and a level
    // is now listed before it, startedLevelIndex becomes 3. If it is not found, the index stays.
    startedLevelIndex = finalLevels.IndexOf(started);
  }
}

// Named levels come first, in the order of the names, and the rest follow in the order they had.
// With levels A, B, C and the names C, X, A the result is C, A, B: X matches nothing and is passed
// over.
void LevelOrder::ApplyOrder(const List<std::string>& levelNames) {
  LevelsReordable sorted;
  const auto append = [&](const Ref<SingleLevel>& level) {
    // A name that is listed twice must not list its level twice, and the second pass over
    // defaultLevels relies on this to add just the levels that were not named.
    if (!sorted.Contains(level)) sorted.Add(level);
  };
  for (const std::string& name : levelNames) {
    for (const Ref<SingleLevel>& level : defaultLevels) {
      if (level->levelName == name) append(level);
    }
  }
  // Taken before the unnamed levels are added, so that a larger final count shows that the stored
  // order lacks some level.
  const int named = sorted.Count();
  for (const Ref<SingleLevel>& level : defaultLevels) append(level);
  defaultLevels = sorted;
  // Must follow the assignment to defaultLevels, which GetDefaultLevelOrder reads. In the example
  // above 2 is less than 3, so C, A, B is stored.
  if (named < sorted.Count()) Stored().SetString(kOrderKey, GetDefaultLevelOrder());
}

// Rebuilds the play list in groups: passed levels, the active one, final ones, locked ones. A
// Completed, B Locked, C Active, D Skipped become A, D, C, B, with activeLevelIndex 2. The order
// of the calls matters, since the later ones rely on states that the earlier ones have changed.
void LevelOrder::GenerateLevels() {
  Log("<color=white>GENERATE LEVELS called</color>");
  LoadStates();
  for (const Ref<SingleLevel>& level : defaultLevels) {
    // Changes the field alone and not the save, so the stored progress is there again once the
    // flag is off.
    if (unlockAllLevels) level->levelState = LevelState::Completed;
  }
  finalLevels.clear();
  AppendLevels({LevelState::Completed, LevelState::Skipped});
  AppendActiveLevel();
  AppendFinalLevels();
  // Comes last so that it also picks up the surplus active levels that AppendActiveLevel has just
  // turned to Locked.
  AppendLevels({LevelState::Locked});
  Log("<color=white>GENERATE LEVELS FOUND ACTIVE {} : {}</color>", BoolText(foundActive),
      activeLevelIndex);
}

// States that the save holds by number are stored anew by name. One that cannot be read at all
// is taken from the levels after it: passed without a score if the player has gone beyond it,
// and otherwise not yet reached. Whatever was mended is logged once, as the next start reads it.
void LevelOrder::LoadStates() {
  using Reading = SingleLevel::Reading;
  List<std::string> mended;
  bool reachedLater = false;
  // Runs from the back so that reachedLater already speaks for the levels behind the one at hand.
  // An unreadable state before an Active level becomes Skipped; one with nothing but Locked levels
  // behind it becomes Locked.
  for (int i = defaultLevels.Count() - 1; i >= 0; --i) {
    SingleLevel& level = *defaultLevels[i];
    const Reading state = level.LoadLevelState();
    if (state == Reading::Unreadable) {
      level.SetLevelState(reachedLater ? LevelState::Skipped : LevelState::Locked);
    }
    // The download state has no neighbours to be judged by, so the value the field already holds
    // is stored.
    if (level.LoadDownloadState() == Reading::Unreadable) level.SaveDownloadState();
    // Inserted at the front because the loop runs backwards; the log then names the levels in
    // playing order.
    if (state != Reading::Read) mended.Insert(0, level.levelName + " " + NameOf(level.levelState));
    reachedLater |= level.levelState != LevelState::Locked;
  }
  if (!mended.empty()) {
    LogError("{} stored level states could not be read as they stood, and are now: {}",
             mended.Count(), Join(mended, ", "));
  }
  // Needs the loop above to be done, as it counts the states that were settled there.
  MendScore();
}

// A score below nothing cannot be; the finished levels have scored at least their least.
void LevelOrder::MendScore() {
  const int stored = Stored().GetInt(SingleLevel::kScoreKey);
  // A score that was never stored stays absent and is not written as 0.
  if (!Stored().Has(SingleLevel::kScoreKey) || stored >= 0) return;
  const auto finished =
      std::count_if(defaultLevels.begin(), defaultLevels.end(), [](const Ref<SingleLevel>& level) {
        return level->levelState == LevelState::Completed ||
               level->levelState == LevelState::FinalFinished;
      });
  // With three finished levels and kLeastPoints at 10 this gives 30. Skipped levels add nothing.
  const int least = static_cast<int>(finished) * SingleLevel::kLeastPoints;
  LogError(
      "The stored score of {} cannot be, and is taken as {}, the least that {} finished levels "
      "score",
      stored, least, finished);
  Stored().SetInt(SingleLevel::kScoreKey, least);
}

// One pass for all the given states, so Completed and Skipped levels stay mixed as defaultLevels
// has them and are not grouped by state.
void LevelOrder::AppendLevels(const List<LevelState>& states) {
  for (const Ref<SingleLevel>& level : defaultLevels) {
    if (states.Contains(level->levelState)) finalLevels.Add(level);
  }
}

void LevelOrder::AppendActiveLevel() {
  bool appended = false;
  for (int i = 0; i < defaultLevels.Count(); ++i) {
    const Ref<SingleLevel>& level = defaultLevels[i];
    if (level->levelState != LevelState::Active) continue;
    // The first active level wins. Further ones are locked in the save too, or they would turn up
    // again at the next start.
    if (std::exchange(appended, true)) {
      LogError("{} multiple active levels: {}", i, level->levelName);
      level->SetLevelState(LevelState::Locked);
    } else {
      finalLevels.Add(level);
      MakeLastAppendedActive();
    }
  }
}

// A level is final only while it is the last; an update may have added others behind it.
void LevelOrder::AppendFinalLevels() {
  for (const Ref<SingleLevel>& level : defaultLevels) {
    const bool finished = level->levelState == LevelState::FinalFinished;
    if (!finished && level->levelState != LevelState::FinalSkipped) continue;
    finalLevels.Add(level);
    // The last level keeps its final state and is still the one to load, so the player has a level
    // to return to when all are passed.
    if (level == defaultLevels.back()) {
      Log("Level order i dalje je zadnji nivo, nisu dodavani novi nivoi: {}", level->levelName);
      MakeLastAppendedActive();
    } else {
      // It is already in finalLevels, and the pass for Completed and Skipped has run, so the new
      // state does not list it twice.
      level->SetLevelState(finished ? LevelState::Completed : LevelState::Skipped);
      Log("Level order dodati su novi nivoi, sledeci zakljucan postaje aktivan a ovaj se vraca na "
          "completed/skipped");
    }
  }
}

// Call it straight after adding to finalLevels, since it takes the last index there.
void LevelOrder::MakeLastAppendedActive() {
  foundActive = true;
  activeLevelIndex = finalLevels.Count() - 1;
}

void LevelOrder::ContinueLoading() {
  Log("Loading.. ContinueAfterDownloadCheck");
  if (finalLevels.empty()) return LogError("There are no levels");
  // When GenerateLevels has found no level to play, the first locked one is opened. The flag is
  // then set, so a further call goes straight to SpawnLevel.
  if (!std::exchange(foundActive, true)) ActivateFirstLockedLevel();
  SpawnLevel(activeLevelIndex);
}

// Stores the level as Active. If none is Locked, activeLevelIndex keeps its value, and that is
// what ContinueLoading spawns.
void LevelOrder::ActivateFirstLockedLevel() {
  for (int i = 0; i < finalLevels.Count(); ++i) {
    if (finalLevels[i]->levelState != LevelState::Locked) continue;
    activeLevelIndex = i;
    return finalLevels[i]->SetLevelActive();
  }
}

// Skipped and the two final states do not count as Completed here.
bool LevelOrder::AreAllLevelsCompleted() const {
  return defaultLevels.All(
      [](const Ref<SingleLevel>& level) { return level->levelState == LevelState::Completed; });
}

Ref<SingleLevel> LevelOrder::GetNextDefaultSingleLevel(Ref<SingleLevel> level) const {
  return Neighbour(level, 1);
}

Ref<SingleLevel> LevelOrder::GetPreviousDefaultSingleLevel(Ref<SingleLevel> level) const {
  return Neighbour(level, -1);
}

// Walks round at both ends: of 5 levels, the one after index 4 is index 0, and the one before
// index 0 is index 4. A plain % would give -1 for the latter. A level that is not in the list
// gives null.
Ref<SingleLevel> LevelOrder::Neighbour(const Ref<SingleLevel>& level, int step) const {
  const int index = defaultLevels.IndexOf(level);
  return index < 0 ? nullptr : defaultLevels[Modulo(index + step, defaultLevels.Count())];
}

void LevelOrder::SetLevelsActive() {
  Log("<color=white>LSetLevelsActiveState</color>");
  StartOverAt(0);
}

// Rewinds the two indices only; the states are loaded again from the save on the way through
// SortLevelsByOrder.
void LevelOrder::ResetProgress() {
  activeLevelIndex = startedLevelIndex = 0;
  SortLevelsByOrder(true);
}

void LevelOrder::UnLockAllLevels() {
  Log("<color=white>UNLOCK ALL LEVELS</color>");
  // The count lies one past the last index, so all levels become Completed and none Active.
  // Nothing is stored, and the next GenerateLevels reads the saved states again.
  MakeActiveInMemory(defaultLevels.Count());
}

void LevelOrder::UnLockAllLevelsFromAS(std::string_view) {
  Log("<color=white>UNLOCK ALL LEVELS FROM AS</color>");
  MakeActiveInMemory(defaultLevels.Count());
}

void LevelOrder::LockAllLevelsAfterFirst() {
  Log("<color=white>LOCK ALL LEVELS AFTER FIRST</color>");
  MakeActiveInMemory(0);
}

void LevelOrder::SetLevelsActiveFrom35Level() {
  // Counted from 0: the 35 levels at 0 to 34 become Completed and the 36th Active. A shorter list
  // ends up all Completed.
  constexpr int kPosition = 35;
  Log("<color=white>SetLevelsActiveFrom35Level</color>");
  StartOverAt(kPosition);
}

void LevelOrder::StartOverAt(int position) {
  MakeActiveInMemory(position);
  // With the keys gone, LoadLevelState leaves the field as it is, so the next GenerateLevels keeps
  // the states just set in memory. The score and the download states stay stored.
  for (const Ref<SingleLevel>& level : defaultLevels) level->ClearLevelsState();
  // Otherwise GenerateLevels would turn all levels to Completed again.
  unlockAllLevels = false;
}

void LevelOrder::MakeActiveInMemory(int position) {
  for (int i = 0; i < defaultLevels.Count(); ++i) {
    // For position 2 of 4 levels: Completed, Completed, Active, Locked.
    defaultLevels[i]->levelState = i < position    ? LevelState::Completed
                                   : i == position ? LevelState::Active
                                                   : LevelState::Locked;
  }
}

}  // namespace game::level
