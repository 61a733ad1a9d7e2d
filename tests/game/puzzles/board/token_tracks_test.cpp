#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class TokenTracksTest : public BenchTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenBoard("token_tracks")); }

  std::string SocketOf(const std::string& slot, const std::string& token) {
    return player.Require(slot + "/" + token)->Parent()->name;
  }
};

TEST_F(TokenTracksTest, ATokenHomeReportsOnceStaysThereAndItsCopyFollows) {
  WALK(R"(tap TokenTracks/Right
          until free
          tap TokenTracks/Right
          until free
          tap TokenTracks/Right
          until free
          expect reaction TokenTracks_red_home times 1
          tap TokenTracks/Left
          until free
          expect reaction TokenTracks_red_home times 1)");
  EXPECT_EQ(SocketOf("SlotA3", "Token"), "SlotA3");
  EXPECT_EQ(SocketOf("MiniSlotA3", "MiniToken"), "MiniSlotA3");
  // Blue went right, could go no further right, and came back left; green took the lower way.
  EXPECT_EQ(SocketOf("SlotB0", "Token"), "SlotB0");
  EXPECT_EQ(SocketOf("SlotC0", "Token"), "SlotC0");
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
