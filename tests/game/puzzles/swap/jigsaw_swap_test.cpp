/*
 * Builds a three-piece jigsaw from an inline JSON text, plays it through taps and reads back the
 * pieces' slots, offsets and alpha. Open fills the placeholders in the text and has to come before
 * any tap. From the opening order, swapping A with B wins, while swapping A with C is a legal move
 * that solves nothing. The small board must follow the large one after a swap. Two of the fixtures
 * take a bool, so their tests run once for either way of swapping or of showing the pick.
 */
#include "engine/graphics/sprite.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// Slots A, B and C in a row hold pieces B, A and C, so one swap solves it; piece A sits off the
// middle of its slot. The small board copies the names. Events raise reaction ids of their names.
constexpr std::string_view kPieces = R"({
  "name": "Jigsaw",
  "components": [
    { "type": "InteractableCollection", "interactableName": "Jigsaw" }, "MinigameObject",
    { "type": "PzPuzzle", "canPlay": true, "instantSwap": %INSTANT%, "swapDuration": 0.5,
      "useScaleAnimation": %SWAY%, "scaleTime": 0.1, "maxScale": 1.5,
      "useRotateAnimation": %SWAY%, "rotateTime": 0.4, "rotateAngle": 40,
      "puzzleSlot": [{ "each": ["A", "B", "C"], "slot": "Slot${item}", "pieceName": "Piece${item}" }],
      "hasMinipanel": true, "minipanelSlots": ["Small0", "Small1", "Small2"],
      "minipanelPieces": ["@PieceA_small", "@PieceB_small", "@PieceC_small"],
      "onClick": { "events": { "reactionId": "onClick" } }, "onSelect": { "events": { "reactionId": "onSelect" } },
      "onSwap": { "events": { "reactionId": "onSwap" } }, "completed": { "events": { "reactionId": "completed" } } }
  ],
  "children": [
    { "each": [{ "slot": "A", "piece": "B", "x": 0 }, { "slot": "B", "piece": "A", "x": 0.3 }, { "slot": "C", "piece": "C", "x": 0 }],
      "name": "Slot${item.slot}", "position": [-3, 0, -0.1], "step": [3, 0],
      "children": [{ "name": "Piece${item.piece}", "position": ["$item.x", 0, 0],
                     "components": [{ "type": "Sprite", "size": 1 }, "BoxCollider"] }] },
    { "each": ["B", "A", "C"], "name": "Small${index}", "position": [-1, 2.5, -0.1], "step": [1, 0],
      "children": [{ "name": "Piece${item}_small", "components": [{ "type": "Sprite", "size": 0.3 }] }] }
  ]
})";

class JigsawTest : public BenchTest {
 protected:
  // The placeholders stand without quotes in the JSON, so the words put in their place are read as
  // booleans, not as strings.
  void Open(bool instant, bool sway) {
    std::string board(kPieces);
    for (const auto& [key, value] : {std::pair{"%INSTANT%", instant}, {"%SWAY%", sway}}) {
      // %SWAY% occurs twice, so one replacement would leave the text invalid. The search ends
      // because neither "true" nor "false" contains a key.
      for (std::size_t at; (at = board.find(key)) != std::string::npos;) {
        board.replace(at, std::string_view(key).size(), value ? "true" : "false");
      }
    }
    OpenWith(board);
  }

  float AlphaOf(const std::string& piece) { return player.Require(piece)->Get<Sprite>()->color.a; }

  std::string SmallIn(int slot) {
    return player.Require(fmt::format("Small{}", slot))->Child(0)->name;
  }
};

