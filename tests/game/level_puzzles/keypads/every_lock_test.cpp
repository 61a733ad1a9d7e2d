/*
 * Runs every kind of lock in one table through the same three endings: solved by touches, skipped,
 * and solved by following its hint. Kinds joins the rows written out by hand with those made from
 * WheelKeypads, and each ending puts a new lock into the open close-up, so no state passes from
 * one to the next. The types that were played are gathered on the way and compared at the end with
 * the registered ones, so a new lock needs a row here.
 */
#include <set>

#include "game/economy/hints/hint_manager.h"
#include "game/level_puzzles/keypads/code_lock.h"
#include "game/level_puzzles/keypads/lock_test.h"
#include "game/register.h"

namespace tests {
namespace {

// How one kind of lock is built and solved, and what is heard meanwhile.
struct Kind {
  // The name of the lock's own class, checked after the build and compared later with the names in
  // the registry.
  std::string type;
  std::string file;
  // Members of a JSON object, put as they stand after the name among the template's arguments.
  std::string arguments;
  std::string solution;                  // a walk
  // A regular expression that must match all that was heard, which is why some rows have groups
  // such as (C2LockButton ){3}. The sounds of a skip are compared as plain text instead.
  std::string sounds;                    // of the solution
  std::string skipSounds = "E3Correct";  // until it has closed
  // Where this is false, asking for the hint must start nothing, and FollowHint ends there.
  bool hasHint = true;
  std::string afterHint = {};  // what the hand leaves to the player
};

struct Wheels {
  std::string keypad;
  std::string wheel = {};  // if not the keypad's name with "_Number"
  std::string sounds = "C2LockButton C2LockButton C2LockButton E3Correct";
  std::string skipSounds = "E3Correct";
  std::string arguments = {};
};

// The sounds are those of a tap beside the wheels, and of the two taps that solve them.
List<Wheels> WheelKeypads() {
  const auto thrice = [](const std::string& click) {
    return fmt::format("{0} {0} {0} E3Correct", click);
  };
  const std::string usual = thrice("C2LockButton");
  // One click fewer than usual: on these keypads the tap beside the wheels makes no sound.
  const std::string wheelsOnly = "C2LockButton C2LockButton E3Correct";
  // Begins with a comma because it is added straight behind the wheel's name in the arguments.
  const std::string bound = R"(, "bound": true)";
  return {
      {"Cell_A_lvl2_Keypad"},
      {.keypad = "Cell_B_lvl_5_Keypad", .arguments = bound},
      {"Cell_C_lvl_2_Keypad"},
      {.keypad = "Cell_C_lvl_4_Keypad", .arguments = bound},
      {"Cell_E_1_Keypad"},
      {"Cell_E_2_Keypad"},
      {"Cell_E_2_Keypad_Box", "Cell_E_2_Keypad_Number_Box"},
      {"SafeController_E_5_Keypad", "SafeButton_E_5_Keypad_Number"},
      {"Cell_F_4_Keypad"},
      {"Cell_F_5_Keypad"},
      {"Cell_G_2_Keypad"},
      {"Cell_H_1_Keypad", "", wheelsOnly},
      {"Cell_H_3_Keypad", "", wheelsOnly},
      {"Cell_H_4_Keypad", "", wheelsOnly},
      {"Cell_H_5_Keypad", "", wheelsOnly},
      {"Cell_I_1_Keypad"},
      {"Cell_I_3_Keypad"},
      {"Cell_J_3_Keypad", "", thrice("J3LockButton")},
      {"Cell_J_4_Keypad", "", thrice("J4LockButton")},
      {"Cell_K_2_Keypad"},
      {"Cell_K_5_Keypad"},
      {"Cell_L_2_Keypad"},
      {"Cell_L_3_Keypad"},
      {"Cell_L_4_Keypad"},
      {"Cell_M_4_Keypad_Box", "Cell_M_4_Keypad_Number_Box", thrice("M4LockButton")},
      {"Cell_M_5_Keypad_Box", "Cell_M_5_Keypad_Number_Box", thrice("M5CouchButtons")},
      {"Cell_N_2_Keypad_Box", "Cell_N_2_Keypad_Number_Box", wheelsOnly},
      {"Cell_N_4_Keypad_Box", "Cell_N_4_Keypad_Number_Box", wheelsOnly},
      {"O_3_ZZ_Keypad", "O_3_ZZ_KeypadNumber", wheelsOnly},
      {"P_2_MG_Keypad", "P_2_MG_KeypadNumber", "C2LockButton C2LockButton", ""},
      {"P_4_KeypadBox", "P_4_KeypadNumber"},
      {"P_4_ZZ_Keypad", "P_4_ZZ_KeypadNumber", "E3Correct"},
      {"P_5_ZZ_Keypad", "P_5_ZZ_KeypadNumber"},
      {"Cell_P_5_Keypad_Box", "Cell_P_5_Keypad_Number_Box"},
      {"Cell_Q_3_Keypad_Box", "Cell_Q_3_Keypad_Number"},
      {"Q_4_MG_Keypad", "Q_4_Keypad_Number"},
      {"R_5_MG_Keypad", "R_5_MG_KeypadNumber", "C2LockButton C2LockButton C2LockButton R5Success",
       "R5Success"},
      {"Cell_T_4_Keypad_Box", "Cell_T_4_Keypad_Number_Box", usual, ""},
      {"Cell_T_5_Keypad_Box", "Cell_T_5_Keypad_Number_Box", usual, ""},
  };
}

List<Kind> Kinds() {
  // The middle wheel is right from the start.
  const std::string code = R"("code": [1, 0, 1], "wheels": 3)";
  // One tap each takes the first and the last wheel from 0 to 1, which completes 1, 0, 1. The line
  // break at the end lets a further step be added, as the confirm keypad does.
  const std::string turn = "tap Lock/Wheel1 \n tap Lock/Wheel3 \n wait 0.2 \n";
  const std::string confirm = "tap Lock/G.5.ZZ2-Keypad-Button-OK";
  // The keys in the order of keyCode, and of the button safe's 3514.
  const std::string keys = "tap Lock/Key3 \n tap Lock/Key5 \n tap Lock/Key1 \n tap Lock/Key4";
  const std::string keyCode = R"("code": ["3", "5", "1", "4"])";
  // The pointer goes left, right and down from the middle of the dial, one drag for each stop.
  const std::string dial =
      "drag Lock/Dial to Lock/Dial + (-1, 0) in 0 \n drag Lock/Dial to Lock/Dial + (1, 0) in 0 \n"
      "drag Lock/Dial to Lock/Dial + (0, -1) in 0";
  List<Kind> kinds = {
      {"Cell_G_5_Keypad", "confirm_keypad", code, turn + confirm,
       "G5MontowanieKlawisza G5MontowanieKlawisza G5PoprawnaKombinacja G5MontowanieKlawisza",
       "E3Correct"},
      {"Cell_D_2_Keypad_TV", "tap_wheels", code, turn, "C2LockButton C2LockButton D2TVCorrect",
       "D2TVCorrect"},
      {"Cell_D_5_Keypad_Watch", "tap_wheels",
       code + R"(, "keypad": "Cell_D_5_Keypad_Watch", "wheel": "Cell_D_5_Keypad_Number_Watch")",
       turn, "C2LockButton D5Zegarek C2LockButton D5Zegarek", ""},
      {"Cell_D_2_Coffe_Keypad", "selector", R"("code": [1, 0, 1])", turn,
       "C2LockButton C2LockButton C2LockButton E3Correct C2LockButton"},
      {"Cell_S_4_Keypad_Box", "digit_keypad", R"("code": [7, 7])",
       "tap Lock/Num_7 \n tap Lock/Num_7 \n tap Lock/ConfirmButton",
       "C2LockButton C2LockButton E3Correct C2LockButton", "E3Correct"},
      {"Cell_D_5_SafeController", "dial_safe", R"("scale": 1)", dial,
       "(D5SafeMechanizam )+E3Correct D5SafeMechanizam", "E3Correct", false},
      {"Safe_D_4_Controller", "button_safe", R"("code": "3514")", keys,
       "(C2LockButton ){3}E3Correct C2LockButton", "E3Correct", false},
      {"Safe_MG_Controller_J_2", "hinted_safe", keyCode, keys,
       "(J2SafeButton ){3}E3Correct J2SafeButton"},
  };
  // These rooms share a template, which is told by "kind" which of them to build.
  for (const std::string room : {"D_1", "G_1", "G_2"}) {
    kinds.Add({"Safe_MG_Controller_" + room, "key_safe",
               fmt::format(R"({}, "kind": "{}")", keyCode, room), keys,
               "(C2LockButton ){3}E3Correct C2LockButton", "E3Correct", false});
  }
  for (const Wheels& row : WheelKeypads()) {
    // A row that names no wheel gets the usual name: Cell_A_lvl2_Keypad looks for
    // Cell_A_lvl2_Keypad_Number.
    const std::string wheel = row.wheel.empty() ? row.keypad + "_Number" : row.wheel;
    kinds.Add({row.keypad, "wheel_keypad",
               fmt::format(R"({}, "keypad": "{}", "wheel": "{}"{})", code, row.keypad, wheel,
                           row.arguments),
               "tap Lock + (0, 2) \n" + turn, row.sounds, row.skipSounds});
  }
  return kinds;
}

// On a squarish screen, where the close-up is drawn smaller, and raised as it is over a banner.
class EveryLock : public LockTest {
 protected:
  void SetUp() override {
    // Before the base's SetUp, which opens the close-up, so that it opens on a screen of this
    // shape.
    WALK("size 1024x768");
    LockTest::SetUp();
    player.Require("BenchZone/Content")->SetPositionXY({0, 1});
  }

