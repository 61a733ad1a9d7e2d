/*
 * Tries the safes with wrong entries, slips and interruptions, and checks that each can still be
 * solved afterwards. Place, from the shared fixture, puts one safe into the close-up, and the
 * helpers here turn its dial or read off its keys. The lamps and the digits held tell how an entry
 * was judged, and finishes tells whether the safe opened.
 */
#include "engine/graphics/sprite.h"
#include "game/level_puzzles/keypads/lock_test.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace tests {
namespace {

class Safes : public LockTest {
 protected:
  void PlaceKeySafe(std::string_view kind) {
    Place("key_safe", fmt::format(R"("code": ["3", "5", "1", "4"], "kind": "{}")", kind));
  }

  // The symbols of the keys on which a component of that class is enabled.
  template <class T>
  std::string KeysWith() {
    // Built from key 0 upwards, so the result is in the order of the keys and not of the taps: 3,
    // 5, 1 and 2 read "1235".
    std::string keys;
    for (int key = 0; key < 10; ++key) {
      const Ref<Node> node = lock->Find(fmt::format("Key{0}/D.1.ZZ3-Safe-Button-{0}", key));
      if (node->Get<T>()->IsEnabled()) keys += std::to_string(key);
    }
    return keys;
  }
  std::string Lit() { return KeysWith<Sprite>(); }
  std::string Touchable() { return KeysWith<BoxCollider>(); }

