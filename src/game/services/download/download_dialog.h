#pragma once

#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game::services {

// Asks the player to download the next few levels, and shows how far that has come.
class DownloadDialog : public Component {
 public:
  static void Describe(Type<DownloadDialog>& type);

  void DownloadButtonClicked();
  void SetSizeOfDownload(float megabytes) { Log("SetSizeOfDownload: {}", megabytes); }
  void SetProgress(int levelsDone);
  void DownloadComplete();
  void DownloadFailed();
  void EnablePart(int part);

 private:
  enum Part { kAsk, kProgress, kFailure };

  void OnEnable() override;
  void OnFrame() override;
  void ShowProgress(float fraction);

  int numberOfLevelsToDownload = 8;
  List<Ref<Node>> parts;
  Ref<Picture> progressBar;
  Ref<Label> percentProgressText;
  shell::DialogIDs myId = shell::DialogIDs::AdditionalContentWifiDialog;
  float fakeSpeed = 0.2f;  // of the bar, per second

  int numberOfCompleted = 0;
  bool downloadInProgress = false;
  float fakePercentage = 0;
  int fakePercentageInt = 0;
};

class DownloadOnMobileDataDialog : public DownloadDialog {};

}  // namespace game::services
