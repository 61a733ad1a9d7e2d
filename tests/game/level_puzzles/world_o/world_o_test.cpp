/*
 * Plain models are built by hand and checked call by call, while whole boards are opened in a
 * bench and played with scripted steps. A bench test opens its board first, looks nodes up through
 * the player afterwards, and usually ends by comparing finishes with the number of times the
 * puzzle should have closed. Sound counts run on through one test, so a later total also proves
 * that the taps in between were silent.
 */
#include "game/level_puzzles/world_o/cup_shuffle.h"
#include "game/level_puzzles/world_o/lamp_panel.h"
#include "game/level_puzzles/world_o/switch_panel.h"
#include "game/puzzles/bench_test.h"
#include "game/shell/sound/sound_manager.h"

namespace tests {
namespace {

using game::world_o::DrawCupPair;
using game::world_o::LampPanel;
using game::world_o::SwitchRows;

// Press toggles the button's own lamp and then each link as it is listed. Pressing 0 lights 0 and
// 1 but toggles 2 on and off again, so a repeated link cancels itself instead of being merged.
TEST(LampPanelTest, APressTogglesItsLinksOneWayAndALinkNamedTwiceTogglesTwice) {
  LampPanel panel({false, false, false}, {{1, 2, 2}, {}, {}}, 2);
  panel.Press(0);
  EXPECT_TRUE(panel.IsLit(0));
  EXPECT_TRUE(panel.IsLit(1));
  EXPECT_FALSE(panel.IsLit(2));
  panel.Press(1);  // its own list is empty: the link to it gives nothing back
  EXPECT_TRUE(panel.IsLit(0));
  EXPECT_FALSE(panel.IsLit(1));
}

// The goal is a count that must be met exactly. With no links each press lights one lamp: 24
// presses give 24 and solve it, while the 25th gives 25 and unsolves it, so a test for "at least
// 24" would fail here.
TEST(LampPanelTest, IsSolvedWithExactlyItsGoalLitAndNotWithMore) {
  LampPanel panel(List<bool>(25, false), List<List<int>>(25), 24);
  for (int button = 0; button < 24; ++button) panel.Press(button);
  EXPECT_TRUE(panel.IsSolved());
  panel.Press(24);
  EXPECT_EQ(panel.LitCount(), 25);
  EXPECT_FALSE(panel.IsSolved());
  panel.Restart();
  EXPECT_EQ(panel.LitCount(), 0);
}

// The scripted draws offer 1 over and over before the 0. A pair of 1 and 1 would swap a cup with
// itself, so drawing goes on until the places differ; all four draws are used up by then.
TEST(CupShuffleTest, APairIsAlwaysTwoPlacesHoweverOftenTheDrawRepeats) {
  List<int> draws = {1, 1, 1, 0};
  int next = 0;
  EXPECT_EQ(DrawCupPair(3, [&](int) { return draws[next++]; }), std::make_pair(1, 0));
  EXPECT_EQ(next, 4);
}

// The first row goes 1100 after the flip at 0, then 1011 after the flip at 2, which toggles places
// 1, 2 and 3. The same flip again gives back 1100. The second row stays dark throughout, so
// neighbours do not reach across rows.
TEST(SwitchRowsTest, AFlipThrowsItsNeighboursInItsRowAloneAndTwiceRestoresIt) {
  SwitchRows rows({{false, false, false, false}, {false, false, false, false}});
  rows.Flip(0, 0);  // the end of a row has one neighbour
  EXPECT_TRUE(rows.IsOn(0, 0));
  EXPECT_TRUE(rows.IsOn(0, 1));
  EXPECT_FALSE(rows.IsOn(0, 2));
  rows.Flip(0, 2);
  EXPECT_FALSE(rows.IsOn(0, 1));
  EXPECT_TRUE(rows.IsOn(0, 2));
  EXPECT_TRUE(rows.IsOn(0, 3));
  for (int place = 0; place < 4; ++place) EXPECT_FALSE(rows.IsOn(1, place));
  rows.Flip(0, 2);
  EXPECT_TRUE(rows.IsOn(0, 1));
  EXPECT_FALSE(rows.IsOn(0, 3));
  EXPECT_FALSE(rows.AllOn());
}

class ClockTowerTest : public BenchTest {};

// The win is judged after a press and not on opening, hence the wait before the first check. The
// first tap puts switches 1 and 2 out, and the second restores the full row and wins.
TEST_F(ClockTowerTest, APanelThatStartsAllOnIsWonOnlyByAPressThatLeavesItSo) {
  OpenWith(R"({"use": "puzzles/switch_rows/board.json", "with": {
                 "top": [true, true, true, true, true, true], "bottom": [true, true, true, true, true, true]}})");
  WALK(R"(wait 0.5
          expect field Switches MinigameObject.isActive true
          tap Top/Switch1
          expect field Top/Switch1/On Sprite.enabled false
          expect active Top/Switch1/On/Off
          expect active Top/Switch2/On/Off
          expect not active Top/Switch3/On/Off
          expect not active Bottom/Switch1/On/Off
          tap Top/Switch1
          until field Switches MinigameObject.isActive false
          expect sound O5ChangingSwitchPosition times 2)");
  EXPECT_EQ(finishes, 1);
}

