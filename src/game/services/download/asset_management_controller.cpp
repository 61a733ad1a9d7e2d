/*
 * Downloads the levels whose content is missing and keeps the list of them, `onlineLevels`.
 * CheckLevelDownloadState fills that list; LevelsLoaded then probes the connection and either
 * downloads quietly or, at the wall, opens one of four dialogs. A download dialog calls back in
 * for a size and for the next few levels, and is told the outcome. Each download goes through
 * PreloadAssetsCoroutine, which marks the level Downloaded, and RefreshLevelsList later drops the
 * marked ones. Background and dialog downloads have separate flags, so neither kind holds up the
 * other.
 */
#include "game/services/download/asset_management_controller.h"

#include "engine/host/configuration.h"
#include "engine/host/device.h"
#include "engine/host/web.h"
#include "game/level/progress/level_order.h"
#include "game/services/download/download_dialog.h"
#include "game/shell/hub/ui_manager.h"

namespace game::services {
namespace {

using level::DownloadState;
using level::SingleLevel;
using shell::DialogIDs;

// Free space, in megabytes.
constexpr int kComfortableSpace = 100;
// The sweep over Wi-Fi goes on until free space is down to this; mobile data and dialog downloads
// hold to the comfortable figure instead.
constexpr int kLeastSpace = 4;
constexpr float kAssumedDownloadMegabytes = 20;
constexpr float kProbeIntervalSeconds = 1;

}  // namespace

void AssetManagementController::Describe(Type<AssetManagementController>& type) {
  type.Fields(FIELD(onlineLevels), FIELD(forceWall), FIELD(forceOffline), FIELD(forceLowStorage),
              FIELD(forceMobileData), FIELD(testAdrress))
      .Operations(OPERATION(LevelsLoaded), OPERATION(LevelFinishedReaction), OPERATION(CleanCache));
}

void AssetManagementController::OnCreate() {
  // A later controller removes its own node and leaves `instance` pointing at the first.
  if (instance) return node->DestroyNow();
  instance = this;
}

Routine AssetManagementController::CheckLevelDownloadState(Ref<SingleLevel> level,
                                                           MergeMode mergeMode) {
  const auto labels = level->GetLabelsForDownload();
  const Result<std::int64_t> missing = co_await Content().DownloadSize(labels, mergeMode);
  // A size query that fails counts as missing content, so the level is listed rather than assumed
  // to be playable. The Contains test lets the same level be checked repeatedly without being
  // listed twice.
  if (!missing || *missing > 0) {
    level->SetDownloadState(DownloadState::NotDownloaded);
    if (!onlineLevels.Contains(level)) onlineLevels.Add(level);
  } else if (level->downloadState == DownloadState::NotDownloaded) {
    // It has arrived some other way: with the loader, or just before the game was closed.
    level->SetDownloadState(DownloadState::Downloaded);
    RefreshLevelsList();
  }
}

bool AssetManagementController::DidHitTheWall() const {
  // An empty list means no wall, whatever LevelOrder would say; only `forceWall` overrides that.
  return forceWall || (!onlineLevels.empty() && level::LevelOrder::instance->IsWallHit());
}

void AssetManagementController::LevelsLoaded(bool onGameStarted) {
  // This comes before the wall test, so even `forceWall` opens no dialog while nothing is left to
  // download.
  if (onlineLevels.empty()) return Log("AssetManagement Nema nivoa za skidanje");
  Start(ChooseRoad(onGameStarted));
}

Routine AssetManagementController::ChooseRoad(bool onGameStarted) {
  bool connected = false;
  co_await checkInternetConnection(connected);
  connected = connected && !forceOffline;
  // The wall is tested after the probe has finished, so it reflects the list as it is by then, not
  // as it was when LevelsLoaded was called.
  onGameStarted || !DidHitTheWall() ? DownloadInBackground(connected) : ShowWall(connected);
}

void AssetManagementController::DownloadInBackground(bool connected) {
  Log("AssetManagement: has available levels");
  LogConnection(connected);
  if (!connected || isCurrentlyDownloading || onlineLevels.empty()) return;
  // Wi-Fi fetches the whole list. Mobile data fetches one level per call, and only with more than
  // 100 MB free, so the next level has to wait for another LevelsLoaded.
  if (!IsOnMobileData()) {
    Start(DownloadAllLevels());
  } else if (GetAvailableSpace() > kComfortableSpace && !forceLowStorage) {
    Start(DownloadSingleLevel(onlineLevels.front()));
  }
}

void AssetManagementController::ShowWall(bool connected) {
  Log("AssetManagement: DidHitTheWall");
  const bool full = GetAvailableSpace() < kComfortableSpace || forceLowStorage;
  full ? Log("AssetManagement No room for additional content") : LogConnection(connected);

  shell::UIManager& hub = *shell::UIManager::instance;
  for (const DialogIDs screen :
       {DialogIDs::ChooseLevel, DialogIDs::MainMenu, DialogIDs::GamePlayMenu}) {
    hub.closeDialog(screen);
  }
  // The order of the tests is the order of the obstacles: with 60 MB free and no connection the
  // player is asked to clear space first, since connecting alone would not help.
  hub.showDialog(full               ? DialogIDs::AdditionalContentClearSpaceDialog
                 : !connected       ? DialogIDs::AdditionalContentConnectToInternetDialog
                 : IsOnMobileData() ? DialogIDs::AdditionalContentMobileDataDialog
                                    : DialogIDs::AdditionalContentWifiDialog);
}

void AssetManagementController::LogConnection(bool connected) const {
  if (!connected) return Log("AssetManagement, Doesn't have internet");
  Log("AssetManagement Has internet");
  Log("AssetManagement Connected via {}", IsOnMobileData() ? "Cellular" : "WiFi/Wired");
}

bool AssetManagementController::IsOnMobileData() const {
  // Anything but Wi-Fi or a cable counts as mobile data, no connection at all included. Callers
  // therefore rule out being offline before they ask.
  return forceMobileData || Outside<Device>().NetworkReachability() != Reachability::WifiOrWired;
}

int AssetManagementController::GetAvailableSpace() const {
  return Outside<Device>().FreeMegabytes();
}

// Without a page to try, the device's own word has to do.
Routine AssetManagementController::checkInternetConnection(bool& connected) {
  // `testAdrress` takes precedence over the configured page.
  const std::string page =
      testAdrress.empty() ? Outside<Configuration>().connectivityProbe : testAdrress;
  if (page.empty()) {
    co_await NextFrame();
    connected = Outside<Device>().NetworkReachability() != Reachability::None;
  } else {
    const Result<WebResponse> answer = co_await Outside<Web>().Get(page);
    connected = answer && answer->IsSuccess();
  }
}

// `succeeded` refers to a local of the calling routine, so this has to be awaited there; started
// on its own, it could outlive that variable. On failure the level keeps its state and thus its
// place in the list.
Routine AssetManagementController::PreloadAssetsCoroutine(Ref<SingleLevel> level, bool& succeeded) {
  const auto labels = level->GetLabelsForDownload();
  const Result<> downloaded = co_await Content().Download(labels, MergeMode::Union);
  succeeded = bool(downloaded);
  if (!succeeded) co_return Log("AssetManagement, downloadFailed");
  level->SetDownloadState(DownloadState::Downloaded);
}

Routine AssetManagementController::DownloadAllLevels() {
  isCurrentlyDownloading = true;
  // Works on a copy, because CheckLevelDownloadState can add to or remove from `onlineLevels`
  // while a download is awaited.
  const Levels levels = onlineLevels;
  int done = 0;
  for (const Ref<SingleLevel>& level : levels) {
    // Checked anew before each level, as the previous one has used up space. Leaving the loop
    // still reaches the refresh below, so levels already fetched are taken off the list.
    if (GetAvailableSpace() <= kLeastSpace) {
      isCurrentlyDownloading = false;
      Log("AssetManagement no more space");
      break;
    }
    Log("AssetManagement, Downloading online level: {}", level->levelName);
    bool succeeded = false;
    co_await PreloadAssetsCoroutine(level, succeeded);
    // A failed level adds 0 and the sweep moves on to the next; the failed one stays listed for a
    // later attempt.
    done += succeeded;
    co_await NextFrame();
  }
  if (done == levels.Count()) Log("AssetManagement All levels downloaded");
  co_await NextFrame();
  isCurrentlyDownloading = false;
  RefreshLevelsList();
}

Routine AssetManagementController::DownloadSingleLevel(Ref<SingleLevel> level) {
  isCurrentlyDownloading = true;
  bool succeeded = false;
  co_await PreloadAssetsCoroutine(level, succeeded);
  isCurrentlyDownloading = false;
  RefreshLevelsList();
}

void AssetManagementController::DownloadNextLevelsFromDialog(int count,
                                                             Ref<DownloadDialog> dialog) {
  // While a dialog download runs, another request is dropped, and the results go to the dialog
  // that asked first.
  if (!downloadFromDialogStarted) Start(DownloadNextXLevels(count, dialog));
}

Routine AssetManagementController::DownloadNextXLevels(int count, Ref<DownloadDialog> dialog) {
  downloadFromDialogStarted = true;
  const Levels levels = NextLevels(count);
  bool succeeded = true;
  // Unlike the background sweep, this stops at the first failure, be it space or download. With no
  // levels listed the loop is skipped and the dialog is told that the download is complete.
  for (int i = 0; succeeded && i < levels.Count(); ++i) {
    Log("AssetManagement, Downloading online level: {}", levels[i]->levelName);
    succeeded = GetAvailableSpace() >= kComfortableSpace;
    if (!succeeded) Log("AssetManagement, no more space");
    if (succeeded) co_await PreloadAssetsCoroutine(levels[i], succeeded);
    if (succeeded) dialog->SetProgress(i + 1);
  }
  downloadFromDialogStarted = false;
  // The list is refreshed before the dialog hears the outcome, so whatever the dialog does next
  // sees the finished levels gone.
  RefreshLevelsList();
  succeeded ? dialog->DownloadComplete() : dialog->DownloadFailed();
}

void AssetManagementController::GetDownloadSizeFromDialog(int count, Ref<DownloadDialog> dialog) {
  Start(GetSizeNextXLevels(count, dialog));
}

Routine AssetManagementController::GetSizeNextXLevels(int count, Ref<DownloadDialog> dialog) {
  List<std::string> labels;
  for (const Ref<SingleLevel>& level : NextLevels(count)) {
    for (const std::string& label : level->GetLabelsForDownload()) labels.Add(label);
  }
  const Result<std::int64_t> bytes = co_await Content().DownloadSize(labels, MergeMode::Union);
  Log("AssetManagement GetDownloadSizeCoroutine: 3");
  // Bytes become decimal megabytes: 35,500,000 gives 35.5. A failed query or a size of zero gives
  // the assumed 20 instead.
  dialog->SetSizeOfDownload(bytes && *bytes > 0 ? static_cast<float>(*bytes) / 1e6f
                                                : kAssumedDownloadMegabytes);
}

AssetManagementController::Levels AssetManagementController::NextLevels(int count) const {
  // The clamp keeps the range inside the list: asking for 8 with 3 listed gives 3, and a negative
  // count gives none. The result is a copy that later refreshes do not touch.
  return {onlineLevels.begin(), onlineLevels.begin() + ClampInt(count, 0, onlineLevels.Count())};
}

void AssetManagementController::RefreshLevelsList() {
  onlineLevels.RemoveIf(
      [](const auto& level) { return level->downloadState == DownloadState::Downloaded; });
}

void AssetManagementController::NoInternetOnLevelLoadShown() {
  // Showing the dialog again does not start a second watch beside the running one.
  if (!connectionWatch.IsRunning()) connectionWatch = Start(CheckInternetOnRepeat());
}

Routine AssetManagementController::CheckInternetOnRepeat() {
  for (bool connected = false; !connected;) {
    // Waits before each probe, the first included, so the dialog stays up for at least a second.
    co_await Seconds(kProbeIntervalSeconds);
    co_await checkInternetConnection(connected);
  }
  shell::UIManager::instance->closeDialog(DialogIDs::NoInternetLevelDialog);
}

void AssetManagementController::CleanCache() {
  Log("AssetManagement {}",
      Content().ClearDownloads() ? "Successfully cleaned the cache." : "Cache is being used.");
}

}  // namespace game::services
