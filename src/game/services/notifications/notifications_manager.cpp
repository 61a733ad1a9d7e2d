/*
 * Schedules reminders when the game is paused, cancels them when the player returns, and pays the
 * reward for a tapped one. On pause each Schedule method decides by its own conditions whether to
 * post and with which text. On a tap, GetNotifications takes the payload, and
 * RewardedNotificationClicked looks for a known tag in it, grants the matching reward and stores
 * the payload without that tag. Stored settings carry the state between runs: the next churn
 * reward, the markers of one-time reminders and the clicked payload.
 */
#include "game/services/notifications/notifications_manager.h"

#include "engine/host/notifications.h"
#include "engine/host/stored_settings.h"
#include "game/economy/items/rewardable_item.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/user_inventory.h"
#include "game/economy/wheel/spin_the_wheel_controller.h"
#include "game/level/progress/level_order.h"
#include "game/services/notifications/emojis.h"
#include "game/services/notifications/notification_so.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/scriptable_text.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::services {
namespace {

using shell::Constants;

constexpr const char* kChurnTag = "churn_notif_1";
constexpr const char* kChurnRewardKey = "churn_notif_reward";  // 1 or 2: that reward is next
// Each kind of reminder takes two sets from its first one on: engagement uses 0 and 1, the daily
// reward 2 and 3.
constexpr int kEngagementEmojiSets = 0, kDailyRewardEmojiSets = 2;
// The positions matter: RewardedNotificationClicked pairs entries 1 to 3 with their rewards by
// index.
constexpr std::array<const char*, 4> kRewardTags = {kChurnTag, "free_coins_notif_1",
                                                    "motivation_notif_1", "free_hints_notif_1"};

int CountTags(std::string_view text) {
  int count = 0;
  for (const std::string_view tag : kRewardTags) {
    // Resuming one character further on, not after the tag, counts overlapping matches too.
    for (auto at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1)) {
      ++count;
    }
  }
  return count;
}

// The payload without that tag. Where the pieces on either side of a removed one would join into a
// tag that the payload did not hold, a space keeps them apart, so that no tag pays twice and none
// pays that was never sent.
std::string WithoutTag(std::string_view payload, std::string_view tag) {
  std::string rest;
  for (std::size_t from = 0;;) {
    const std::size_t at = payload.find(tag, from);
    const std::string_view piece =
        payload.substr(from, at == std::string_view::npos ? at : at - from);
    // Cutting the churn tag out of "free_cochurn_notif_1ins_notif_1" would join "free_co" and
    // "ins_notif_1" into the free coins tag. The joined text then holds 1 tag against 0 in the
    // pieces, so a space goes between them.
    if (CountTags(rest + std::string(piece)) > CountTags(rest) + CountTags(piece)) rest += ' ';
    rest += piece;
    if (at == std::string_view::npos) return rest;
    from = at + tag.size();
  }
}

const economy::UserInventory& Wallet() { return *economy::EconomyManager::instance->inventory; }

// The second and third text of a list are decorated, with two consecutive emoji sets.
std::string RandomText(const List<Ref<shell::ScriptableText>>& texts, int firstEmojiSet) {
  const int index = Random().Below(texts.Count());
  const std::string& text = texts[index]->textData;
  if (index != 1 && index != 2) return text;
  const int set = firstEmojiSet + index - 1;
  const Emojis& emojis = *Emojis::emojisInstance;
  return emojis.VratiEmotikonePreNotifikacije(set) + text +
         emojis.VratiEmotikonePosleNotifikacije(set);
}

// When to remind of the free spin, in hours from now. The reminders grow rarer the longer it has
// been waiting; `waited` is negative while it is yet to come.
List<int> DailyRewardHours(double waited) {
  constexpr int kLongestSpan = 72;
  const List<int> sums{24, 48, 96, 144, 216, 288};
  if (waited < 0) {
    Log("Notif, ZAVRTEN SPINER NOTIF -> PO REDOSLEDU IZ ARRAY-A");
    return sums;
  }
  Log("Notif, NIJE ZAVRSEN SPINER");
  // Keeps the sums strictly greater than the time waited. After 30 hours that leaves 48, 96, 144,
  // 216 and 288; from 288 hours on nothing is left, and the reminders come every 72 hours from
  // now.
  List<int> hours(std::upper_bound(sums.begin(), sums.end(), waited), sums.end());
  if (hours.empty()) {
    Log("Notif, 6 NOTIFIKACIJA NA PO 72 SATA");
    while (hours.Count() < sums.Count()) hours.Add(kLongestSpan * (hours.Count() + 1));
    return hours;
  }
  const float untilFirst = static_cast<float>(hours.front() - waited);
  Log("Notif, PRVA SLEDECA NA TOTALHOURS");
  Log("Notif, PRVA SLEDECA NA TOTAL HOURS ({}) A POSLE PO REDOSLEDU IZ ARRAY-A", untilFirst);
  // The sums count from the moment the spin became free, so the hours already gone are taken off.
  // After 30 hours: 48 - 18 = 30, giving 18, 66, 114, 186 and 258. The loop below then adds 330
  // and 402, so this path returns seven entries where the others return six.
  const int passed = hours.front() - RoundToInt(untilFirst);
  for (int& hour : hours) hour -= passed;
  while (hours.Count() <= sums.Count()) hours.Add(hours.back() + kLongestSpan);
  return hours;
}