// The counter shows the lit lamps against the goal of 24. Restart goes to all dark, not to the
// lights that the board opened with.
TEST_F(ClockTowerTest, TheRestartPutsEveryLampOutAndThePanelIsLitFromDark) {
  OpenBoard("lamp_squares");
  WALK(R"(tap Squares/Lamps/Square2
          expect text Squares/Counter "11/24"
          tap Squares/Restart
          expect text Squares/Counter "0/24"
          expect not active Square4/Lit
          expect not active Square7/Lit
          expect sound C2LockButton times 1)");
  // Seven taps from dark are not enough, and the board must still be active after them; Square24
  // is the eighth and completes the goal. A lamp left lit by the restart would upset the sum.
  for (const int square : {1, 6, 9, 10, 15, 16, 19}) {
    WALK(fmt::format("tap Squares/Lamps/Square{}", square));
  }
  WALK(R"(expect field Squares MinigameObject.isActive true
          tap Squares/Lamps/Square24
          until field Squares MinigameObject.isActive false
          expect sound E3Correct times 1)");
  EXPECT_EQ(finishes, 1);
}

// The lever lowers the cups and starts five swaps, and taps count once canClick is true. After a
// wrong choice the tap on Prize falls inside the hold, so it must not win, and after 0.6 seconds
// all three cups are up, the untouched ones too.
TEST_F(ClockTowerTest, AWrongCupHoldsTheTableForHalfASecondThenLiftsEveryCup) {
  OpenBoard("cups");
  WALK(R"(tap Cups/Lever
          expect not active Cup2/Lifted
          until field Cups O_1_ZZ_CupController.canClick true
          expect sound O1MovingCups times 5)");
  // The cup is asked whether it holds the button, so the choice is wrong however the cups were set
  // out. Cup3 is never picked, which lets the walk expect it to be still down.
  const std::string wrong =
      player.Require("Cup1")->Get<game::world_o::O_1_ZZ_Cup>()->buttonCup ? "Cup2" : "Cup1";
  WALK(fmt::format(R"(tap {0}
                      expect active {0}/Lifted
                      expect not active Cup3/Lifted
                      tap Prize
                      wait 0.6
                      expect active Cup1/Lifted
                      expect active Cup2/Lifted
                      expect active Cup3/Lifted
                      expect field Cups MinigameObject.isActive true)",
                   wrong));
  // The usual winning walk is played on the same board, so a wrong choice must leave the lever and
  // the cups ready for another round.
  WALK("include tests/walks/puzzles/cups.steps");
  EXPECT_EQ(finishes, 1);
}

