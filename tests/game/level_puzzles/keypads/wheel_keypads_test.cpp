/*
 * Rolls, flicks, taps and interrupts the wheels of the keypads and checks which digit comes to
 * rest in the window. PlaceWheels builds a two-wheel keypad whose code, 8 and 7, keeps it unsolved
 * while one wheel is tried. Touches go through WALK, save for QueueTaps, which speaks to the wheel
 * itself. Shown is to be read after a wait, since a wheel that is still rolling has no digit in
 * place.
 */
#include "engine/graphics/sprite.h"
#include "game/level_puzzles/keypads/lock_test.h"
#include "game/level_puzzles/keypads/scroll_keypad.h"
#include "game/level_puzzles/keypads/tap_keypads.h"

namespace tests {
namespace {

using namespace game::keypads;

// The wheels of the templates turn by one digit for 1.6 units of a drag.
class WheelKeypads : public LockTest {
 protected:
  // The arguments follow a comma, so they must hold at least one member; that is why there is a
  // default.
  void PlaceWheels(const std::string& arguments = R"("start": 0)", std::string_view changes = "") {
    Place("wheel_keypad", R"("code": [8, 7], "wheels": 2, )" + arguments, changes);
  }

  // The digit in the window of a wheel that is at rest, or else -1.
  int Shown(const std::string& wheel = "Wheel1") {
    for (int digit = 0; digit < 10; ++digit) {
      const Ref<Node> symbol = lock->Find(fmt::format("{}/Symbol{}", wheel, digit));
      // The digit in the window sits at the wheel's own origin, and the others stand away from it
      // by multiples of the pitch.
      if (Length(symbol->LocalPosition()) < 0.001f) return digit;
    }
    return -1;
  }

  // Lets go of the first wheel after a halt, so without a flick.
  void Roll(float x, float y) {
    WALK(fmt::format(
        "press Lock/Wheel1 \n move Lock/Wheel1 + ({}, {}) \n frames 2 \n release \n wait 0.2", x,
        y));
  }

  // Taps that come faster than any finger's, so that they are sure to queue.
  void QueueTaps(int count) {
    // Called on the wheel with no frame between the taps, so it cannot turn before all of them are
    // in.
    const auto wheel = lock->Find("Wheel1")->Get<ScrollWheel>();
    for (int tap = 0; tap < count; ++tap) {
      wheel->Pressed({});
      wheel->Released(true);
    }
  }
};

TEST_F(WheelKeypads, ADragSettlesOnTheNearestDigitHoweverFarItGoes) {
  // Downwards counts up, in steps of 1.6. A drag of -0.7 is 0.44 of a digit and falls back to 3,
  // -0.9 is 0.56 and goes on to 4, and 5.9 is nearly four digits back, from 3 past 0 to 9.
  const std::pair<float, int> drags[] = {{-0.7f, 3}, {-0.9f, 4}, {-3.3f, 5}, {1.5f, 2}, {5.9f, 9}};
  for (const auto& [distance, digit] : drags) {
    PlaceWheels(R"("start": 3)");
    Roll(0, distance);
    EXPECT_EQ(Shown(), digit) << distance;
  }

  // More than three turns in one frame, either way.
  PlaceWheels(R"("start": 3)", R"(, "children": [{"name": "Wheel1",
      "components": [{"type": "Cell_H_1_Keypad_Number", "scrollSpeedFactor": 16}]}])");
  // At a factor of 16, two units are 32 digits, which takes 3 to 5; the 2.25 back are 36 digits,
  // which takes 5 to 9.
  Roll(0, -2);
  EXPECT_EQ(Shown(), 5);
  Roll(0, 2.25f);
  EXPECT_EQ(Shown(), 9);

