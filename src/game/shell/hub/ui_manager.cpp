/*
 * Runs the hub through which dialogs are shown and closed. Raising showDialog or closeDialog first
 * updates the open list here and then reaches the other listeners. Beside that it tracks which
 * dialogs block gameplay, where the shop was opened from, whether the intro is due, and when the
 * screen's shape calls for new margins. The instance has to exist before the dialogs start,
 * because they subscribe through it.
 */
#include "game/shell/hub/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/host/stored_settings.h"
#include "engine/ui/box.h"
#include "game/level/progress/level_manager.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/constants.h"
#include "game/shell/hub/notches.h"
#include "game/shell/stored_keys.h"

namespace game::shell {
namespace {

constexpr const char* kFirstTimeUserKey = "FirstTimeUser";
constexpr float kIntroDelay = 0.1f;  // seconds, in which the platform may call the intro off
constexpr float kIntroFadeSeconds = 0.4f;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
  type.Fields(FIELD(gameplayBlocker), FIELD(introObject), FIELD(mainIntroAnimator),
              FIELD(skipIntroAnimator), FIELD(skipIntro), FIELD(middlePanel), FIELD(introPanel),
              FIELD(mainPanelAssetBar), FIELD(openedDialogs))
      .Operations(
          OPERATION_AS("ShowDialog", [](UIManager& hub, DialogIDs id) { hub.showDialog(id); }),
          OPERATION_AS("CloseDialog", [](UIManager& hub, DialogIDs id) { hub.closeDialog(id); }),
          OVERLOAD(UnblockGameplay, void()), OPERATION(ShopIsOpening), OPERATION(CloseShop),
          OPERATION(CloseIntro), OPERATION(CloseIntroObject), OPERATION(ToggleSkipIntroButton),
          OPERATION(IntroSettings), OPERATION(SetTestNotification), OPERATION(SetTestButton),
          OPERATION(FixNotches));
}

void UIManager::OnCreate() {
  // A second hub leaves before it subscribes or schedules anything, so no event or intro is
  // handled twice.
  if (instance) return node->Destroy();
  instance = this;
  After(kIntroDelay, &UIManager::TryToShowIntro);

  // Ahead of every dialog, so that the others who listen find the open list up to date.
  closeDialog.AddFirst(this, &UIManager::DialogClosed);
  showDialog.AddFirst(this, &UIManager::DialogShown);
  Outside<Device>().AnnounceStart();

  // Read before the key is written; the other way round, no run would count as the first.
  firstTimeUser = !Stored().Has(kFirstTimeUserKey);
  if (firstTimeUser) Stored().SetString(kFirstTimeUserKey, "sss");
}

void UIManager::SwitchDialog(DialogIDs from, DialogIDs to) {
  // Closing first keeps both dialogs from being listed as open together.
  closeDialog(from);
  showDialog(to);
}

void UIManager::DialogShown(DialogIDs id) {
  // Updated even when the dialog is already listed; its place in the list then stays the same.
  lastOpenedDialog = id;
  if (!IsOpen(id)) openedDialogs.Add(id);
}

void UIManager::DialogClosed(DialogIDs id) {
  lastClosedDialog = id;
  openedDialogs.Remove(id);
}

bool UIManager::IsOnlyOpen(DialogIDs id) const { return openedDialogs.Count() == 1 && IsOpen(id); }

void UIManager::BlockGameplay(DialogIDs id) {
  // Each dialog counts once, however often it blocks, so a single unblock releases it.
  if (!blockGameplayDialogs.Contains(id)) blockGameplayDialogs.Add(id);
  gameplayBlocker->SetActive(true);
}

void UIManager::UnblockGameplay(DialogIDs id) {
  blockGameplayDialogs.Remove(id);
  // With two blocking dialogs open, closing one leaves the other's id in the list and the blocker
  // stays up until that one closes as well.
  if (blockGameplayDialogs.empty()) UnblockGameplay();
}

// Lifts the blocker at once and leaves the list of blocking dialogs as it is.
void UIManager::UnblockGameplay() { gameplayBlocker->SetActive(false); }

void UIManager::ShopIsOpening(int from) {
  shopOpenedFrom = from;
  // Copied now, because showing the shop overwrites lastOpenedDialog.
  tempLastDialog = lastOpenedDialog;
}

void UIManager::CloseShop() {
  using enum DialogIDs;
  // Whichever tab is open, all four are closed; dialogs that are not shown ignore the signal.
  for (const DialogIDs tab : {MainShopDialog, SkipsShopDialog, HintsShopDialog, CoinsShopDialog}) {
    closeDialog(tab);
  }
  // The order matches the numbers given to ShopIsOpening: 0 picks MainMenu, 1 GamePlayMenu and 2
  // the remembered dialog. No other value is a valid index.
  const List<DialogIDs> origins{MainMenu, GamePlayMenu, tempLastDialog};
  showDialog(origins[shopOpenedFrom]);
}

bool UIManager::IsIntroActive() const { return introObject && introObject->IsActive(); }

void UIManager::TryToShowIntro() {
  if (skipIntro || Stored().Has(keys::kIntroShown)) return;
  introObject->SetActive(true);
  // Marked when the intro appears and not when it ends, so one that is broken off does not come
  // back at the next start.
  Stored().SetString(keys::kIntroShown, "introShown");
  if (const auto logger = services::EventLoggingController::instance) {
    logger->Log000FirstTime();
    if (firstTimeUser) logger->LogujFirebase("ftu1_step_1_intro_video_imp");
  }
}

void UIManager::CloseIntro() {
  mainIntroAnimator->SetBool("state", true);
  // The object must stay active while the animator plays the fade, so it is hidden only after that
  // time.
  After(kIntroFadeSeconds, &UIManager::CloseIntroObject);
}

void UIManager::CloseIntroObject() {
  introObject->SetActive(false);
  // The level loader is told once the intro no longer covers the screen; without a loader, closing
  // is all that happens.
  if (const auto loader = level::LevelManager::instance) loader->LevelFinalyStarted("introclose");
}

void UIManager::ToggleSkipIntroButton() {
  Log("ToggleSkipIntroButton");
  skipIntroShown = !skipIntroShown;
  skipIntroAnimator->SetBool("ShowSkip", skipIntroShown);
}

void UIManager::IntroSettings(std::string_view message) {
  // A message without "show", even an empty one, calls the intro off. One that contains it leaves
  // skipIntro unchanged, so it does not undo an earlier refusal.
  if (!Contains(message, "show")) skipIntro = true;
}

void UIManager::SetTestNotification(std::string_view message) {
  Constants::testLocalNotifications = Contains(message, "test");
}

void UIManager::SetTestButton(std::string_view message) {
  Constants::showTestButtonInSettings = Contains(message, "test");
}

void UIManager::OnFrame() {
  const Device& device = Outside<Device>();
  // Stores the new value while comparing it with the old one, so a change is reported for one
  // frame only.
  const auto changes = [](auto& last, const auto& now) { return std::exchange(last, now) != now; };
  const bool turned = device.IsMobile() && changes(lastOrientation, device.ScreenOrientation());
  const bool reshaped = changes(lastSafeArea, device.SafeArea());
  const bool resized = changes(lastResolution, CurrentScreen().size);
  // All three checks have run by now. Chained directly in this condition, the first change would
  // keep the later values from being stored, and they would trigger another pass in the next
  // frame.
  if (turned || reshaped || resized) FixNotches();
}

void UIManager::FixNotches() {
  const Device& device = Outside<Device>();
  const auto insets = NotchInsets(CurrentScreen().size, device.SafeArea(), device.SystemLevel());
  for (const Ref<Node>& panel : {middlePanel, introPanel, mainPanelAssetBar}) {
    // A screen without insets still gets default margins, which replace those of an earlier
    // orientation.
    if (panel) panel->Get<Box>()->SetMargins(insets.value_or(Edges{}));
  }
}

}  // namespace game::shell