// Leaving in the middle of a shuffle would otherwise leave the cups down and the table deaf.
TEST_F(ClockTowerTest, ACloseUpShutDuringAShuffleFindsTheCupsLiftedAndTheLeverWorking) {
  OpenBoard("cups");
  // The wait ends while cups are still being swapped; a later moment would find the shuffle
  // finished and prove nothing.
  WALK("tap Cups/Lever \n wait 0.7");
  ForceCloseUpShut();
  OpenCloseUp();
  // These checks follow the opening with no wait, so the table has to be in order as soon as the
  // close-up is back.
  WALK(R"(expect active Cup1/Lifted
          expect active Cup2/Lifted
          expect active Cup3/Lifted
          expect field Cups O_1_ZZ_CupController.canClick true)");
  WALK("include tests/walks/puzzles/cups.steps");
  EXPECT_EQ(finishes, 1);
}

// Two swaps have sounded when the skip comes, against five in a full shuffle. The count is still 2
// a second later, so the rest of the shuffle was dropped and not just hidden, and the board
// finishes once.
TEST_F(ClockTowerTest, ASkipDuringAShuffleStopsTheSwapsLiftsTheCupsAndClosesOnce) {
  OpenBoard("cups");
  WALK(R"(tap Cups/Lever
          wait 0.8
          tap SkipPuzzle
          tap Yes
          expect active Cup1/Lifted
          expect active Cup3/Lifted
          wait 1
          expect field Cups MinigameObject.isActive false
          expect sound O1MovingCups times 2
          expect log "Minigame skipped!")");
  EXPECT_EQ(finishes, 1);
}

TEST_F(ClockTowerTest, ALiftedPieceTappedAgainLiesDownAsItWasAndAThirdTapLiftsAnother) {
  OpenBoard("bell_picture");
  const Ref<Node> piece = player.Require("Piece2");
  // The place is read before the first tap, while the piece still lies flat. It is compared
  // exactly later on, so laying the piece down must give back the same position without drift.
  const Vec3 lying = piece->LocalPosition();
  WALK("tap Piece2");
  EXPECT_LT(piece->LocalScale().x, 1);
  WALK("tap Piece2");
  EXPECT_EQ(piece->LocalScale(), Vec3(1));
  EXPECT_EQ(piece->LocalPosition(), lying);
  // The second tap settles both pieces in their slots and ends the selection. The third therefore
  // lifts Piece6 instead of trading it with one of the first two. With the two taps above that
  // makes five lock sounds.
  WALK("tap Piece2 \n tap Piece1 \n tap Piece6");
  EXPECT_EQ(player.Require("Piece2")->Parent()->name, "Slot2");
  EXPECT_EQ(player.Require("Piece1")->Parent()->name, "Slot1");
  EXPECT_LT(player.Require("Piece6")->LocalScale().x, 1);
  WALK("expect sound C2LockButton times 5");
}

// Leaving without a win must stop the melody and still keep the player's stored music setting on.
// The second of waiting leaves time for the close-up to shut.
TEST_F(ClockTowerTest, TheMelodyPlaysWhileThePictureIsOpenAndStopsWhenItIsLeftUnsolved) {
  OpenBoard("bell_picture");
  WALK(R"(wait 0.2
          expect hearing O2Melody
          back
          until zone default
          wait 1
          expect not hearing O2Melody
          expect stored MusicOn)");
}

// The picture mutes the music while it is open, whichever of it and its box is switched on first;
// the box follows the player's own switch.
TEST_F(ClockTowerTest, TheMelodyFollowsThePlayersSwitchThoughTheMusicIsMutedForTheMoment) {
  OpenBoard("bell_picture");
  WALK("back \n until zone default \n wait 1");
  // The mute is set before the close-up opens, which stands for the order in which the picture is
  // switched on ahead of its box. A box that looked at the momentary mute would stay silent here.
  game::shell::SoundManager::instance->SetMusicTemporarily(false);
  OpenCloseUp();
  WALK(R"(wait 0.2
          expect hearing O2Melody
          back
          until zone default
          wait 1
          expect not hearing O2Melody)");
}