  PlaceWheels(
      R"("keypad": "Cell_M_5_Keypad_Box", "wheel": "Cell_M_5_Keypad_Number_Box", "sideways": true)");
  // A sideways wheel ignores a drag up or down; the same length to the left is two digits.
  Roll(0, -3.2f);
  EXPECT_EQ(Shown(), 0);
  Roll(-3.2f, 0);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(WheelKeypads, AFlickCarriesOnAndIsForgottenByTheNextPress) {
  PlaceWheels();
  // Half a unit is less than half a digit and would fall back to 0 after a halt; the flick carries
  // it on to 1.
  WALK("press Lock/Wheel1 \n move Lock/Wheel1 + (0, -0.5) \n release \n wait 0.2");
  EXPECT_EQ(Shown(), 1);
  WALK("press Lock/Wheel1 \n move Lock/Wheel1 + (0, 2.1) \n release \n wait 0.2");
  EXPECT_EQ(Shown(), 9);
  // The press is held and let go without a move, so a flick left over from the last release would
  // show as a turn.
  WALK("press Lock/Wheel1 \n wait 0.5 \n release \n wait 0.2");
  EXPECT_EQ(Shown(), 9);
}

TEST_F(WheelKeypads, TapsQueueUntilADragOrTheRoomDropsThem) {
  PlaceWheels(R"("start": 9)");
  QueueTaps(3);
  player.Wait(0.4f);
  EXPECT_EQ(Shown(), 2);

  // The drag drops the taps still waiting: 2, two digits by the drag and one by the new tap make
  // 5.
  QueueTaps(3);
  Roll(0, -3.2f);
  Tap("Wheel1");
  player.Wait(0.4f);
  EXPECT_EQ(Shown(), 5);

  QueueTaps(3);
  // The turn under way is completed, from 5 to 6, and the two taps behind it are dropped.
  WALK("call Lock/Wheel1 AllFinished \n wait 0.4");
  EXPECT_EQ(Shown(), 6);
}

TEST_F(WheelKeypads, AWheelHiddenInMidRollComesBackAtRest) {
  PlaceWheels(R"("keypad": "Cell_A_lvl2_Keypad")");
  QueueTaps(3);
  player.Frames(1);
  Reopen();
  EXPECT_EQ(Shown(), 0);
  // The neighbour must be back exactly one pitch away, or the next turn would start from a crooked
  // wheel.
  EXPECT_FLOAT_EQ(lock->Find("Wheel1/Symbol1")->LocalPosition().y, 1.6f);
  Tap("Wheel1");
  player.Wait(0.4f);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(WheelKeypads, TheCloseUpStaysOpenWhileAWheelIsTouched) {
  const std::pair<const char*, bool> kinds[] = {
      {"Cell_H_1_Keypad", true}, {"Cell_C_lvl_4_Keypad", true}, {"Cell_H_4_Keypad", false}};
  for (const auto& [keypad, blocks] : kinds) {
    PlaceWheels(fmt::format(R"("keypad": "{}")", keypad));
    WALK("press Lock/Wheel1 \n frames 2 \n release \n wait 0.1");
    // Looked at shortly after the release, when only some keypads still hold the close-up; a
    // little later all of these let it go.
    EXPECT_EQ(lock->Get<ScrollKeypad>()->isAnimationActive, blocks) << keypad;
    WALK("wait 0.15 \n expect free");
  }

  Place("wheel_keypad", R"("code": [1, 0], "wheels": 2)");
  // The first wheel completes the code while the second is under the finger, and the win alone
  // must not free the close-up.
  WALK("tap Lock/Wheel1 \n press Lock/Wheel2 \n wait 0.3 \n expect not free");
  EXPECT_EQ(finishes, 1);
  WALK("release \n wait 0.25 \n expect free");
}

TEST_F(WheelKeypads, AKeypadNeedsItsOwnWheelsAndItsWiring) {
  // The wheels belong to another keypad, so the tap turns nothing.
  PlaceWheels(R"("keypad": "Cell_H_5_Keypad", "wheel": "Cell_H_1_Keypad_Number")");
  Tap("Wheel1");
  EXPECT_EQ(Shown(), 0);

  // This keypad is placed without the "bound" argument that its row in the table of all locks has.
  // The wheel turns to the right digit, yet nothing finishes.
  Place("wheel_keypad", R"("code": [1], "wheels": 1, "keypad": "Cell_B_lvl_5_Keypad")");
  Tap("Wheel1");
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(finishes, 0);
}

TEST_F(WheelKeypads, TheHintHoldsAWheelThatIsRight) {
  // Both wheels start at 7, which is already right for the second one; with the hint on, it
  // neither turns nor sounds.
  PlaceWheels(
      R"("start": 7, "keypad": "Cell_N_4_Keypad_Box", "wheel": "Cell_N_4_Keypad_Number_Box")");
  Minigame().ShowHint();
  Tap("Wheel2");
  WALK("drag Lock/Wheel2 to Lock/Wheel2 + (0, 3) \n wait 0.2");
  EXPECT_EQ(Shown("Wheel2"), 7);
  EXPECT_EQ(Heard(), "");
}

TEST_F(WheelKeypads, ABoxWheelDrawsItsFirstDigitInFront) {
  const auto order = [&](const char* path) { return lock->Find(path)->Get<Sprite>()->order; };
  PlaceWheels(R"("start": 4, "keypad": "P_4_KeypadBox", "wheel": "P_4_KeypadNumber")",
              R"(, "children": [
      {"name": "Wheel1", "components": [{"type": "P_4_KeypadNumber", "E_4_Level": true}]},
      {"name": "Wheel2", "components": [{"type": "P_4_KeypadNumber", "E_4_Level": true, "E_2_Level": false}]}])");
  Tap("Wheel1");
  // The tap has moved the wheel on to 5, but 4, the digit it started with, stays one in front. The
  // flags choose the pair of orders, 25 and 24 or 151 and 150.
  EXPECT_EQ(order("Wheel1/Symbol4"), 25);
  EXPECT_EQ(order("Wheel1/Symbol5"), 24);
  EXPECT_EQ(order("Wheel2/Symbol4"), 151);
  EXPECT_EQ(order("Wheel2/Symbol5"), 150);
}

TEST_F(WheelKeypads, TheConfirmKeypadWaitsForTheRoomAndResetsWhatTheHintLocked) {
  Place("confirm_keypad", R"("code": [1, 2], "wheels": 2, "activate": "powered")");
  // Before ActivateMG neither the wheel nor the button answers, not even with a sound.
  Tap("Wheel1 G.5.ZZ2-Keypad-Button-OK");
  EXPECT_EQ(Heard(), "");

  WALK("call Lock ActivateMG");
  Minigame().ShowHint();
  // The tap makes the first wheel right, so the hint locks it; the second is still at 0, so the
  // code is refused.
  Tap("Wheel1 G.5.ZZ2-Keypad-Button-OK");
  WALK("expect sound G5WrongCode \n expect field Lock/Wheel1 BoxCollider.enabled false");

  WALK("tap Lock/Wheel2 \n tap Lock/G.5.ZZ2-Keypad-Button-Reset \n wait 0.3");
  EXPECT_EQ(Shown("Wheel1"), 0);
  EXPECT_EQ(Shown("Wheel2"), 0);
  // The first wheel turns again, so the reset has lifted the lock. Both digits are right now, but
  // this keypad waits for its button.
  Tap("Wheel1 Wheel2 Wheel2");
  EXPECT_EQ(finishes, 0);
  Tap("G.5.ZZ2-Keypad-Button-OK");
  EXPECT_EQ(finishes, 1);
}

TEST_F(WheelKeypads, ATapWheelCountsAtOnceAndItsPictureCatchesUp) {
  Place("tap_wheels", R"("code": [3], "wheels": 1)");
  // The drag does not count, so the three taps make 3 and the lock is solved before the picture
  // shows it.
  WALK(
      "drag Lock/Wheel1 to Lock/Wheel1 + (0, -0.8) \n tap Lock/Wheel1 \n tap Lock/Wheel1 \n tap "
      "Lock/Wheel1");
  EXPECT_EQ(finishes, 1);
  EXPECT_NE(Shown(), 3);
  player.Wait(0.6f);
  EXPECT_EQ(Shown(), 3);
}

TEST_F(WheelKeypads, TheSelectorPublishesItsChoices) {
  Place("selector", R"("code": [3, 3, 3], "activate": "stocked")");
  Tap("Wheel2");
  WALK("expect reaction RefreshAssetsInMainScene times 3 \n call Lock StartMiniGame");
  // The tap before StartMiniGame left the choice at 0, so these two bring it to 2.
  Tap("Wheel2 Wheel2");
  WALK("call Lock/Wheel3 ContentPlaced \n expect reaction RefreshAssetsInMainScene times 6");
  WALK("expect active Lock/Wheel2/Symbol2 \n expect not active Lock/Wheel2/Symbol0");
  EXPECT_EQ(*Cell_D_2_Coffe_Keypad::finalIndexCoffe, 0);
  EXPECT_EQ(*Cell_D_2_Coffe_Keypad::finalIndexBananas, 2);
  EXPECT_EQ(*Cell_D_2_Coffe_Keypad::finalIndexChocolate, 1);
}

}  // namespace
}  // namespace tests
