/*
 * Checks the lodge's boards: chopping, animal cards, guitar, sink and wireless. The tests drive
 * them with scripted taps and drags, then read the components' own fields to see states that the
 * picture alone does not tell, such as a counter, a phase or a turned card. Many scripts wait on a
 * field before they act, because the outcome of a tap depends on the moment it lands. The finishes
 * counter shows whether a board reported its end, and that it did so once.
 */
#include "engine/animation/skeleton.h"
#include "engine/ui/label.h"
#include "game/level_puzzles/world_m/animal_cards.h"
#include "game/level_puzzles/world_m/chopping.h"
#include "game/level_puzzles/world_m/guitar_sink.h"
#include "game/level_puzzles/world_m/radio.h"
#include "game/puzzles/bench_test.h"
#include "game/shell/sound/sound_manager.h"

namespace tests {
namespace {

using namespace game::world_m;

class LodgeTest : public BenchTest {};

// The first tap lands in the green and counts; the second is held back until the needle has left
// it, which makes it the miss.
TEST_F(LodgeTest, AMissShakesTheGaugeStopsTheNeedleAndRefusesTapsButKeepsTheChops) {
  OpenBoard("chopping");
  const auto board = player.Require("Chopping")->Get<M_1_MG_Controller>();
  const auto needle = player.Require("Needle")->Get<M_1_MG_Pointer>();
  WALK(R"(until field Needle M_1_MG_Pointer.inGreenArea true
          tap ChopButton
          until field Needle M_1_MG_Pointer.inGreenArea false
          tap ChopButton)");
  EXPECT_EQ(board->chopCounter, 1);
  EXPECT_FALSE(board->canClick);
  WALK("expect sound S4_Incorrect");
  const float phase = needle->displacement;
  const Vec3 at = needle->node->LocalPosition();
  // The shake is still running here, so this tap must neither count nor move the needle.
  WALK("wait 0.3 \n tap ChopButton");
  EXPECT_EQ(needle->displacement, phase);
  EXPECT_EQ(needle->node->LocalPosition().y, at.y);
  EXPECT_EQ(board->chopCounter, 1);

  WALK("until field Chopping M_1_MG_Controller.canClick true");
  EXPECT_EQ(player.Require("Gauge")->LocalPosition(), Vec3(-4, 0, -0.1f));
  // The needle goes on from the phase where it stopped. When taps are taken again it has gained at
  // most 0.1, and one more frame moves it by a small step, so it neither starts over nor makes up
  // the time it stood still.
  EXPECT_LE(needle->displacement, phase + 0.1f);
  WALK("frames 1");
  EXPECT_GT(needle->displacement, phase);
  EXPECT_LT(needle->displacement, phase + 0.1f);
}

TEST_F(LodgeTest, EachChopSwingsTheNeedleHalfAgainAsFastAndTheThirdWinsOnce) {
  OpenBoard("chopping");
  const auto needle = player.Require("Needle")->Get<M_1_MG_Pointer>();
  const float speed = needle->moveSpeed;
  for (int chop = 0; chop < 2; ++chop) {
    // Waiting for the needle to leave the green keeps the next round from tapping in the same
    // pass.
    WALK(R"(until field Needle M_1_MG_Pointer.inGreenArea true
            tap ChopButton
            until field Needle M_1_MG_Pointer.inGreenArea false)");
  }
  // Two chops at one and a half times each give 1.5 x 1.5 = 2.25.
  EXPECT_FLOAT_EQ(needle->moveSpeed, speed * 2.25f);
  WALK("expect sound M1MinigameChopping times 2 \n expect not sound E3Correct");
  // The winning chop plays the success sound in place of the chopping sound, whose count therefore
  // stays at 2.
  WALK(R"(until field Needle M_1_MG_Pointer.inGreenArea true
          tap ChopButton
          until field Chopping MinigameObject.isActive false
          expect sound M1MinigameChopping times 2
          expect sound E3Correct)");
  const float still = needle->displacement;
  WALK("wait 1");
  EXPECT_EQ(needle->displacement, still);
  EXPECT_EQ(finishes, 1);
}

TEST_F(LodgeTest, TheButtonComesBackToItsSizeHoweverFastItIsPressed) {
  OpenBoard("chopping");
  const Ref<Node> button = player.Require("ChopButton");
  const Vec3 rest = button->LocalScale();
  button->Get<M_1_MG_ChopButton>()->Press();
  WALK("wait 0.05");
  // The second press comes 0.05 s after the first, while the button is still changing size. If it
  // took that size as its resting one, the button would end up smaller than it began.
  button->Get<M_1_MG_ChopButton>()->Press();
  WALK("wait 0.5");
  EXPECT_EQ(button->LocalScale(), rest);
}

class CardTableTest : public BenchTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, as the board is opened on the bench it prepares.
    BenchTest::SetUp();
    OpenBoard("animal_cards");
    board = player.Require("AnimalCards")->Get<M_2_MG_BoardController>();
  }