  void Solve(const Kind& kind) {
    Place(kind.file, kind.arguments);
    // A failure here leaves Solve alone; the skip and the hint of the same kind are still tried.
    ASSERT_EQ(lock->Get<game::keypads::CodeLock>()->GetType().name, kind.type);
    WALK(kind.solution);
    EXPECT_THAT(Heard(), testing::MatchesRegex(kind.sounds));
    EXPECT_EQ(finishes, 1);

    // The lock is the same one and finishes is not reset, so the second round would make it 2 if a
    // solved lock could report again.
    Reopen();
    WALK(kind.solution);
    EXPECT_EQ(finishes, 1) << "it finished again";
  }

  void Skip(const Kind& kind) {
    Place(kind.file, kind.arguments);
    // The lock closes between 0.4 and 0.6 seconds after the skip, so it is looked at on both sides
    // of that moment.
    game::economy::HintManager::instance->SkipMiniGameClicked();
    player.Wait(0.4f);
    EXPECT_EQ(finishes, 0);
    player.Wait(0.2f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Heard(), kind.skipSounds);
  }

  void FollowHint(const Kind& kind) {
    Place(kind.file, kind.arguments);
    Minigame().ShowHint();
    ASSERT_EQ(Minigame().hintPlaying, kind.hasHint);
    if (!kind.hasHint) return;
    // The count of ten ends the loop if the hint does not, and the check of finishes then reports
    // it.
    for (int taps = 0; Minigame().hintPlaying && taps < 10; ++taps) WALK("follow hand \n wait 0.1");
    WALK(kind.afterHint);
    EXPECT_EQ(finishes, 1);
  }
};

TEST_F(EveryLock, IsSolvedByTouchesOrASkipOrItsHint) {
  std::set<std::string> played;
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    Solve(kind);
    Skip(kind);
    FollowHint(kind);
    played.insert(kind.type);
  }

  Registry registry;
  game::keypads::Register(registry);
  for (const auto& [name, type] : registry.Types()) {
    // The comparison works both ways: a registered lock without a row fails, and so does a played
    // type that is not a CodeLock.
    EXPECT_EQ(played.contains(name), type->IsA(TypeOf<game::keypads::CodeLock>())) << name;
  }
}

}  // namespace
}  // namespace tests