// True the first time only.
bool UseOnce(const char* marker) {
  if (Stored().Has(marker)) return false;
  // Only the presence of the key is tested, so the text stored does not matter.
  Stored().SetString(marker, "asd");
  return true;
}

void Grant(const Ref<economy::RewardableItem>& reward) {
  NotificationsManager::serial_rewards = true;
  economy::EconomyManager::instance->RewardItem(reward);
  Constants::purchasableItemStatic = nullptr;
  // The reward is put in place, and any purchase cleared, before the dialog is opened.
  Constants::rewardableItemStatic = reward;
  Constants::notificationRewards = true;
  shell::UIManager::instance->showDialog(shell::DialogIDs::RewardDialog);
}

}  // namespace

void NotificationsManager::Describe(Type<NotificationsManager>& type) {
  type.Fields(FIELD(notifications), FIELD(secondsInADay), FIELD(secondsInAnHour),
              FIELD(secondsInAMinute), FIELD(engagementNotificationTexts),
              FIELD(engagementNotifications), FIELD(conditionalNotificationTexts),
              FIELD(conditionalNotifications), FIELD(dailyRewardNotificationTexts),
              FIELD(dailyRewardNotifications), FIELD(freeCoinsNotificationTexts),
              FIELD(freeCoinsNotifications), FIELD(freeHintsNotificationTexts),
              FIELD(freeHintsNotifications), FIELD(churnReward1), FIELD(churnReward2),
              FIELD(freeCoinsReward1), FIELD(motivationReward1), FIELD(freeHintsReward1))
      .Operations(OPERATION(GetNotifications), OPERATION(RewardedNotificationClicked),
                  OPERATION(ScheduleNotification));
}

// A fresh start is a return too.
void NotificationsManager::OnStart() { Outside<Notifications>().CancelAll(); }

void NotificationsManager::OnPause(bool paused) {
  Log("Notifications, paused: {}", BoolText(paused));
  if (!paused) {
    // The counter starts over along with the cancelled reminders, so the next pause spaces its
    // night-time ones from 08:01 again.
    numberOfScheduledNotifications = 0;
    Outside<Notifications>().CancelAll();
  } else if (Constants::testLocalNotifications) {
    Log("testLocalNotifications: ");
    // In test mode the notification at index i is asked for i seconds after the pause, in place of
    // the real reminders.
    for (int i = 0; i < notifications.Count(); ++i) ScheduleNotification(i, i);
  } else if (Constants::notificationsEnabled) {
    ScheduleEngagement();
    ScheduleConditional();
    ScheduleDailyReward();
    ScheduleFreeCoins();
    ScheduleFreeHints();
  }
}

void NotificationsManager::ScheduleNotification(int notifIndex, int seconds) {
  if (!notifications.HasIndex(notifIndex)) return;
  notifications[notifIndex]->ScheduleNotification(seconds);
  // Counted after scheduling, so the first one moved out of the night gets no extra wait: three in
  // a row land on 08:01, 08:03 and 08:05.
  ++*numberOfScheduledNotifications;
}

void NotificationsManager::ScheduleEngagement() {
  int index = 0;
  // Takes one notification per entry, so `engagementNotifications` needs at least four. Texts are
  // drawn independently and may repeat.
  for (const int days : {3, 6, 9, 12}) {
    engagementNotifications[index++]->ScheduleNotificationWithPresetText(
        "", RandomText(engagementNotificationTexts, kEngagementEmojiSets), days * secondsInADay);
  }
}

