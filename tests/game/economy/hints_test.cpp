/*
 * Checks what hints point at and how help refills. The tests in a room trigger a hint and read the
 * hand's target from the log through TakePointedAt, follow it with a walk, or ask the components
 * directly. The refill test enters no room and measures waits on a clock stepped by 0.25 seconds.
 */
#include "game/economy/hints/hint_controller.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/renewable_help.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/minigames/minigame_object.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::economy;

class HintsTest : public GameTest {
 protected:
  void EnterRoom() { WALK("include tests/fixtures/hints/room.walk"); }

  // The node that the hand was last sent to since the previous call; empty if none.
  std::string TakePointedAt() {
    constexpr std::string_view kLead = "PointerClickOnPosition : ";
    std::string name;
    // Taking the log empties it, so a call sees only what came since the last one; the latest
    // match wins. The name is cut at the first space, so the nodes need names without one.
    for (const std::string& line : std::exchange(player.history["log"], {})) {
      const auto at = line.find(kLead);
      if (at != std::string::npos) name = Split(line.substr(at + kLead.size()), ' ')[0];
    }
    return name;
  }
};

TEST_F(HintsTest, ABoxIsTurnedTheShorterWayOnceASideWasSeen) {
  EnterRoom();
  Build(R"({ "name": "Box", "children": [
      { "repeat": 4, "name": "Side${number}", "active": false }, { "name": "Left" }, { "name": "Right" }],
    "components": [{ "type": "PzBoxHintSystem", "boxSides": [{ "repeat": 4, "boxSide": "Side${number}",
      "arrows": [{ "arrow": "Left" }, { "arrowDirection": "RIGHT", "arrow": "Right" }] }] }] })");
  const auto arrowFor = [&](int side) {
    player.Require("/Box")->Send("CheckIfOnRightSide", {Value::Of(side)});
    player.Frames(4);
    return TakePointedAt();
  };
  // All sides start inactive, so the box has no known side to turn from.
  EXPECT_EQ(arrowFor(2), "");
  WALK("call Side1 SetActive true");
  EXPECT_EQ(arrowFor(1), "");
  // From side 1, side 4 is one turn back against three forward. Side 3 is two turns either way,
  // and the tie goes right.
  EXPECT_EQ(arrowFor(4), "Left");
  EXPECT_EQ(arrowFor(3), "Right");
}

TEST_F(HintsTest, AKeypadHintMovesOnAndLocksTheSlotsThatAreRight) {
  EnterRoom();
  const Ref<Node> keypad = Build(R"({
    "components": [{ "type": "MinigameObject", "keypadHint": true, "keypadSlots": ["Slot1", "Slot2"] }],
    "children": [{ "repeat": 2, "name": "Slot${number}", "components": ["BoxCollider"] }] })");
  const auto minigame = keypad->Get<game::level::MinigameObject>();
  minigame->ShowHint();
  EXPECT_EQ(TakePointedAt(), "Slot1");
  // Steps count from 0 and slot names from 1, so step 0 is Slot1.
  minigame->SetStepDone(0, true);
  EXPECT_EQ(TakePointedAt(), "Slot2");
  EXPECT_FALSE(keypad->Child(0)->Get<BoxCollider>()->IsEnabled());
  minigame->SetStepDone(1, true);
  EXPECT_FALSE(minigame->isHintPlaying());
}

TEST_F(HintsTest, TheWalkerFollowsAGroupToItsEnd) {
  EnterRoom();
  Build("{}")->Add<HintController>()->ShowHint();
  // The drag waits until Key has gone inactive after the tap; the hint then finishes with the
  // drop.
  WALK(R"(expect log "HINT ShowClickHint"
          tap Key
          until log "HINT ShowDropHint"
          until not active Key
          drag KeySlot to Chest
          until log HintFinished)");
}

TEST_F(HintsTest, TheCameraZoomsOnAnItemOnlyWhenEveryItemOfThatNameIsWhole) {
  EnterRoom();
  const Ref<Node> bar = Build(R"({ "name": "Spares", "children": [
    { "each": [0, 1], "name": "Spare${number}",
      "components": [{ "type": "InventoryObjectCollection", "interactableName": "Spare",
                       "completeIndex": "$item" }] }] })");
  player.Frames(1);
  const HintHandController& hand = *HintHandController::instance;
  // For a name without items the answer is the opposite of the second argument, as Nothing shows
  // below, so both Spare answers come from the items themselves.
  EXPECT_FALSE(hand.isZoomable("Spare", false));
  bar->Child(1)->Get<game::level::InventoryObjectCollection>()->completeIndex = 0;
  EXPECT_TRUE(hand.isZoomable("Spare", true));
  EXPECT_TRUE(hand.isZoomable("Nothing", false));
  EXPECT_FALSE(hand.isZoomable("Nothing", true));
}

TEST_F(HintsTest, FreeHelpStartsFullAndTakesTwiceAsLongWhenUsedAgainSoon) {
  WALK("main none\n dt 0.25");
  const auto store = Build("{}")->Add<RenewableHintsSkipsController>();
  constexpr auto kHint = TimedHelpButton::HelpType::HintHelp;
  player.Frames(2);
  EXPECT_EQ(store->GetHelpPercentageFilled(kHint), 1);
  // The second use comes right after a wait of 30 seconds and takes double; the third, after a
  // wait of 60, is back at 30, so doubling doesn't build up.
  for (const float expected : {30, 60, 30}) {
    const float start = RealTime();
    store->HintUsed();
    player.WaitUntil([&] { return store->HasHelpAvailable(kHint); }, 100);
    EXPECT_NEAR(RealTime() - start, expected, 1);
  }
}

}  // namespace
}  // namespace tests
