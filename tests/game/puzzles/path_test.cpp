// The route and path puzzles beyond their solutions.
#include "bench_test.h"

namespace tests {
namespace {

class PathTest : public BenchTest {};

TEST_F(PathTest, TheShipSailsOnlyToASquareBesideItAndStaysPickedUp) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("world_directions"));
  WALK(R"(tap Course/Chart/Square15/Ship
          # Across a corner, and its own square: refused, and the taps come back at once.
          tap Chart/Square11
          expect free
          expect field Course PzWorldDirections.clickAmount -1
          tap Chart/Square15
          expect field Course PzWorldDirections.clickAmount -1
          tap Chart/Square16
          until free
          expect field Course PzWorldDirections.clickAmount 0
          expect field Course PzWorldDirections.isTokenSelected true)");
}

}  // namespace
}  // namespace tests