TEST_F(ClockTowerTest, WithMusicSwitchedOffTheBoxStaysSilentAndTheMusicStaysOff) {
  OpenBoard("bell_picture");
  WALK("back \n until zone default \n wait 1");
  // SetMusic is the player's own switch, unlike the temporary mute in the test above, so this time
  // the box has to obey it. The picture is also solved and left, to show that neither turns the
  // music back on.
  game::shell::SoundManager::instance->SetMusic(false);
  OpenCloseUp();
  WALK(R"(wait 0.2
          expect not hearing O2Melody
          include tests/walks/puzzles/bell_picture.steps
          back
          until zone default)");
  EXPECT_FALSE(*game::shell::SoundManager::musicOn);
}

// The first tap waits until the pointer is out of the green area, so it is sure to miss. The
// second comes 0.3 seconds later, while the pointer is held: it adds no sound and no movement.
// After another 0.3 seconds the pointer has moved on.
TEST_F(ClockTowerTest, AMissShakesTheTrackAndThePointerSwingsOnFromWhereItStopped) {
  OpenBoard("bell_hammer");
  WALK(R"(until field Pointer O_2_ZZ_Pointer.inGreenArea false
          tap Hammer/Slider
          expect sound O3MissingTargetMinigame times 1)");
  const Ref<Node> pointer = player.Require("Pointer");
  const float stopped = pointer->LocalPosition().x;
  WALK(R"(wait 0.3
          tap Hammer/Slider
          expect sound O3MissingTargetMinigame times 1)");
  EXPECT_EQ(pointer->LocalPosition().x, stopped);
  WALK("wait 0.3");
  EXPECT_NE(pointer->LocalPosition().x, stopped);
  WALK("include tests/walks/puzzles/bell_hammer.steps");
  EXPECT_EQ(finishes, 1);
}

