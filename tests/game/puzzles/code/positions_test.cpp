// The abacus's and the radio's taps that their solutions do not show.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using PositionsTest = BenchTest;

// The second and third taps each come four frames of 0.02 after the one before, while the bead is
// still climbing. A climb measured from the bead's passing height would end between segments.
// Three taps must give exactly three units, and the fourth brings the bead back to its start.
TEST_F(PositionsTest, ATapDuringAClimbEndsOnTheNextSegment) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("abacus"));
  // The resting height is read before the first tap, so the checks measure travel and do not
  // depend on where the board places the bead.
  const Ref<Node> bead = player.Require("Bead1");
  const float start = bead->LocalPosition().y;
  WALK("tap Rod1 \n dt 0.02 \n frames 4 \n tap Rod1 \n frames 4 \n tap Rod1 \n wait 1");
  EXPECT_NEAR(bead->LocalPosition().y - start, 3.0f, 1e-4);
  WALK("tap Rod1 \n wait 1");
  EXPECT_NEAR(bead->LocalPosition().y - start, 0.0f, 1e-4);
}

// The positions run from 0 to 4. Left at 0 and the last Right at 4 change nothing. Tuning at 1
// hisses and leaves canClick true, so the player can go on. One step back from 4 gives 3, where
// Tune opens the puzzle.
TEST_F(PositionsTest, TheRadioTunesOnlyAtItsStation) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("radio"));
  WALK(R"(tap Left
          expect reaction Radio_slide
          expect field Radio PzMoveSubmit.currentPosition 0
          expect free
          tap Right
          until free
          tap Tune
          expect reaction Radio_hiss
          expect field Radio PzMoveSubmit.canClick true
          tap Right
          until free
          tap Right
          until free
          tap Right
          until free
          tap Right
          expect field Radio PzMoveSubmit.currentPosition 4
          tap Left
          until free
          tap Tune
          until active Done)");
  EXPECT_EQ(finishes, 1);
}

// Three turns of Mirror2 send the light on to Mirror4, and a fourth turns it away again. The last
// number of a colour is its opacity: Mirror4 fades to 0, while Mirror2 stays at 1 because Mirror1
// before it has not moved.
TEST_F(PositionsTest, TurningAMirrorInTheChainPutsOutTheLightAfterIt) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("mirrors"));
  WALK(R"(tap Mirror1
          until free
          tap Mirror2
          until free
          tap Mirror2
          until free
          tap Mirror2
          until free
          wait 0.3
          expect field Mirror4/S0/Beam Sprite.color [1, 1, 1, 1]
          tap Mirror2
          wait 0.3
          expect field Mirror4/S0/Beam Sprite.color [1, 1, 1, 0]
          expect field Mirror2/S0/Beam Sprite.color [1, 1, 1, 1]
          expect field Mirror3/S0/Beam Sprite.color [1, 1, 1, 0])");
  EXPECT_EQ(finishes, 0);
}

// The two checks of `free` stand on either side of the 0.4 s that the chain needs: the first at
// 0.3 s, the second at 0.45 s.
TEST_F(PositionsTest, TheChainIsKnownToEndOnlyOnceTheLightBeforeItsWrongMirrorHasFadedIn) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("mirrors"));
  // The first mirror is right and lights the second 0.2 s later, whose light fades in for 0.2 s
  // more before the chain is known to stop at it.
  WALK(R"(tap Mirror1
          wait 0.3
          expect field Mirror2/S0/Beam Sprite.color [1, 1, 1, 1]
          expect not free
          wait 0.15
          expect free)");
}

}  // namespace
}  // namespace tests