  Ref<M_2_MG_Card> Card(const std::string& name) {
    return player.Require(name)->Get<M_2_MG_Card>();
  }

  Ref<M_2_MG_BoardController> board;
};

TEST_F(CardTableTest, TheDoubleCardOnlyLetsGoWhenTappedTwiceAndLeavesAnUprightCopyWhenMoved) {
  // The first tap selects the double card and the second lets it go. A single card would be turned
  // by the second tap, as the copy is further down.
  WALK("tap Deer \n tap Deer");
  EXPECT_FALSE(board->selectedCard);
  EXPECT_TRUE(Card("Deer")->stacked);
  EXPECT_EQ(Card("Deer")->flipValue, 1);
  EXPECT_EQ(player.Require("Deer")->LocalScale(), Vec3(1));

  // Moving the double card splits it: one Deer lies on Spare2 and the other stays on Bottom1. Both
  // are now single cards, with no count shown and upright.
  WALK("tap Deer \n tap Spare2");
  const Ref<M_2_MG_Card> copy = Card("Spare2/Deer");
  const Ref<M_2_MG_Card> original = Card("Bottom1/Deer");
  for (const Ref<M_2_MG_Card>& card : {copy, original}) {
    EXPECT_FALSE(card->stacked);
    EXPECT_EQ(card->countText->Text(), "");
    EXPECT_EQ(card->flipValue, 1);
    EXPECT_EQ(card->node->LocalScale(), Vec3(1));
  }
  // Now that the cards are single, a second tap turns the copy, and the one left behind must not
  // turn with it.
  WALK("tap Spare2/Deer \n tap Spare2/Deer");
  EXPECT_EQ(copy->flipValue, -1);
  EXPECT_EQ(original->flipValue, 1);
}

TEST_F(CardTableTest, AFullPlaceTappedBesideItsCardKeepsTheSelectionAndATurnedCardStaysTurned) {
  WALK("tap Hare1");
  ASSERT_EQ(board->selectedCard, Card("Hare1"));
  // This point, 0.73 from the middle of Top1 in its own space, is still on the place but past the
  // edge of the Fox1 card lying there, so the tap meets a full place and not a card.
  const Vec3 edge = player.Require("Top1")->ToWorld(Vec3(0.73f, 0, 0));
  WALK(fmt::format("tap ({}, {})", edge.x, edge.y));
  EXPECT_EQ(board->selectedCard, Card("Hare1"));
  EXPECT_EQ(player.Require("Fox1")->Parent()->name, "Top1");

  WALK("tap Spare3");
  EXPECT_EQ(player.Require("Hare1")->Parent()->name, "Spare3");
  EXPECT_EQ(Card("Hare1")->flipValue, -1);
  // A turned card is drawn with its y scale at -1, and moving it to another place must not reset
  // that.
  EXPECT_EQ(player.Require("Hare1")->LocalScale(), Vec3(1, -1, 1));
  // Tapping Fox2 with Hare1 selected sends Hare1 to Bottom3; both keep their own turn, Hare1
  // upside down and Fox2 upright.
  WALK("tap Hare1 \n tap Fox2");
  EXPECT_EQ(player.Require("Hare1")->Parent()->name, "Bottom3");
  EXPECT_EQ(player.Require("Hare1")->LocalScale(), Vec3(1, -1, 1));
  EXPECT_EQ(player.Require("Fox2")->LocalScale(), Vec3(1));
}

