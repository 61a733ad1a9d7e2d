#include "bench_test.h"
#include "engine/physics/collider.h"
#include "game/level_puzzles/world_p/spiders.h"

namespace tests {
namespace {

using namespace game::world_p;

class GamesRoomTest : public BenchTest {};

// The billiard room's ten spiders: each tap squashes one for good and turns the board's card.
TEST_F(GamesRoomTest, TenSpidersCountTheBoardDownToNoughtAndASquashedOneTakesNoTap) {
  WALK("level Level_P_1");
  const auto board = player.Require("CountBoard")->Get<P_1_MG_Spider_Controller>();
  const auto shown = [&] {
    List<int> cards;
    for (int i = 0; i < board->numbers.Count(); ++i) {
      if (board->numbers[i]->IsActive()) cards.push_back(i);
    }
    return cards;
  };
  EXPECT_EQ(shown(), List<int>{10});

  WALK("look Spider1 \n tap Spider1 \n wait 0.2 \n tap Spider1 \n wait 0.2");
  EXPECT_EQ(board->spidersLeft, 9);
  EXPECT_EQ(shown(), List<int>{9});
  const auto first = player.Require("Spider1");
  EXPECT_FALSE(first->Get<Collider>()->IsEnabled());
  EXPECT_TRUE(player.Require("Spider1/Squashed")->IsActive());
  WALK("expect sound P1NumberChange times 1 \n expect sound P1CrushingSpider times 1");

  for (int n = 2; n <= 10; ++n) WALK(fmt::format("look Spider{0} \n tap Spider{0}", n));
  WALK("until reaction spiders_gone");
  EXPECT_EQ(board->spidersLeft, 0);
  EXPECT_EQ(shown(), List<int>{0});

  // A call beyond the last spider leaves the board at nought.
  board->ChangeTimerNumber();
  EXPECT_EQ(board->spidersLeft, 0);
  EXPECT_EQ(shown(), List<int>{0});
}

}  // namespace
}  // namespace tests
