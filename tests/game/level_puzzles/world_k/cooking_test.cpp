/*
 * Plays the cooking board through scripted drags and taps. An ingredient goes to the chopping
 * board, under the knife and into the pot; the spices go straight into the pot. The right order,
 * Vegetables, Sausage, spices, Eggs, lights the knob, which starts the cooking, and the ladle then
 * serves the plates. Reactions are counted over a whole test, so the counts run on across a reset.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class CookingTest : public BenchTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before a board can be opened on it.
    BenchTest::SetUp();
    OpenBoard("cooking");
    WALK("wait 0.6");  // the parts note where they lie
  }

  // Lays an ingredient on the board, chops it, and puts it into the pot.
  void Cook(const std::string& part) {
    // The name fills both {0} places. Each drag waits until the board is free, so that the next
    // one does not start during a glide.
    WALK(fmt::format(R"(drag Cooking/{0} to Cooking/ChoppingBoard in 0.3
                        until free
                        drag Cooking/Knife to Cooking/ChoppingBoard in 0.3
                        until free
                        drag Cooking/{0} to Cooking/Pot in 0.3
                        until free)",
                     part));
  }
};

TEST_F(CookingTest, AWrongOrderKeepsTheKnobDarkUntilTheResetLaysEverythingOutAgain) {
  // Sausage before Vegetables is the one mistake here; the rest follows the recipe.
  Cook("Sausage");
  Cook("Vegetables");
  WALK(R"(drag Cooking/K.2.ZZ-Spices to Cooking/Pot in 0.3
          until free)");
  Cook("Eggs");
  // The unlit knob answers with a NoFlame sign that goes away by itself. After the reset
  // Vegetables are whole again and back at their starting point, and the pot no longer shows the
  // Sausage.
  WALK(R"(wait 0.6
          expect not active Cooking/KnobReady
          tap Cooking/Knob
          expect active Cooking/NoFlame
          expect not reaction cooking_started
          wait 1.2
          expect not active Cooking/NoFlame
          tap Cooking/ResetButton
          expect active Cooking/Vegetables
          expect active Cooking/Vegetables/Whole
          expect not active Cooking/Pot/InPot/Sausage
          expect field Cooking/Vegetables Node.position [-4.2, 2.35, -0.1])");
  Cook("Vegetables");
  Cook("Sausage");
  WALK(R"(drag Cooking/K.2.ZZ-Spices to Cooking/Pot in 0.3
          until free)");
  Cook("Eggs");
  WALK(R"(until reaction enable_knob
          tap Cooking/Knob
          expect reaction cooking_started times 1)");
  // Lighting the flame does not win the board, as nothing has been served.
  EXPECT_EQ(finishes, 0);
}

TEST_F(CookingTest, TheBoardTakesOneIngredientAndTheKnifeChopsItOnce) {
  // Vegetables hold the board, so Eggs glide back to their own place. The knife is brought down
  // twice, yet the chop is counted once and the knife ends where it started.
  WALK(R"(drag Cooking/Vegetables to Cooking/ChoppingBoard in 0.3
          until free
          drag Cooking/Eggs to Cooking/ChoppingBoard in 0.3
          until free
          expect field Cooking/Eggs Node.position [-0.5, 2.4, -0.1]
          drag Cooking/Knife to Cooking + (-1, -0.3) in 0.3
          until free
          drag Cooking/Knife to Cooking/ChoppingBoard in 0.3
          until free
          expect reaction vegetables_chopped times 1
          expect active Cooking/Vegetables/Chopped
          expect field Cooking/Knife Node.position [-4.2, -2.7, -0.1])");
}

// A reset lays out a new soup: the knob lights again only for the recipe, and the ladle starts
// empty with both servings still to make.
TEST_F(CookingTest, AResetLeavesNoLitKnobNorFullLadleNorServingBehind) {
  for (const char* part : {"Vegetables", "Sausage"}) Cook(part);
  WALK(R"(drag Cooking/K.2.ZZ-Spices to Cooking/Pot in 0.3
          until free)");
  Cook("Eggs");
  // The reset comes with one serving made and the ladle full again. The knob tap after it must
  // leave cooking_started at 1, and the ladle must have nothing to pour as a second serving.
  WALK(R"(until reaction enable_knob
          tap Cooking/Knob
          until active Cooking/Pot/InPot/Steam
          drag Cooking/Ladle to Cooking/Pot in 0.3
          until free
          drag Cooking/Ladle to Cooking/DropSpotForPlate_2 in 0.3
          until free
          expect reaction spoon_empty_1_plate_2 times 1
          drag Cooking/Ladle to Cooking/Pot in 0.3
          until free
          tap Cooking/ResetButton
          tap Cooking/Knob
          expect reaction cooking_started times 1
          drag Cooking/Ladle to Cooking/DropSpotForPlate_2 in 0.3
          until free
          expect not reaction spoon_empty_2_plate_2)");
  for (const char* part : {"Vegetables", "Sausage"}) Cook(part);
  WALK(R"(drag Cooking/K.2.ZZ-Spices to Cooking/Pot in 0.3
          until free)");
  Cook("Eggs");
  // The second soup raises each count to 2. The serving is again spoon_empty_1, not spoon_empty_2,
  // which shows that the count of servings began anew.
  WALK(R"(until reaction enable_knob times 2
          tap Cooking/Knob
          expect reaction cooking_started times 2
          drag Cooking/Ladle to Cooking/Pot in 0.3
          until free
          drag Cooking/Ladle to Cooking/DropSpotForPlate_2 in 0.3
          until free
          expect reaction spoon_empty_1_plate_2 times 2)");
  EXPECT_EQ(finishes, 0);
}

// Another ingredient set down beside the board leaves the one on it where it was.
TEST_F(CookingTest, AnIngredientSetDownElsewhereLeavesTheBoardTaken) {
  // If setting down Sausage freed the board, Eggs would stay on it. They are sent back instead,
  // and the knife still finds Vegetables there.
  WALK(R"(drag Cooking/Vegetables to Cooking/ChoppingBoard in 0.3
          until free
          drag Cooking/Sausage to Cooking + (0.3, -2.6) in 0.3
          until free
          drag Cooking/Eggs to Cooking/ChoppingBoard in 0.3
          until free
          expect field Cooking/Eggs Node.position [-0.5, 2.4, -0.1]
          drag Cooking/Knife to Cooking/ChoppingBoard in 0.3
          until free
          expect reaction vegetables_chopped times 1)");
}

}  // namespace
}  // namespace tests
