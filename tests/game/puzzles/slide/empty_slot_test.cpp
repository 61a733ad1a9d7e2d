#include "engine/graphics/sprite.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// The open board of the empty slot, as it was dealt: four slots in two rows of two.
class EmptySlotTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    OpenBoard("empty_slot");
    for (int slot = 0; slot < 4; ++slot) {
      if (Slot(slot)->ChildCount() == 0) free = slot;
    }
    ASSERT_GE(free, 0);
  }

  Ref<Node> Slot(int index) { return player.Require(fmt::format("Tray/Slot{}", index)); }
  Ref<Node> TileIn(int slot) { return Slot(slot)->Child(0); }
  float AlphaOf(const Ref<Node>& tile) { return tile->Get<Sprite>()->color.a; }

  int free = -1;
};

TEST_F(EmptySlotTest, APressedTileFadesUntilLetGoAndSlidesOnlyStraightIntoTheFreeSlot) {
  const int across = 3 - free, beside = free ^ 1;
  const Ref<Node> far = TileIn(across), near = TileIn(beside);
  WALK(fmt::format("press Tray/Slot{} \n frames 2", across));
  EXPECT_FLOAT_EQ(AlphaOf(far), 0.5f);
  WALK(fmt::format("move Tray/Slot{} in 0.2 \n frames 2 \n expect log \"Can't accept\"", free));
  EXPECT_EQ(far->Parent(), Slot(across)) << "the free slot lies across a corner";
  WALK("release \n frames 2 \n expect free");
  EXPECT_FLOAT_EQ(AlphaOf(far), 1);

  // The slide starts as the finger reaches the slot, and the tile is itself again at once.
  WALK(fmt::format("press Tray/Slot{} \n move Tray/Slot{} in 0.2", beside, free));
  EXPECT_EQ(near->Parent(), Slot(free));
  EXPECT_FLOAT_EQ(AlphaOf(near), 1);
  WALK("release \n until free");
  EXPECT_NEAR(Length(near->LocalPosition() - Vec3(0, 0, near->LocalPosition().z)), 0, 1e-4);
  EXPECT_EQ(Slot(beside)->ChildCount(), 0);
}

}  // namespace
}  // namespace tests
