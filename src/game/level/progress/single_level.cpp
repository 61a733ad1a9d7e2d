/*
 * Holds one level's progress and keeps it in step with the stored settings, where the level state
 * and the download state each have their own key. The setters change the field and store it at
 * once, while loading leaves the field alone when nothing is stored. The level's steps are
 * gathered on first request. When a level ends, the report goes out first, then the score is
 * added, and last the new state is stored, because the first two depend on the old state.
 */
#include "game/level/progress/single_level.h"

#include "engine/host/stored_settings.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/progress/level_done_dialog.h"
#include "game/level/progress/level_order.h"
#include "game/level/progress/level_report.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/shell/localization/scriptable_text.h"

namespace game::level {
namespace {

using services::GameServicesController;
using DoneState = LevelDoneDialog::LevelDoneState;

// A save of an older or a foreign kind may hold a state by its number.
template <class State>
SingleLevel::Reading LoadStored(const std::string& key, State& state) {
  // An absent key counts as Read and leaves `state` with the value it had, which is how a new
  // level keeps its default.
  if (!Stored().Has(key)) return SingleLevel::Reading::Read;
  if (const std::optional<State> named = ParseEnum<State>(Stored().GetString(key))) {
    state = *named;
    return SingleLevel::Reading::Read;
  }
  const List<State> states = AllValues<State>();
  // The fallback of -1 is no index of the list, so a value that yields it ends as Unreadable.
  const int number = Stored().GetInt(key, -1);
  if (!states.HasIndex(number)) return SingleLevel::Reading::Unreadable;
  state = states[number];
  // Stored by name, so that the next load succeeds at the first attempt above and reports Read.
  Stored().SetString(key, NameOf(state));
  return SingleLevel::Reading::Mended;
}

}  // namespace

void SingleLevel::Describe(Type<SingleLevel>& type) {
  type.Fields(FIELD(levelName), FIELD(levelLocalizedName), FIELD(levelLocalizedNameSC),
              FIELD(levelIndex), FIELD(levelWorld), FIELD(interactablesNames), FIELD(zoomZoneNames),
              FIELD(reactionIds), FIELD(taskCollection), FIELD(levelDescription),
              FIELD(downloadState), FIELD(levelState), FIELD(maxPoints), FIELD(maxPointsTime),
              FIELD(zeroPointsTime))
      .Operations(OPERATION(LevelStarted), OPERATION(SaveData), OPERATION(LoadData));
}

void SingleLevel::OnLoaded() {
  // Goes first, so that a list with nothing but empty slots counts as listing no steps, and
  // Steps() looks in the file.
  taskCollection.RemoveIf([](const Ref<TaskCollection>& slot) { return !slot; });
  stepsTaken = !taskCollection.empty();
}

const List<Ref<TaskCollection>>& SingleLevel::Steps() const {
  // The flag is set before the search, so the file is searched at most once, even if nothing was
  // found. The members are mutable because this happens behind a const call.
  if (!std::exchange(stepsTaken, true)) TakeStepsOfFile();
  return taskCollection;
}

// A level that is a file of its own and lists no steps has the task collections among its
// "assets", in their order. Templates, which have parameters, are left to the steps that use them.
void SingleLevel::TakeStepsOfFile() const {
  // An address with a colon names an asset inside a file, in the form built below, and such a
  // level has no "assets" of its own to search.
  if (Contains(Address(), ":")) return;
  Assets& assets = CurrentAssets();
  const Result<const Json*> document = assets.Document(Address());
  if (!document) return;
  for (const Json::Member& entry : (**document)["assets"].Members()) {
    if (entry.value.Has("params")) continue;
    const Result<Asset*> step = assets.Load(Address() + ":" + entry.key, TypeOf<Asset>());
    if (!step) {
      // A step that fails to load is logged and left out; the ones after it are still taken.
      LogError("{}", step.Error());
    } else if (auto* collection = dynamic_cast<TaskCollection*>(*step)) {
      taskCollection.Add(collection);
    }
  }
}

// World Cell_F and name Level_F_2 give LevelStateCell_FLevel_F_2. Changing a level's world or name
// therefore loses sight of its saved state.
std::string SingleLevel::StateKey() const { return "LevelState" + NameOf(levelWorld) + levelName; }
SingleLevel::Reading SingleLevel::LoadLevelState() { return LoadStored(StateKey(), levelState); }
void SingleLevel::SaveLevelState() const { Stored().SetString(StateKey(), NameOf(levelState)); }
// The field levelState stays as it is; StartOverAt relies on that.
void SingleLevel::ClearLevelsState() const { Stored().Delete(StateKey()); }

void SingleLevel::SetLevelState(LevelState state) {
  levelState = state;
  SaveLevelState();
}

void SingleLevel::SetLevelActive() {
  Log("<color=magenta>SET LEVEL ACTIVE {}</color>", levelName);
  SetLevelState(LevelState::Active);
}

void SingleLevel::SetLevelActiveIfNotPassed() {
  // Just a Locked level is opened, so a passed one does not lose its state.
  if (levelState == LevelState::Locked) SetLevelActive();
}

void SingleLevel::SetLevelFinalFinished() { SetFinalState(LevelState::FinalFinished); }
void SingleLevel::SetLevelFinalSkipped() { SetFinalState(LevelState::FinalSkipped); }

void SingleLevel::SetFinalState(LevelState state) {
  Log("<color=magenta>SET LEVEL FINAL FINISHED {}</color>", levelName);
  // FinalFinished is kept when the level is later marked as skipped; any other state gives way to
  // the new one.
  SetLevelState(levelState == LevelState::FinalFinished ? levelState : state);
}

std::string SingleLevel::DownloadStateKey() const {
  return "LevelDownloadState" + NameOf(levelWorld) + levelName;
}

SingleLevel::Reading SingleLevel::LoadDownloadState() {
  return LoadStored(DownloadStateKey(), downloadState);
}
void SingleLevel::ClearDownloadState() const { Stored().Delete(DownloadStateKey()); }

void SingleLevel::SaveDownloadState() const {
  Stored().SetString(DownloadStateKey(), NameOf(downloadState));
}

void SingleLevel::SetDownloadState(DownloadState state) {
  downloadState = state;
  SaveDownloadState();
}

List<std::string> SingleLevel::GetLabelsForDownload() const {
  const std::string world = NameOf(levelWorld);
  // For Level_F_2 in Cell_F: Cell_F, Cell_F_Level_F_2 and Level_F_2, from the whole world down to
  // the one level.
  return {world, world + "_" + levelName, levelName};
}

void SingleLevel::SetAllNotCompleted() {
  for (const Ref<TaskCollection>& collection : Steps()) {
    collection->ResetProgress();
    collection->skipHint = false;
  }
}

// Full points below maxPointsTime, the least above zeroPointsTime, and a straight line between.
// With the defaults, 310 s gives (310 - 600) * 1000 / (20 - 600) = 500, and with the least added
// 510.
int SingleLevel::GetPoints(float secondsUsed) const {
  if (secondsUsed < maxPointsTime) return maxPoints;
  if (secondsUsed > zeroPointsTime) return kLeastPoints;
  // Exactly 20 s scores 1010; stored totals and the leaderboard already count it so.
  const float earned = (secondsUsed - zeroPointsTime) * static_cast<float>(maxPoints) /
                       (maxPointsTime - zeroPointsTime);
  return TruncateToInt(earned) + kLeastPoints;
}

void SingleLevel::LevelCompleted() {
  ReportLevelCompleted(*this);
  AssetBar::instance->Deselect(false);
  // Read before SetLevelState overwrites it. A replay of a Completed level adds no score.
  const bool firstTime = levelState != LevelState::Completed;
  LevelDoneDialog::levelDoneState = firstTime ? DoneState::FirstTime : DoneState::NthTime;
  if (firstTime) AddToScore();
  SetLevelState(LevelState::Completed);
  // Asked after the state is set, or the level just finished would still count as open.
  if (GameServicesController::instance && LevelOrder::instance->AreAllLevelsCompleted()) {
    GameServicesController::instance->AllLevelsCompleted();
  }
}

void SingleLevel::AddToScore() const {
  // Widened to 64 bits so that adding the points cannot overflow an int.
  const std::int64_t before = Stored().GetInt(kScoreKey);
  const int total = TruncateToInt(static_cast<double>(before + GetPoints(GetTimeSpentOnLevel())));
  // Stored whether or not there are game services to send it to.
  Stored().SetInt(kScoreKey, total);
  if (const auto gameServices = GameServicesController::instance) {
    gameServices->SendScoreToLeaderboard(total);
    gameServices->LevelComplete();
  }
}

void SingleLevel::LevelSkipped() {
  ReportLevelSkipped(*this);
  AssetBar::instance->Deselect(false);
  LevelDoneDialog::levelDoneState = DoneState::Skipped;
  // Skipping during a replay must not turn a Completed level into a Skipped one.
  if (levelState == LevelState::Active) SetLevelState(LevelState::Skipped);
}

}  // namespace game::level
