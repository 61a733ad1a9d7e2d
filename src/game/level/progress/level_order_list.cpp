// Sorting the levels, and building the play list from their stored states.
#include "engine/host/stored_settings.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"

namespace game::level {

void LevelOrder::LevelsOrderList::Describe(Type<LevelsOrderList>& type) {
  type.Fields(FIELD(levelNames));
}

std::string LevelOrder::GetDefaultLevelOrder() const {
  List<std::string> names;
  for (const Ref<SingleLevel>& level : defaultLevels) names.Add(level->levelName);
  return ToJson(LevelsOrderList{names}).Dump();
}

void LevelOrder::SortLevelsByOrder(bool loadLevelAfterGenerate) {
  const std::string text = Stored().GetString(kOrderKey, GetDefaultLevelOrder());
  Log("SortLevelsByOrder: {} : {}", BoolText(loadLevelAfterGenerate), text);
  LevelsOrderList order;
  if (MergeJson(order, text) && order.levelNames) {
    ApplyOrder(*order.levelNames);
  } else {
    LogError("The stored level order cannot be read: {}", text);
  }

  Log("GenerateLevels pre : {}", BoolText(loadLevelAfterGenerate));
  const auto started =
      finalLevels.HasIndex(startedLevelIndex) ? finalLevels[startedLevelIndex] : nullptr;
  GenerateLevels();
  if (loadLevelAfterGenerate) {
    ContinueLoading();
  } else if (finalLevels.Contains(started)) {
    startedLevelIndex = finalLevels.IndexOf(started);
  }
}

void LevelOrder::ApplyOrder(const List<std::string>& levelNames) {
  LevelsReordable sorted;
  const auto append = [&](const Ref<SingleLevel>& level) {
    if (!sorted.Contains(level)) sorted.Add(level);
  };
  for (const std::string& name : levelNames) {
    for (const Ref<SingleLevel>& level : defaultLevels) {
      if (level->levelName == name) append(level);
    }
  }
  const int named = sorted.Count();
  for (const Ref<SingleLevel>& level : defaultLevels) append(level);
  defaultLevels = sorted;
  if (named < sorted.Count()) Stored().SetString(kOrderKey, GetDefaultLevelOrder());
}

void LevelOrder::GenerateLevels() {
  Log("<color=white>GENERATE LEVELS called</color>");
  for (const Ref<SingleLevel>& level : defaultLevels) {
    level->LoadLevelState();
    level->LoadDownloadState();
    if (unlockAllLevels) level->levelState = LevelState::Completed;
  }
  finalLevels.clear();
  AppendLevels({LevelState::Completed, LevelState::Skipped});
  AppendActiveLevel();
  AppendFinalLevels();
  AppendLevels({LevelState::Locked});
  Log("<color=white>GENERATE LEVELS FOUND ACTIVE {} : {}</color>", BoolText(foundActive),
      activeLevelIndex);
}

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
    if (level == defaultLevels.back()) {
      Log("Level order i dalje je zadnji nivo, nisu dodavani novi nivoi: {}", level->levelName);
      MakeLastAppendedActive();
    } else {
      level->SetLevelState(finished ? LevelState::Completed : LevelState::Skipped);
      Log("Level order dodati su novi nivoi, sledeci zakljucan postaje aktivan a ovaj se vraca na "
          "completed/skipped");
    }
  }
}

void LevelOrder::MakeLastAppendedActive() {
  foundActive = true;
  activeLevelIndex = finalLevels.Count() - 1;
}

void LevelOrder::ContinueLoading() {
  Log("Loading.. ContinueAfterDownloadCheck");
  if (finalLevels.empty()) return LogError("There are no levels");
  if (!std::exchange(foundActive, true)) ActivateFirstLockedLevel();
  SpawnLevel(activeLevelIndex);
}

void LevelOrder::ActivateFirstLockedLevel() {
  for (int i = 0; i < finalLevels.Count(); ++i) {
    if (finalLevels[i]->levelState != LevelState::Locked) continue;
    activeLevelIndex = i;
    return finalLevels[i]->SetLevelActive();
  }
}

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

Ref<SingleLevel> LevelOrder::Neighbour(const Ref<SingleLevel>& level, int step) const {
  const int index = defaultLevels.IndexOf(level);
  return index < 0 ? nullptr : defaultLevels[Modulo(index + step, defaultLevels.Count())];
}

void LevelOrder::SetLevelsActive() {
  Log("<color=white>LSetLevelsActiveState</color>");
  StartOverAt(0);
}

void LevelOrder::ResetProgress() {
  activeLevelIndex = startedLevelIndex = 0;
  SortLevelsByOrder(true);
}

void LevelOrder::UnLockAllLevels() {
  Log("<color=white>UNLOCK ALL LEVELS</color>");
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
  constexpr int kPosition = 35;
  Log("<color=white>SetLevelsActiveFrom35Level</color>");
  StartOverAt(kPosition);
}

void LevelOrder::StartOverAt(int position) {
  MakeActiveInMemory(position);
  for (const Ref<SingleLevel>& level : defaultLevels) level->ClearLevelsState();
  unlockAllLevels = false;
}

void LevelOrder::MakeActiveInMemory(int position) {
  for (int i = 0; i < defaultLevels.Count(); ++i) {
    defaultLevels[i]->levelState = i < position    ? LevelState::Completed
                                   : i == position ? LevelState::Active
                                                   : LevelState::Locked;
  }
}

}  // namespace game::level
