/*
 * Checks the wheel's stopping arithmetic by itself, then whole spins through the dialog. Spins are
 * random, so the fixture first puts all the probability on one field, which makes the expected
 * prize known. That has to happen before the spin starts, because the draw must not change once
 * the wheel has been stopped.
 */
#include "engine/content/assets.h"
#include "game/economy/economy_test.h"
#include "game/economy/wheel/spin_the_wheel_dialog.h"
#include "game/economy/wheel/wheel_rules.h"
#include "game/shell/constants.h"

namespace tests {
namespace {

using namespace game::economy;

class WheelTest : public EconomyTest {
 protected:
  // Makes one field certain, and returns its prize.
  static Ref<RewardableItem> Rig(int field) {
    for (int i = 0; i < kWheelFields; ++i) Prize(i)->probability = i == field ? 1 : 0;
    return Prize(field);
  }
  static Ref<RewardableItem> Prize(int field) {
    // Fields count from 0 but the assets from 1, so field 7 is spin_8. Rig works because loading
    // the same key hands out the same object that the dialog reads.
    return LoadAsset<RewardableItem>(fmt::format("economy/rewards.json:spin_{}", field + 1));
  }
};

TEST(WheelRules, AWheelNearAFieldsEdgeIsNudgedTowardsAMiddle) {
  // The correction is 0.1 either way: 95 brakes harder at 3.1, 44.5 and -5 brake softer at 2.9,
  // while 90 and 100 keep 3.
  const std::pair<float, float> cases[] = {
      {90, 3}, {95, 3.1f}, {100, 3}, {44.5f, 2.9f}, {-5, 2.9f}};
  for (const auto& [angle, deceleration] : cases) {
    EXPECT_FLOAT_EQ(GetAdjustedDeceleration(3, angle), deceleration) << angle;
  }
  EXPECT_EQ(GetRewardField(44.5f, true), 4);
}

TEST_F(WheelTest, ItRestsOnTheDrawnFieldFromWhereverItIsStopped) {
  WALK("until dialog MainMenu\ncall UIManager ShowDialog SpinTheWheelDialog\nframes 1");
  for (int field = 0; field < kWheelFields; ++field) {
    const Ref<RewardableItem> prize = Rig(field);
    SpinTheWheelDialog::instance->StartSpinning();
    // The stop comes after 20 frames for field 0, 27 for field 1 and so on, so the wheel is caught
    // at a different angle each time.
    WALK(fmt::format("frames {}\nback", 20 + 7 * field));
    // Pressing again must not draw again.
    Rig((field + 4) % kWheelFields);
    WALK("wait 0.5\nback\nuntil dialog SpinCollectRewardDialog");
    EXPECT_EQ(game::shell::Constants::rewardableItemStatic, prize) << field;
    WALK("back");
  }
}

TEST_F(WheelTest, QuittingDuringASpinStillWinsItsPrizeOnce) {
  Save().SetString("timeOfLastFreeSpin", "damaged");
  WALK("until active FreeSpin");
  Rig(7);
  // Restarting one second into the spin leaves the prize to be paid by the next run. Coins go from
  // 150 to 450 once, and the free spin is used up despite the unreadable stored time.
  WALK("tap SpinButton\nwait 1\nrestart\nwait 3.5\nexpect not active FreeSpin");
  EXPECT_THAT(Balances(), ElementsAre(450, 3, 2));
}

}  // namespace
}  // namespace tests
