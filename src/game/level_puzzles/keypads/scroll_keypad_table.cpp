/*
 * Registers a keypad type and a wheel type for each row of one constant table, so that rooms
 * differ by data and not by a subclass each. A row's style goes to both: the wheel variant copies
 * it into its style field, and the keypad variant takes it through SetStyle. The keypad also gets
 * the address of its wheel's type, which is why the wheel is registered first in each pass. A
 * row's wiring alone decides which of two keypad classes its variant is built on.
 */
#include "game/level_puzzles/keypads/scroll_keypad.h"

namespace game::keypads {
namespace {

using Click = ScrollStyle::Click;
using Enabling = ScrollStyle::Enabling;
using ExitBlock = ScrollStyle::ExitBlock;
using Layout = ScrollStyle::Layout;
using Sound = ScrollStyle::Sound;
using Wiring = ScrollStyle::Wiring;

// The two strings are the names under which the variants are registered. Both variants share the
// one style, so a row cannot give the wheel and its keypad different rules.
struct Pair {
  const char* keypad;
  const char* wheel;
  // A row of two names gets the defaults of ScrollStyle: digits parked at hidePos, a report on
  // enabling, exit blocked from the press, and the C2LockButton click on every release.
  ScrollStyle style = {};
};

// A row names only the fields that differ from the defaults, in the order in which ScrollStyle
// declares them, as designated initializers require. For example, Cell_M_5_Keypad_Box parks its
// digits at bottom2Pos, is dragged along x and never blocks the exit, but keeps the default
// EveryRelease with a sound of its own.
constexpr Pair kPairs[] = {
    {"Cell_A_lvl2_Keypad", "Cell_A_lvl2_Keypad_Number"},
    {"Cell_B_lvl_5_Keypad", "Cell_B_lvl_5_Keypad_Number", {.wiring = Wiring::Content}},
    {"Cell_C_lvl_2_Keypad", "Cell_C_lvl_2_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_C_lvl_4_Keypad",
     "Cell_C_lvl_4_Keypad_Number",
     {.enabling = Enabling::GatherOnceAndReport,
      .wiring = Wiring::Content,
      .exitBlock = ExitBlock::Hold}},
    {"Cell_E_1_Keypad", "Cell_E_1_Keypad_Number", {.enabling = Enabling::Nothing}},
    {"Cell_E_2_Keypad", "Cell_E_2_Keypad_Number"},
    {"Cell_E_2_Keypad_Box", "Cell_E_2_Keypad_Number_Box", {.layout = Layout::FlaggedBox}},
    {"SafeController_E_5_Keypad",
     "SafeButton_E_5_Keypad_Number",
     {.enabling = Enabling::ParkOthers}},
    {"Cell_F_4_Keypad", "Cell_F_4_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_F_5_Keypad", "Cell_F_5_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_G_2_Keypad", "Cell_G_2_Keypad_Number"},
    {"Cell_G_5_Keypad",
     "Cell_G_5_Keypad_Number",
     {.wiring = Wiring::ConfirmButton,
      .clickSound = Sound::G5MontowanieKlawisza,
      .winSound = Sound::G5PoprawnaKombinacja}},
    {"Cell_H_1_Keypad",
     "Cell_H_1_Keypad_Number",
     {.layout = Layout::Switched, .click = Click::HeldRelease}},
    {"Cell_H_3_Keypad",
     "Cell_H_3_Keypad_Number",
     {.layout = Layout::BottomAnchor, .click = Click::HeldRelease}},
    {"Cell_H_4_Keypad",
     "Cell_H_4_Keypad_Number",
     {.exitBlock = ExitBlock::Never, .click = Click::HeldRelease}},
    {"Cell_H_5_Keypad", "Cell_H_5_Keypad_Number", {.click = Click::HeldRelease}},
    {"Cell_I_1_Keypad", "Cell_I_1_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_I_3_Keypad", "Cell_I_3_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_J_3_Keypad", "Cell_J_3_Keypad_Number", {.clickSound = Sound::J3LockButton}},
    {"Cell_J_4_Keypad",
     "Cell_J_4_Keypad_Number",
     {.exitBlock = ExitBlock::Never, .clickSound = Sound::J4LockButton}},
    {"Cell_K_2_Keypad", "Cell_K_2_Keypad_Number"},
    {"Cell_K_5_Keypad", "Cell_K_5_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_L_2_Keypad", "Cell_L_2_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_L_3_Keypad", "Cell_L_3_Keypad_Number", {.layout = Layout::BottomAnchor}},
    {"Cell_L_4_Keypad", "Cell_L_4_Keypad_Number", {.layout = Layout::Switched}},
    {"Cell_M_4_Keypad_Box",
     "Cell_M_4_Keypad_Number_Box",
     {.layout = Layout::Box, .clickSound = Sound::M4LockButton}},
    {"Cell_M_5_Keypad_Box",
     "Cell_M_5_Keypad_Number_Box",
     {.layout = Layout::Box,
      .exitBlock = ExitBlock::Never,
      .sideways = true,
      .clickSound = Sound::M5CouchButtons}},
    {"Cell_N_2_Keypad_Box",
     "Cell_N_2_Keypad_Number_Box",
     {.layout = Layout::Box, .click = Click::Press}},
    {"Cell_N_4_Keypad_Box",
     "Cell_N_4_Keypad_Number_Box",
     {.layout = Layout::Box, .click = Click::AcceptedPress}},
    {"O_3_ZZ_Keypad", "O_3_ZZ_KeypadNumber", {.click = Click::Press}},
    {"P_2_MG_Keypad",
     "P_2_MG_KeypadNumber",
     {.click = Click::Press, .winSound = Sound::None, .skipSound = Sound::None}},
    {"P_4_KeypadBox",
     "P_4_KeypadNumber",
     {.layout = Layout::FlaggedBox, .allFinishedSound = Sound::E3Correct}},
    {"P_4_ZZ_Keypad",
     "P_4_ZZ_KeypadNumber",
     {.layout = Layout::FlaggedBox, .exitBlock = ExitBlock::Never, .click = Click::Never}},
    {"P_5_ZZ_Keypad", "P_5_ZZ_KeypadNumber", {.layout = Layout::FlaggedBox}},
    {"Cell_P_5_Keypad_Box", "Cell_P_5_Keypad_Number_Box"},
    {"Cell_Q_3_Keypad_Box", "Cell_Q_3_Keypad_Number", {.layout = Layout::FlaggedBox}},
    {"Q_4_MG_Keypad", "Q_4_Keypad_Number"},
    {"R_5_MG_Keypad",
     "R_5_MG_KeypadNumber",
     {.hintHoldsPressOnly = true,
      .winSound = Sound::None,
      .skipSound = Sound::None,
      .closeSound = Sound::R5Success}},
    {"Cell_T_4_Keypad_Box",
     "Cell_T_4_Keypad_Number_Box",
     {.layout = Layout::Box, .skipSound = Sound::None}},
    {"Cell_T_5_Keypad_Box",
     "Cell_T_5_Keypad_Number_Box",
     {.layout = Layout::Box, .skipSound = Sound::None}},
};

}  // namespace

// Adds two types for each row. A new room needs only a new row, unless it behaves in a way that
// ScrollStyle cannot yet express.
void AddScrollKeypads(Registry& registry) {
  for (const Pair& pair : kPairs) {
    // Keypads keep the address of this type, so it must be bound as a reference; the address of a
    // local copy would dangle after the pass.
    const TypeInfo& wheelType = registry.AddVariant<ScrollWheel>(
        pair.wheel, [&pair](ScrollWheel& wheel) { wheel.style = pair.style; });
    // One setup serves both branches below. The captured pair refers to a row with static storage,
    // so it outlives the pass of the loop.
    const auto setUp = [&pair, &wheelType](ScrollKeypad& keypad) {
      keypad.SetStyle(pair.style);
      keypad.wheelType = &wheelType;
    };
    // Only Cell_G_5_Keypad takes this branch. Its wheels report to the hint but do not raise
    // checkFinishEvent, so a plain ScrollKeypad would not hear from them when they come to rest.
    if (pair.style.wiring == Wiring::ConfirmButton) {
      registry.AddVariant<ConfirmKeypad>(pair.keypad, setUp);
    } else {
      registry.AddVariant<ScrollKeypad>(pair.keypad, setUp);
    }
  }
}

}  // namespace game::keypads
