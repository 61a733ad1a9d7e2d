/*
 * Leads the player from a question through a progress bar to success or failure. Enabling the
 * dialog resets it and asks AssetManagementController for the download size; the button starts the
 * download, and the controller reports back through SetProgress and then DownloadComplete or
 * DownloadFailed. Between reports OnFrame moves the bar, and `downloadInProgress` switches that
 * movement on and off.
 */
#include "game/services/download/download_dialog.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/services/download/asset_management_controller.h"
#include "game/shell/hub/ui_manager.h"

namespace game::services {

void DownloadDialog::Describe(Type<DownloadDialog>& type) {
  type.Fields(FIELD(numberOfLevelsToDownload), FIELD(parts), FIELD(progressBar),
              FIELD(percentProgressText), FIELD(myId), FIELD(fakeSpeed), FIELD(downloadInProgress))
      .Operations(OPERATION(DownloadButtonClicked), OPERATION(EnablePart));
}

void DownloadDialog::OnEnable() {
  numberOfCompleted = 0;
  fakePercentage = 0;
  ShowProgress(0);
  EnablePart(kAsk);
  AssetManagementController::instance->GetDownloadSizeFromDialog(numberOfLevelsToDownload, this);
}

void DownloadDialog::DownloadButtonClicked() {
  EnablePart(kProgress);
  downloadInProgress = true;
  AssetManagementController::instance->DownloadNextLevelsFromDialog(numberOfLevelsToDownload, this);
}

// The bar creeps on by itself, but never past the share of the level that is being downloaded.
void DownloadDialog::OnFrame() {
  // With 2 of 8 levels done the limit is 3/8, so the bar waits at about 37% until the third level
  // is reported.
  const float share = float(numberOfCompleted + 1) / float(numberOfLevelsToDownload);
  if (!downloadInProgress || fakePercentage >= share) return;
  fakePercentage += DeltaTime() * fakeSpeed;
  ShowProgress(fakePercentage);
}

void DownloadDialog::ShowProgress(float fraction) {
  progressBar->fillAmount = fraction;
  const int percent = std::min(TruncateToInt(fraction * 100), 100);
  // The label is rewritten only when the whole percentage changes, not on every frame.
  if (std::exchange(fakePercentageInt, percent) != percent) {
    percentProgressText->SetText(fmt::format("{}%", percent));
  }
}

void DownloadDialog::SetProgress(int levelsDone) {
  Log("DownloadDialog SetProgress {}", levelsDone);
  // This raises the limit in OnFrame rather than moving the bar, which jumps only when the last
  // level is in.
  numberOfCompleted = levelsDone;
  if (levelsDone != numberOfLevelsToDownload) return;
  downloadInProgress = false;
  ShowProgress(1);
}

void DownloadDialog::DownloadFailed() {
  Log("DownloadDialog DownloadFailed ");
  EnablePart(kFailure);
  downloadInProgress = false;
}

void DownloadDialog::DownloadComplete() {
  downloadInProgress = false;
  // A player who has left the dialog meanwhile is not pulled out of whatever they are doing.
  shell::UIManager& hub = *shell::UIManager::instance;
  if (hub.IsOpen(myId)) hub.SwitchDialog(myId, shell::DialogIDs::MainMenu);
}

void DownloadDialog::EnablePart(int part) {
  // `parts` must follow the order of the Part enum, as the enumerator is the index.
  for (int i = 0; i < parts.Count(); ++i) parts[i]->SetActive(i == part);
}

}  // namespace game::services
