// The cocktail beyond its solution: pours that do not count, and a recipe begun again.
#include "app/build_info.h"
#include "game/puzzles/bench_test.h"
#include "lab/walk.h"

namespace tests {
namespace {

class CocktailTest : public BenchTest {};

// Mint is let go over another ingredient. Its own place in the row is checked along with the
// count, because a refused pour must leave both as they were before the drag.
TEST_F(CocktailTest, AnIngredientDroppedBesideTheGlassGoesBackWithoutCountingAPour) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cocktail"));
  WALK(R"(drag Ingredients/mint to Ingredients/lemon in 0.4
          until free
          expect field Cocktail PzCocktail.clickAmount 0
          expect field Cocktail/Ingredients/mint Node.position [3.1, -1.9, 0]
          expect not active Glass/mint)");
}

// Three pours make a recipe. The second berry already clears canWin, but the wrong reaction is
// awaited only after the third pour. Both clickAmount and canWin must then be reset: with canWin
// still false, even the right recipe would fail.
TEST_F(CocktailTest, AWrongRecipeStartsAgainFromItsFirstPourAndCanThenBeMixed) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cocktail"));
  WALK(R"(drag Ingredients/berry to Cocktail/Glass in 0.4
          until free
          drag Ingredients/berry to Cocktail/Glass in 0.4
          until free
          expect field Cocktail PzCocktail.canWin false
          drag Ingredients/berry to Cocktail/Glass in 0.4
          until reaction Cocktail_wrong
          until free
          expect field Cocktail PzCocktail.clickAmount 0
          expect field Cocktail PzCocktail.canWin true)");
  // The solution is run from its file, and the path is built from the source folder. Its result is
  // asserted with the walk's own error as the message, since the count of finishes says little if
  // the walk broke off.
  const Result<> mixed =
      lab::RunWalkFile(player, app::SourceFolder() + "/tests/walks/puzzles/cocktail.steps");
  ASSERT_TRUE(mixed) << mixed.Error();
  EXPECT_EQ(finishes, 1);
}

// The berry is over the glass when the puzzle goes off, yet this must not count as a pour:
// clickAmount stays 0 and the berry is at home. The next drag counts as the first pour.
TEST_F(CocktailTest, AnIngredientHeldWhenThePuzzleIsSwitchedOffGoesBackAndThePuzzleGoesOn) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cocktail"));
  WALK(R"(press Ingredients/berry
          move Cocktail/Glass in 0.3)");
  // Switched off with the finger still down, so that no release reaches it.
  WALK(R"(call Cocktail SetActive false
          release
          call Cocktail SetActive true)");
  WALK(R"(expect field Cocktail/Ingredients/berry Node.position [1.5, -1.9, 0]
          expect field Cocktail PzCocktail.clickAmount 0
          drag Ingredients/berry to Cocktail/Glass in 0.4
          until free
          expect field Cocktail PzCocktail.clickAmount 1)");
}

}  // namespace
}  // namespace tests