TEST_F(JigsawTest, ATapOnThePickedPieceOrBesideThePiecesPutsItDownWithoutASwap) {
  Open(false, false);
  WALK("tap PieceA");
  // Half alpha marks the picked piece; putting it down brings back 1.
  EXPECT_EQ(AlphaOf("PieceA"), 0.5f);
  // The second tap on PieceA is a click but no selection, hence 2 and 1. PieceB makes the third
  // click, and the tap beside the pieces adds none.
  WALK(R"(tap PieceA
          expect reaction onClick times 2
          expect reaction onSelect times 1
          tap PieceB
          tap Jigsaw + (0, -2.5)
          expect reaction onClick times 3)");
  EXPECT_EQ(AlphaOf("PieceA"), 1);
  EXPECT_EQ(AlphaOf("PieceB"), 1);
  // This turns B, A, C into B, C, A: a full swap after which no slot holds its own piece, so the
  // board stays unfinished.
  WALK(R"(tap PieceA
          tap PieceC
          until free
          expect reaction onSwap times 1)");
  EXPECT_EQ(player.Require("SlotB")->Child(0)->name, "PieceC");
  EXPECT_EQ(SmallIn(1), "PieceC_small");
  EXPECT_EQ(SmallIn(2), "PieceA_small");
  EXPECT_EQ(finishes, 0);
}

// In flight each takes the other's exact place; at once each keeps its own offset.
class JigsawSwapTest : public JigsawTest, public testing::WithParamInterface<bool> {};

TEST_P(JigsawSwapTest, TheWinningSwapFinishesOnceAndTakesNoMoreTaps) {
  const bool instant = GetParam();
  Open(instant, false);
  // The third tap comes after the win and must leave onClick at 2.
  WALK(R"(tap PieceA
          tap PieceB
          until free
          expect reaction completed times 1
          tap PieceA
          expect reaction onClick times 2)");
  EXPECT_EQ(player.Require("PieceA")->Parent()->name, "SlotA");
  // PieceA starts 0.3 off the middle of SlotB, and PieceB in the middle of SlotA. At once, they
  // keep 0.3 and 0; in flight, they trade them for 0 and 0.3.
  EXPECT_NEAR(player.Require("PieceA")->LocalPosition().x, instant ? 0.3f : 0, 1e-4);
  EXPECT_NEAR(player.Require("PieceB")->LocalPosition().x, instant ? 0 : 0.3f, 1e-4);
  EXPECT_EQ(SmallIn(0), "PieceA_small");
  EXPECT_EQ(finishes, 1);
}

// Bool() gives false first, so the first run swaps in flight and the second at once.
INSTANTIATE_TEST_SUITE_P(InFlightOrAtOnce, JigsawSwapTest, testing::Bool());

// Only what the picked piece's own swelling and swaying changed is put back when the close-up
// shuts; without them, nothing is.
class JigsawPickedTest : public JigsawTest, public testing::WithParamInterface<bool> {};

TEST_P(JigsawPickedTest, APieceThatIsPickedWhenTheCloseUpShutsGetsBackOnlyWhatItsPickingChanged) {
  const bool sway = GetParam();
  Open(false, sway);
  // The wait outlasts the scaleTime of 0.1, so a swelling piece has reached its maxScale of 1.5
  // when the close-up shuts.
  WALK("tap PieceA \n wait 0.3");
  if (sway) WALK("expect field PieceA Node.scale [1.5,1.5]");
  ForceCloseUpShut();
  OpenCloseUp();
  // Scale, angle and order are checked before any tap, as the shut itself must have restored them.
  // Alpha is checked only after the winning swap, because the fade is not part of the swelling and
  // swaying.
  WALK(R"(expect field PieceA Node.scale [1,1,1]
          expect field PieceA Node.angle 0
          expect field PieceA Sprite.order 0
          tap PieceB
          tap PieceA
          until free)");
  EXPECT_EQ(AlphaOf("PieceA"), 1);
  EXPECT_EQ(finishes, 1);
}

// Here the still run comes first and the swaying one second, the other way round from the suite's
// name.
INSTANTIATE_TEST_SUITE_P(SwayingOrStill, JigsawPickedTest, testing::Bool());

}  // namespace
}  // namespace tests