// A tap alone is no throw, and a drag that ends away from the peg is a miss that brings the ring
// back to its rest. Rings thrown as 3, 1, 2 fill the peg without a win and stay there until Reset.
TEST_F(ClockTowerTest, RingsInTheWrongOrderWaitForTheResetAndTheNextStartsAtTheFoot) {
  OpenBoard("quoits");
  WALK(R"(tap Ring1
          wait 0.3
          expect sound O3ThrowingDisc times 0
          drag Ring1 to Reset
          until sound O3MissingTargetMinigame
          wait 0.3
          until free)");
  // World positions are compared, so the check holds whichever parents the ring and its rest have.
  EXPECT_NEAR(player.Require("Ring1")->Position().x, player.Require("Rest1")->Position().x, 1e-3);
  for (const int ring : {3, 1, 2}) {
    WALK(fmt::format("drag Ring{0} to Peg/Aim \n until active Stack{0} \n until free", ring));
  }
  WALK(R"(wait 1
          expect field Quoits MinigameObject.isActive true
          tap Reset
          expect not active Stack1
          expect not active Stack3
          expect active Ring3
          drag Ring1 to Peg/Aim
          until active Stack1
          wait 0.6)");
  // Ring1 went on second in the wrong order and is now the first. Its height of 1 is that of the
  // foot, so the reset must also have cleared the count of rings on the peg.
  EXPECT_NEAR(player.Require("Stack1")->LocalPosition().y, 1, 1e-4);
  WALK(R"(until free
          drag Ring2 to Peg/Aim
          until active Stack2
          until free
          drag Ring3 to Peg/Aim
          until field Quoits MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

// A reset stops a ring in flight: it lies at its foot at its own size, ready to be thrown, and the
// emptied peg takes nothing.
TEST_F(ClockTowerTest, ARingInFlightAtTheResetLiesAtItsFootAndNeverReachesThePeg) {
  OpenBoard("quoits");
  // The reset comes 0.2 seconds into the flight, and the wait of 1.5 seconds gives a throw that
  // was not stopped time to land and show itself.
  WALK(R"(drag Ring1 to Peg/Aim
          wait 0.2
          tap Reset
          wait 1.5
          expect not active Stack1
          expect not sound O3SuccessfulThrow
          expect field Ring1 CircleCollider.enabled true)");
  const Ref<Node> ring = player.Require("Ring1");
  EXPECT_NEAR(Distance(ring->Position(), player.Require("Rest1")->Position()), 0, 1e-3);
  EXPECT_NEAR(ring->LocalScale().x, 1, 1e-4);
  // One more throw proves that the ring is free again, not merely drawn at its foot.
  WALK("drag Ring1 to Peg/Aim \n until active Stack1");
}

// The looper goes through its list one second at a time and wraps from Three to One. The lamp
// follows the node that its path names, so its sprite is on just while Two is active.
TEST_F(ClockTowerTest, TheClockShowsEachTimeForASecondAndLightsItsNumberMeanwhile) {
  OpenWith(R"({"name": "Clock", "components": [{"type": "O_3_ClockTimeLooper",
                 "timeObjects": ["One", "Two", "Three"]}],
               "children": [{"name": "One"}, {"name": "Two", "active": false},
                            {"name": "Three", "active": false},
                            {"name": "Lamp", "components": [{"type": "Sprite", "size": 1},
                               {"type": "O_3_ClockNumber", "targetTimeObject": "../Two"}]}]})");
  // The extra 0.05 seconds puts this check a little past the change, and the later waits of one
  // second keep that margin.
  WALK(R"(expect active One
          expect field Lamp Sprite.enabled false
          wait 1.05
          expect active Two
          expect not active One
          expect field Lamp Sprite.enabled true
          wait 1
          expect active Three
          expect field Lamp Sprite.enabled false
          wait 1
          expect active One)");
}

// The room's pots, each with a flower of each kind, beside the shelf.
constexpr std::string_view kShelfAndPots = R"({"name": "Gallery", "children": [
    {"use": "puzzles/flower_shelf/board.json"},
    {"name": "Pots", "components": [{"type": "O_4_Flowers_Scene_Controller",
                                     "vases": [{"repeat": 5, "yield": "Pot${number}"}]}],
     "children": [{"repeat": 5, "name": "Pot${number}", "children": [
         {"repeat": 5, "name": "Flower${number}", "active": false}]}]}]})";

// The first two taps lift Vase2 and put it back: its pot is without Flower5 in between and has it
// again afterwards. Vase1 and Vase3 then trade places, so Pot1 shows Flower4 and Pot3 shows
// Flower1. The pots go by the flower standing at each place, not by the number of the vase.
TEST_F(ClockTowerTest, ASwappedVaseStandsAtItsOwnFlowersHeightAndThePotsFollowTheShelf) {
  OpenWith(std::string(kShelfAndPots));
  WALK(R"(tap Vase2
          expect not active Pot2/Flower5
          tap Vase2
          until free
          expect active Pot2/Flower5
          expect active Pot1/Flower1
          tap Vase1
          tap Vase3
          until free)");
  // The height belongs to the flower and travels with the vase, while x belongs to the place on
  // the shelf. A swap that merely exchanged positions would get the heights wrong.
  EXPECT_NEAR(player.Require("Vase1")->LocalPosition().y, 0.8f, 1e-4);    // a sunflower, third
  EXPECT_NEAR(player.Require("Vase3")->LocalPosition().y, -0.55f, 1e-4);  // a daisy, first
  EXPECT_NEAR(player.Require("Vase3")->LocalPosition().x, -4, 1e-4);
  WALK(R"(expect active Pot1/Flower4
          expect not active Pot1/Flower1
          expect active Pot3/Flower1)");
}

}  // namespace
}  // namespace tests