  void Dial(float degrees) {
    // Degrees run anticlockwise from the top, hence the 90 added: Dial(90) pulls to the left and
    // Dial(210) to five o'clock.
    const Vec2 reach = DirectionOf(90 + degrees) * 1.5f;
    WALK(fmt::format("drag Lock/Dial to Lock/Dial + ({:.3f}, {:.3f}) in 0.05", reach.x, reach.y));
  }
};

TEST_F(Safes, TheDigitKeypadRefusesWrongCodesAndWrongLengths) {
  // Beside the taps stands what the entry holds afterwards. A short code is wiped, and a wrong one
  // of the right length stays. With three fields the third digit is refused without a confirm, so
  // 4 begins a new entry.
  const std::pair<const char*, const char*> entries[] = {{"Num_1 ConfirmButton", "[]"},
                                                         {"Num_1 Num_3 ConfirmButton", "[1,3]"},
                                                         {"Num_1 Num_2 Num_3 Num_4", "[4]"}};
  for (const auto& [taps, left] : entries) {
    Place("digit_keypad", R"("code": [1, 2], "fields": 3)");
    Tap(taps);
    WALK(
        fmt::format("expect sound S4_Incorrect times 1 \n expect field Lock "
                    "Cell_S_4_Keypad_Box.listOfClicked {}",
                    left));
  }
  // The lock of the last row is still in place: its 4 shows in the first field and the old 2 has
  // left the second.
  WALK("expect active Lock/Field1/A.2.MI-Broj-4 \n expect not active Lock/Field2/A.2.MI-Broj-2");
  EXPECT_EQ(finishes, 0);
}

TEST_F(Safes, TheDigitKeypadsHintStartsOverWithTheEntry) {
  Place("digit_keypad", R"("code": [1, 2])");
  Tap("Num_1 ResetButton");
  EXPECT_FALSE(Minigame().hintPlaying);

  Minigame().ShowHint();
  Tap("Num_1 ResetButton Num_1 Num_9");
  WALK("follow hand \n follow hand \n tap Lock/ConfirmButton");
  EXPECT_EQ(finishes, 1);

  // The hint lists two slots here although the code has one digit; after both taps the entry must
  // be empty.
  Place("digit_keypad", R"("code": [1])",
        R"(, "components": [{"type": "MinigameObject", "keypadSlots": ["Num_1", "Num_2"]}])");
  Minigame().ShowHint();
  Tap("Num_1 Num_2");
  WALK("expect field Lock Cell_S_4_Keypad_Box.listOfClicked []");
}

TEST_F(Safes, AWrongStopLocksTheDialAndStartsOver) {
  Place("dial_safe", R"("scale": 1)");
  Dial(108);
  Dial(248);
  WALK("expect active Lock/Red/Lit");
  // Made while the red lamp is lit, so it must not count as a first stop: the step is still 0 when
  // the lamp goes out.
  Dial(90);
  WALK(
      "wait 0.5 \n expect not active Lock/Red/Lit \n expect field Lock "
      "Cell_D_5_SafeController.step 0");
  EXPECT_EQ(lock->Find("Dial/D.5.AB.ZZ3-Safe-Knob")->Angle(), 0);

  // Each of these is 18 degrees off 90, 270 or 180, the stops that open the same safe in the test
  // of every lock.
  for (const float stop : {72.0f, 288.0f, 162.0f}) Dial(stop);
  WALK("expect active Lock/Green/Lit");
  EXPECT_EQ(finishes, 1);
}

// Twelve o'clock lies either side of upright, so a stop there must be judged across the wrap.
TEST_F(Safes, TheDialSafeTakesTheHoursItIsGiven) {
  // An hour is 30 degrees, so twelve is 0 and five is 210. The 350 below is ten degrees from
  // twelve, on the far side of the wrap.
  Place("dial_safe", R"("hours": [12, 5])");
  Dial(90);
  WALK("expect active Lock/Red/Lit \n wait 0.7");
  Dial(350);
  Dial(210);
  WALK("expect active Lock/Green/Lit");
  EXPECT_EQ(finishes, 1);
}

TEST_F(Safes, TheButtonSafeEntersTheButtonUnderTheRelease) {
  Place("button_safe", R"("code": "12")");
  // Key5 let go above the safe enters nothing. Dragged to Key1 it enters 1, and Key2 completes the
  // code; the tap on Key9 comes too late to spoil it.
  WALK(R"(press Lock/Key5
          expect active Lock/Key5/Down
          move Lock + (0, 2.5)
          release
          expect not active Lock/Key5/Down
          expect not active Lock/Red/Lit
          tap Lock/Key2
          expect active Lock/Red/Lit
          drag Lock/Key5 to Lock/Key1 in 0.05
          tap Lock/Key2
          tap Lock/Key9
          wait 0.6
          expect active Lock/Green/Lit)");
  EXPECT_EQ(finishes, 1);

  // The code ends inside the name of a symbol, so no row of suns and moons can spell it.
  Place("button_safe", R"("code": "sunm", "symbols": ["sun", "moon"])");
  Tap("Keysun Keymoon");
  WALK("expect active Lock/Red/Lit \n wait 0.5 \n expect not active Lock/Red/Lit");
}

TEST_F(Safes, AWrongEntryFlashesAndLocksTheKeysUntilItIsWiped) {
  PlaceKeySafe("G_2");
  WALK("drag Lock/Key1 to Lock/Key2 in 0.05");
  Tap("Key3 Key3 Key5");
  // The repeated 3 counts, so 6 is the fourth entry and brings the red lamp. 7 then finds the keys
  // locked and stays dark.
  WALK("tap Lock/Key6 \n expect active Lock/Lamp2/Lit \n tap Lock/Key7");
  EXPECT_EQ(Lit(), "356");
  WALK(
      "wait 0.6 \n expect sound G2NiepoprawnaKombinacja times 1 \n expect not active "
      "Lock/Lamp2/Lit");
  EXPECT_EQ(Lit(), "");
  Tap("Key3 Key5 Key1 Key4");
  EXPECT_EQ(finishes, 1);
}

TEST_F(Safes, ToggleKeysCanBeTakenBackAndANewEntryOutlivesTheOldOnesWipe) {
  PlaceKeySafe("D_1");
  const Sprite& light = *lock->Find("Key3/D.1.ZZ3-Safe-Button-3")->Get<Sprite>();
  // The second tap on 9 takes it back, which leaves 3, 5, 1 and 2: four keys, and the wrong ones.
  Tap("Key3 Key9 Key9 Key5 Key1 Key2");
  EXPECT_EQ(Lit(), "1235");
  EXPECT_GT(light.color.r, light.color.g);

  // Starts a new entry while the old one still shows red. The wait outlasts the old entry's wipe,
  // which must leave this 3 lit, now in green.
  Tap("Key3");
  player.Wait(1.1f);
  EXPECT_EQ(Lit(), "3");
  EXPECT_LT(light.color.r, light.color.g);
}

TEST_F(Safes, TheHintedSafeCanBeSolvedAfterASlip) {
  Place("hinted_safe", R"("code": ["7", "2", "4"])");
  Minigame().ShowHint();
  Tap("Key7 Key0");
  WALK("wait 0.6 \n expect sound J2WrongCombination");
  EXPECT_EQ(Lit(), "");

  Tap("Key7 Key4 Key2");
  WALK("wait 0.6 \n follow hand \n follow hand \n drag Lock/Key4 to Lock + (0, 2.5)");
  EXPECT_EQ(finishes, 1);
}

TEST_F(Safes, TheTutorialLeadsThroughItsSafeAndCanBeSwitchedOffMidway) {
  WALK("unstore TutorialCompleted");
  game::shell::TutorialController::instance->SetLevelName("Level_G_1");
  PlaceKeySafe("G_1");
  for (const char* key : {"3", "5", "1", "4"}) {
    // The tutorial leaves one key touchable at a time, the next one of the code.
    EXPECT_EQ(Touchable(), key);
    WALK("follow hand");
  }
  EXPECT_EQ(finishes, 1);

  PlaceKeySafe("G_1");
  Tap("Key3");
  Reopen();
  EXPECT_EQ(Touchable(), "5");
  // Takes effect when the safe is opened again, and frees all ten keys at once.
  WALK("store TutorialDisabled yes");
  Reopen();
  EXPECT_EQ(Touchable(), "0123456789");
}

}  // namespace
}  // namespace tests