TEST_F(LodgeTest, AWrongStringAfterSevenGoodOnesSoundsAndStartsTheTuneOverWithTheMusicSilent) {
  OpenBoard("guitar");
  EXPECT_FALSE(*game::shell::SoundManager::musicOn);
  const auto guitar = player.Require("Guitar")->Get<M_3_MG_GuitarController>();
  // The tune is 2 1 4 3 2 5 6 2. Seven notes are right here and the eighth is string 3, which
  // still sounds and swings but sets the count back to 0.
  WALK(R"(tap String2
          tap String1
          tap String4
          tap String3
          tap String2
          tap String5
          tap String6
          tap String3
          expect sound M3_GuitarG3)");
  EXPECT_EQ(guitar->stringCount, 0);
  EXPECT_EQ(player.Require("String3/Wire")->Get<Skeleton>()->AnimationOn(0), "String3_G");
  WALK("tap String2");
  EXPECT_EQ(guitar->stringCount, 1);
  WALK(R"(tap String1
          tap String4
          tap String3
          tap String2
          tap String5
          tap String6)");
  EXPECT_EQ(finishes, 0);
  WALK("tap String2 \n until field Guitar MinigameObject.isActive false");
  EXPECT_EQ(finishes, 1);
  // The music stays off for as long as the guitar is open and comes back when its node is switched
  // off.
  guitar->node->SetActive(false);
  EXPECT_TRUE(*game::shell::SoundManager::musicOn);
}

TEST_F(LodgeTest, EightTurnsBringAHandleRoundAndQuickTapsLandOnTheirPositions) {
  OpenBoard("sink");
  const Ref<Node> blue = player.Require("BlueHandle");
  // Eight taps make a full turn, so one tap is 45 degrees and the value comes back to 1. Angles
  // are compared through DeltaAngle because a full turn and none are the same.
  for (int tap = 0; tap < 8; ++tap) WALK("tap BlueHandle \n wait 0.2");
  EXPECT_EQ(blue->Get<M_3_MG_SinkButton>()->currentValue, 1);
  EXPECT_NEAR(DeltaAngle(blue->LocalAngle(), 0), 0, 0.01f);

  // The second tap lands in mid-turn. The handle must aim two whole steps on, at -90, and not 45
  // degrees from wherever it happens to be.
  WALK("tap BlueHandle \n frames 2 \n tap BlueHandle \n wait 0.3");
  EXPECT_EQ(blue->Get<M_3_MG_SinkButton>()->currentValue, 3);
  EXPECT_NEAR(DeltaAngle(blue->LocalAngle(), -90), 0, 0.01f);
  EXPECT_EQ(finishes, 0);
}

TEST_F(LodgeTest, TheWirelessStopsAtTheEndsOfItsDialAndIsTunedDuringTheDragNotAtOnce) {
  OpenBoard("tuning");
  const auto radio = player.Require("Wireless")->Get<Level_5_RadioMG>();
  const Ref<Node> tuner = player.Require("Tuner");
  WALK(
      "wait 0.5 \n expect hearing M5RadioWhiteNoise \n press Tuner \n move Tuner + (-6, 0) in 0.3");
  EXPECT_FLOAT_EQ(tuner->LocalPosition().x, -4);
  // The knob comes from the far left end and is tuned while still held, before any release. From
  // then on it is fixed, so the further move of 2 leaves its x exactly the same.
  WALK("move Station in 0.4");
  EXPECT_TRUE(radio->finished);
  EXPECT_EQ(finishes, 1);
  const float tuned = tuner->LocalPosition().x;
  EXPECT_TRUE(1.8f <= tuned && tuned <= 2.1f) << tuned;
  WALK("move Tuner + (2, 0) in 0.3 \n release \n expect not hearing M5RadioWhiteNoise");
  EXPECT_EQ(tuner->LocalPosition().x, tuned);

  // Switching the wireless off and on stands for leaving and reopening it; once solved it must not
  // start its noise again.
  radio->node->SetActive(false);
  radio->node->SetActive(true);
  WALK("frames 2 \n expect not hearing M5RadioWhiteNoise");
}

TEST_F(LodgeTest, AWirelessOpenedOnItsStationWaitsForTheKnobToBeHeld) {
  // The board is opened with its knob already at 2.1, within the station's reach, so that waiting
  // alone can be told apart from holding.
  OpenWith(R"({"use": "puzzles/tuning/board.json",
               "children": [{"name": "Dial", "children": [{"name": "Tuner", "position": [2.1, 1.3, 0]}]}]})");
  WALK("wait 1");
  EXPECT_EQ(finishes, 0);
  WALK("press Tuner \n frames 2");
  EXPECT_EQ(finishes, 1);
  WALK("release");
}

}  // namespace
}  // namespace tests
