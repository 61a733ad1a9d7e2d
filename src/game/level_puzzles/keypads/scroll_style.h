#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::keypads {

// All that tells one room's scroll-wheel keypad from another's. A sound of None is silence.
struct ScrollStyle {
  using Sound = shell::SoundItem;

  // Where the digits that are out of sight are parked.
  enum class Layout {
    Standard,      // at hidePos
    BottomAnchor,  // at bottom2Pos
    Switched,      // at either, as safeKeypad says
    Box,           // at bottomPos2; and enabling sets the digits' sorting orders
    FlaggedBox,    // the same, with the orders that E_2_Level and E_4_Level choose
  };
  // What a wheel does when it is enabled, besides showing its digit.
  enum class Enabling { Report, Nothing, ParkOthers, GatherOnceAndReport };
  // What has the code checked.
  enum class Wiring { Self, Content, ConfirmButton };
  // From when a touch on a wheel keeps the close-up open.
  enum class ExitBlock { Press, Hold, Never };
  // When the click sounds. An accepted press is one that the hint does not hold back.
  enum class Click { EveryRelease, HeldRelease, Press, AcceptedPress, Never };

  Layout layout = Layout::Standard;
  Enabling enabling = Enabling::Report;
  Wiring wiring = Wiring::Self;
  ExitBlock exitBlock = ExitBlock::Press;
  Click click = Click::EveryRelease;
  bool sideways = false;            // it is dragged along x; content turns the wheel to match
  bool hintHoldsPressOnly = false;  // a right wheel still follows drags and releases

  Sound clickSound = Sound::C2LockButton;
  Sound winSound = Sound::E3Correct;
  Sound skipSound = Sound::E3Correct;
  Sound closeSound = Sound::None;
  Sound allFinishedSound = Sound::None;
};

}  // namespace game::keypads