void NotificationsManager::ScheduleConditional() {
  if (!Constants::userIsChurn) return;
  // A player who cannot afford a hint is promised reward 2, others reward 1. The number is stored
  // because GrantChurnReward pays by it, which keeps the reward in step with the text chosen
  // below.
  const int reward = Wallet().coinsBalance < Constants::oneHintPrice ? 2 : 1;
  Stored().SetInt(kChurnRewardKey, reward);
  int index = 0;
  for (const int delay : {secondsInAnHour, secondsInADay, 7 * secondsInADay}) {
    conditionalNotifications[index++]->ScheduleNotificationWithPresetText(
        "", conditionalNotificationTexts[reward - 1]->textData, delay);
  }
}

void NotificationsManager::ScheduleDailyReward() {
  const Instant next = economy::SpinTheWheelController::instance->GetTimeOfNextAvailableFreeSpin();
  Log("Notif, TIME OF NEXT FREE SPIN : {}", ToSeconds(next.time_since_epoch()));
  int index = 0;
  // The hours since the spin became free are negative while it is still to come. DailyRewardHours
  // can return seven entries, and each uses its own notification.
  for (const int hours : DailyRewardHours(SecondsSince(next) / 3600)) {
    dailyRewardNotifications[index++]->ScheduleNotificationWithPresetText(
        "", RandomText(dailyRewardNotificationTexts, kDailyRewardEmojiSets),
        hours * secondsInAnHour);
  }
}

void NotificationsManager::ScheduleFreeCoins() {
  // UseOnce comes last because it spends the marker: a player with too many coins keeps the one
  // reminder for later.
  if (Wallet().coinsBalance > Constants::freeCoinsNotifLimit || !UseOnce("freeCoinsNotifUsed"))
    return;
  freeCoinsNotifications[0]->ScheduleNotificationWithPresetText(
      "", freeCoinsNotificationTexts[0]->textData, 5 * secondsInAMinute);
}

void NotificationsManager::ScheduleFreeHints() {
  const int levelIndex = level::LevelOrder::instance->startedLevelIndex;
  const bool stuckEarly = levelIndex >= 4 && levelIndex <= 9 && Wallet().hintsBalance <= 0 &&
                          Wallet().coinsBalance <= Constants::oneHintPrice;
  // Here too the marker is spent only once the player is on levels 4 to 9 by index, has no hints
  // left and has no more coins than one hint costs.
  if (!stuckEarly || !UseOnce("freeHintsNotifUsed")) return;
  freeHintsNotifications[0]->ScheduleNotificationWithPresetText(
      "", freeHintsNotificationTexts[0]->textData, secondsInAMinute);
}

void NotificationsManager::GetNotifications() {
  const std::string payload = Outside<Notifications>().TakeTappedPayload();
  // A payload of one character or none is treated as no tap.
  if (payload.size() > 1) RewardedNotificationClicked(payload);
}

void NotificationsManager::RewardedNotificationClicked(std::string payload) {
  const auto tutorial = shell::TutorialController::instance;
  const bool inTutorial = tutorial && tutorial->IsTutorialActive();
  Log("RewardedNotificationClicked : {} tutState: {}", payload, BoolText(inTutorial));
  // During the tutorial nothing is granted, and the stored payload is left as it was.
  if (inTutorial) return;
  serial_rewards = false;
  // The full payload is stored first and replaced after a grant. At most one reward is paid per
  // call: "churn_notif_1 free_coins_notif_1" pays the churn reward and leaves "
  // free_coins_notif_1" stored.
  Stored().SetString(kClickedKey, payload);

  // When the churn reward is refused, its tag stays in the payload and the other tags still get
  // their turn.
  if (Contains(payload, kChurnTag) && GrantChurnReward()) {
    return Stored().SetString(kClickedKey, WithoutTag(payload, kChurnTag));
  }
  for (const auto& [tag, reward] :
       {std::pair(kRewardTags[1], freeCoinsReward1), std::pair(kRewardTags[2], motivationReward1),
        std::pair(kRewardTags[3], freeHintsReward1)}) {
    if (!Contains(payload, tag)) continue;
    Grant(reward);
    return Stored().SetString(kClickedKey, WithoutTag(payload, tag));
  }
}

bool NotificationsManager::GrantChurnReward() {
  // Moves from 1 to 2 to 3. At 3 both rewards are used up and the tag pays nothing until
  // ScheduleConditional stores 1 or 2 again; with nothing stored it begins at 1.
  const int next = Stored().GetInt(kChurnRewardKey, 1);
  Log("RewardedNotificationClicked Churn : {}", next);
  if (next != 1 && next != 2) return false;
  Grant(next == 1 ? churnReward1 : churnReward2);
  Stored().SetInt(kChurnRewardKey, next + 1);
  return true;
}

}  // namespace game::services
