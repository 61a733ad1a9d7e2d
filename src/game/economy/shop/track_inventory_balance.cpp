/*
 * Keeps a label on a currency's balance and counts towards a new value in steps. A change in the
 * inventory sets newBalance, and OnFrame then moves the shown balance towards it, one step per
 * refreshTime. With trackInstant the label jumps at once.
 */
#include "game/economy/shop/track_inventory_balance.h"

#include "engine/ui/label.h"
#include "game/economy/wallet/economy_manager.h"

namespace game::economy {
namespace {

constexpr float kEconomyWait = 0.1f;  // seconds

// The limits are exclusive: 1200 gives 500, the 700 left gives 100, and exactly 10 gives 1. Each
// step is no larger than a positive difference, so the count never overshoots.
int StepFor(int difference) {
  struct Pace {
    int above, step;
  };
  constexpr Pace kPaces[] = {{5000, 1000}, {1000, 500}, {500, 100}, {100, 10}, {10, 5}};
  for (const Pace& pace : kPaces) {
    if (difference > pace.above) return pace.step;
  }
  return 1;
}

}  // namespace

void TrackInventoryBalance::Describe(Type<TrackInventoryBalance>& type) {
  type.Fields(FIELD(itemType), FIELD(trackInstant), FIELD(onEnableRefreshBalance),
              FIELD(refreshTime), FIELD(prefix), FIELD(sufix))
      .Operations(OPERATION(BalanceChanged), OPERATION(SetText));
}

void TrackInventoryBalance::OnEnable() {
  if (EconomyManager::instance) return SetListener();
  After(kEconomyWait, &TrackInventoryBalance::SetListener);
}

void TrackInventoryBalance::OnDisable() {
  // Drops a wait that is still pending, which would otherwise subscribe a disabled component.
  Cancel(&TrackInventoryBalance::SetListener);
  EconomyManager::refreshInventory.RemoveAll(this);
}

void TrackInventoryBalance::SetListener() {
  BalanceChanged();
  EconomyManager::refreshInventory.Add(this, &TrackInventoryBalance::BalanceChanged);
  // Shows the current balance at once on enabling, with no count up from the old one.
  if (onEnableRefreshBalance) Show(newBalance);
}

void TrackInventoryBalance::BalanceChanged() {
  newBalance = EconomyManager::instance->GetBalance(itemType);
  // The first balance is shown directly, as there is no earlier number to count from.
  if (trackInstant || balance == kNothingShown) Show(newBalance);
}

void TrackInventoryBalance::OnFrame() {
  if (balance == newBalance || GameTime() - timeOfLastRefresh <= refreshTime) return;
  timeOfLastRefresh = GameTime();
  const int step = StepFor(std::abs(newBalance - balance));
  Show(balance < newBalance ? balance + step : balance - step);
}

void TrackInventoryBalance::Show(int value) {
  balance = value;
  SetText(std::to_string(value));
}

void TrackInventoryBalance::SetText(std::string_view text) {
  node->Get<Label>()->SetText(fmt::format("{}{}{}", prefix, text, sufix));
}

}  // namespace game::economy
