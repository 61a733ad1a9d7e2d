/*
 * Drives the loading cover and, once the first load is over, opens the first screen. ShowLoading
 * resets the bar, blocks input and raises the cover; SetLoadProgress and OnFrame move the bar;
 * FinishLoading leads to HideLoading, either directly or by way of a continue button that also
 * shows an ad. isFirstLoad is true until the first HideLoading, and later loads show the spinner
 * without progress. Input blocked by ShowLoading comes back in HideLoading, or earlier with the
 * continue button.
 */
#include "game/shell/screens/loading_panel.h"

#include "engine/animation/animator.h"
#include "engine/host/stored_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/economy/ads/ads_manager.h"
#include "game/level/input/input_manager.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/analytics/user_earnings_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/stored_keys.h"

namespace game::shell {
namespace {

using economy::AdsManager;
using level::InputManager;

constexpr const char* kFirstEntryKey = "FirstEntryWentToGameplay";
constexpr float kLead = 0.2f;      // how far the bar runs ahead of the last report
constexpr float kCreepRate = 2.f;  // of the remaining way, per second

// The values are child positions under loadingObject, so they must follow the order that Describe
// expects there: Backdrop, Bar, Gear.
enum LoadingPart { kBackdrop, kProgressBar, kSpinner };

bool IsStartInterstitialAvailable() {
  return AdsManager::instance &&
         AdsManager::instance->IsInterstitialAvailable(AdsManager::Location::Start);
}

int SessionsCount() {
  const auto earnings = services::UserEarningsController::instance;
  // Without a controller the count is 1, which keeps FinishLoading from offering the continue
  // button.
  return earnings ? earnings->GetSessionsCount() : 1;
}

}  // namespace

void LoadingPanel::Describe(Type<LoadingPanel>& type) {
  type.Fields(FIELD(loadingObject), FIELD(continueButton), FIELD(loadingFinishedEvent),
              FIELD(splashImage), FIELD(fillImage), FIELD(loadingText), FIELD(loadingTextSC))
      .Operations(OPERATION(ShowLoading), OPERATION(SetLoadProgress), OPERATION(FinishLoading),
                  OPERATION(ClickedContinueBtn), OPERATION(HideLoading))
      .Expects([](const LoadingPanel& self, Expectations& expect) {
        expect.ChildOrder(self.loadingObject.Get(), {"Backdrop", "Bar", "Gear"});
      });
}

void LoadingPanel::ShowLoading() {
  // No real percentage is -1, so the first ShowProgress writes the label even at 0%.
  previousPercentage = -1;
  currentProgress = 0;
  progressTarget = kLead;
  InputManager::instance->DisableInputs();
  ActivateSpinnerAndText(true);
  continueButton->SetActive(false);
  node->Get<Animator>()->SetBool("ShowLoading", true);
  if (AdsManager::instance) AdsManager::instance->loadingActive = true;
}

void LoadingPanel::ActivateSpinnerAndText(bool activate) {
  if (activate) {
    loadingObject->Child(kBackdrop)->SetActive(true);
    loadingObject->Child(kProgressBar)->SetActive(isFirstLoad);
    loadingObject->Child(kSpinner)->SetActive(!isFirstLoad);
    return;
  }
  // Starts after the backdrop, which therefore stays up behind the continue button.
  for (int i = kProgressBar; i < loadingObject->ChildCount(); ++i) {
    loadingObject->Child(i)->SetActive(false);
  }
}

void LoadingPanel::SetLoadProgress(float progress) {
  if (!isFirstLoad) return;
  // A report of 0.5 sets the target to 0.7, and one of 0.9 is held at 1.
  progressTarget = std::min(progress + kLead, 1.0f);
  currentProgress = fillImage->fillAmount = progress;  // the label follows as the bar creeps on
}

void LoadingPanel::OnFrame() {
  if (!isFirstLoad || currentProgress >= progressTarget) return;
  // Each step covers a share of what is left, so the bar slows as it nears the target: from 0.5
  // towards 0.7, a frame of 0.1 seconds moves it to 0.54.
  ShowProgress(Lerp(currentProgress, progressTarget, kCreepRate * DeltaTime()));
}

double LoadingPanel::SecondsToFrameWork() const {
  // Must keep the same condition as OnFrame: a bar with some way to go needs a frame at once, and
  // otherwise there is no frame work.
  return isFirstLoad && currentProgress < progressTarget ? 0 : kNever;
}

void LoadingPanel::ShowProgress(float progress) {
  currentProgress = fillImage->fillAmount = progress;
  const int percentage = RoundToInt(progress * 100);
  if (std::exchange(previousPercentage, percentage) == percentage) return;
  ShowText(*loadingText, fmt::format("{} {}%...", loadingTextSC->textData, percentage));
}

void LoadingPanel::FinishLoading() {
  const bool adIsReady = IsStartInterstitialAvailable();
  Log("FinishLoading: {} : {}", SessionsCount(), BoolText(adIsReady));
  if (isFirstLoad && adIsReady && SessionsCount() >= 2) {
    ActivateContinueButton();
  } else {
    HideLoading();
  }
}

void LoadingPanel::ActivateContinueButton() {
  ActivateSpinnerAndText(false);
  continueButton->SetActive(true);
  InputManager::instance->EnableInputs();
}

void LoadingPanel::ClickedContinueBtn() {
  // AdsManager isn't checked here, because FinishLoading offers the button after finding both the
  // manager and a ready ad.
  AdsManager::instance->ShowInterstitial(AdsManager::Location::Start);
  HideLoading();
}

void LoadingPanel::HideLoading() {
  Log("HIDE LOADING: {} : {} : {}", BoolText(Stored().Has(kFirstEntryKey)),
      Stored().GetInt(keys::kFirstPlay), BoolText(isFirstLoad));
  continueButton->SetActive(false);
  node->Get<Animator>()->SetBool("ShowLoading", false);
  if (std::exchange(isFirstLoad, false)) OpenFirstScreen();
  if (AdsManager::instance) AdsManager::instance->loadingActive = false;
  if (const auto loader = level::LevelManager::instance) loader->LevelFinalyStarted("hideloading");
  InputManager::instance->EnableInputs();
}

void LoadingPanel::OpenFirstScreen() {
  if (Stored().Has(kFirstEntryKey)) {
    UIManager::instance->showDialog(DialogIDs::MainMenu);
    // MainMenuScreen stores 1 under this key when it is missing, and 0 when Play is pressed.
    if (Stored().GetInt(keys::kFirstPlay) != 0) loadingFinishedEvent();
  } else {
    // The key's presence is what counts here; its value isn't read.
    Stored().SetString(kFirstEntryKey, "aaaa");
    level::LevelOrder::instance->ActiveLevelStarted();
    UIManager::instance->showDialog(DialogIDs::GamePlayMenu);
  }
}

}  // namespace game::shell
