/*
 * Plays the puzzles of the rooms through scripted touches, calls and waits, and checks their
 * fields, nodes, sounds and number of finishes. A test opens a board by name or from a layout
 * written out in place, and WALK then drives it as a player or as the room would. MelodyPuzzle is
 * a bare puzzle through which the music, reactions and moves of LevelPuzzle can be reached
 * directly. Rules that are plain functions, such as the counting of turns and lamps, are tested
 * with no board at all.
 */
#include "engine/host/stored_settings.h"
#include "engine/physics/collider.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/level_puzzles/common/car_toy.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_d/relays.h"
#include "game/level_puzzles/world_d/television.h"
#include "game/level_puzzles/world_e/hexagon_lamps.h"
#include "game/level_puzzles/world_f/turning_cards.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

using namespace game::level_puzzles;
using game::shell::SoundManager;
using CarToyPart = game::level_puzzles::CarToyPart_1_5;
using game::world_d::TelevisionTuned;

// Uses the options of the base that no room's puzzle has taken yet.
class MelodyPuzzle : public LevelPuzzle {
 public:
  MelodyPuzzle() : LevelPuzzle({.mutesMusic = true, .hearsReactions = true}) {}

  // Moves along the base's glide, which takes its usual time and starts with the frame after the
  // call.
  void Glide(const Ref<Node>& piece, Vec3 target) {
    MovePiece(piece, target, game::core::kGlideSeconds, game::core::Glide(piece));
  }
  // Moves evenly from where the piece stands at the call, with the first step taken inside the
  // call.
  void Slide(const Ref<Node>& piece, Vec3 target, float seconds) {
    MovePiece(piece, target, seconds, game::core::Straight(piece, piece->Position()));
  }

  List<std::string> heard;

 private:
  void OnReaction(const std::string& id) override { heard.Add(id); }
};

class LevelPuzzleTest : public BenchTest {
 protected:
  // The puzzle is added to a node that is already active, so it has started, and muted the music,
  // by the time it is returned.
  Ref<MelodyPuzzle> OpenMelody() {
    OpenWith(R"({"name": "Melody"})");
    return player.Require("Melody")->Add<MelodyPuzzle>();
  }

  std::string ParentOf(const std::string& node) { return player.Require(node)->Parent()->name; }

  // The settings become members of the gun's controller, behind its type and a comma, so at least
  // one must be given.
  void OpenAnts(std::string_view settings) {
    OpenWith(fmt::format(R"({{"use": "puzzles/ants/board.json",
                              "components": [{{"type": "AntMGController", {}}}]}})",
                         settings));
  }
};

TEST_F(LevelPuzzleTest, AMelodyMutesTheMusicAndLeavesThePlayersSettingAlone) {
  const Ref<MelodyPuzzle> puzzle = OpenMelody();
  EXPECT_FALSE(*SoundManager::musicOn);
  // Muting changes what is heard now, while the choice that the player has stored stays as it was.
  WALK("expect stored MusicOn");
  puzzle->node->SetActive(false);
  EXPECT_TRUE(*SoundManager::musicOn);

  // Now the player has switched the music off while the puzzle was shut. Opening and shutting it
  // must not bring the music back.
  SoundManager::instance->SetMusic(false);
  puzzle->node->SetActive(true);
  puzzle->node->SetActive(false);
  EXPECT_FALSE(*SoundManager::musicOn);
}

TEST_F(LevelPuzzleTest, APuzzleThatIsShutAtOnceHearsNothingAndLaterHearsEachReactionOnce) {
  const Ref<MelodyPuzzle> puzzle = OpenMelody();
  // The first round shuts the puzzle in the frame it was made. Each round waits before it raises
  // its reaction, so a subscription that came late, or came twice, would show in the list.
  for (const bool open : {false, true}) {
    puzzle->node->SetActive(open);
    player.Wait(1.5f);
    game::level::RaiseReaction(open ? "open" : "shut");
  }
  EXPECT_THAT(puzzle->heard, ElementsAre("open"));
}

TEST_F(LevelPuzzleTest, AnErrorBlinksThreeTimesInASecond) {
  const Ref<MelodyPuzzle> puzzle = OpenMelody();
  const Ref<Node> lamp = puzzle->node->AddChild("Lamp");
  puzzle->Start(BlinkError(lamp));
  player.Wait(0.1f);
  // The looks fall at about 0.1, 0.31, 0.52, 0.73, 0.94, 1.15 and 1.36 seconds: three times lit,
  // dark between, and dark for good afterwards.
  for (const bool lit : {true, false, true, false, true, false, false}) {
    EXPECT_EQ(lamp->IsActive(), lit);
    player.Wait(0.21f);
  }
}

TEST_F(LevelPuzzleTest, AGlideStepsByTheTimeOfTheFramesBeforeIt) {
  const Ref<MelodyPuzzle> puzzle = OpenMelody();
  const Ref<Node> piece = puzzle->node->AddChild("Piece");
  const Vec3 start = piece->Position();
  player.frameSeconds = 0.1f;
  player.Frames(1);
  puzzle->Glide(piece, start + Vec3(10, 0, 0));
  EXPECT_EQ(piece->Position(), start);
  // The frame grows shorter only after the glide has begun. The first step, 0.25 units, still goes
  // by the tenth of a second of the frame before it, and the short time counts from the step
  // after.
  player.frameSeconds = 0.02f;
  player.Frames(1);
  EXPECT_FLOAT_EQ(piece->Position().x - start.x, 0.25f);
  player.Frames(1);
  EXPECT_FLOAT_EQ(piece->Position().x - start.x, 0.25f + 0.3f);
}

TEST_F(LevelPuzzleTest, AnEvenMoveStepsAtOnceByTheTimeOfEachFrameItself) {
  const Ref<MelodyPuzzle> puzzle = OpenMelody();
  const Ref<Node> piece = puzzle->node->AddChild("Piece");
  const Vec3 start = piece->Position();
  player.frameSeconds = 0.1f;
  player.Frames(1);
  // Ten units in half a second are 20 a second: the frame of 0.1 seconds gives 2 units at once,
  // and each one of 0.2 seconds gives 4 more, so 6 and then 10.
  puzzle->Slide(piece, start + Vec3(10, 0, 0), 0.5f);
  EXPECT_FLOAT_EQ(piece->Position().x - start.x, 2);
  player.frameSeconds = 0.2f;
  player.Frames(1);
  EXPECT_FLOAT_EQ(piece->Position().x - start.x, 6);
  EXPECT_TRUE(puzzle->IsMoving(*piece));
  player.Frames(1);
  EXPECT_FLOAT_EQ(piece->Position().x - start.x, 10);
  // The piece has arrived a frame earlier, but the move needs this further frame to end and leave
  // the list of moves.
  player.Frames(1);
  EXPECT_FALSE(puzzle->IsMoving(*piece));
}

TEST_F(LevelPuzzleTest, AWinSoundsAndIsReportedOnceThoughBothGlidesFindIt) {
  OpenBoard("gems");
  // The second of waiting after the walk lets both glides end, so that a win found twice would be
  // heard twice.
  WALK(R"(include tests/walks/puzzles/gems.steps
          wait 1
          expect sound E3Correct times 1
          expect event Main:minigame_progress times 2  # started, completed)");
}

TEST_F(LevelPuzzleTest, ASkipDuringTheWinningMoveFinishesOnce) {
  OpenBoard("torn_picture");
  // All six scraps are in their spots after this, so the skip below arrives while the win is
  // already on its way.
  for (int i = 1; i <= 6; ++i) WALK(fmt::format("drag Scrap{0} to Spot{0}", i));
  WALK(
      "tap SkipPuzzle \n tap Yes \n expect log MiniGameSkipped \n wait 1 \n expect not log GAME "
      "FINISHED");
  EXPECT_EQ(finishes, 1);
}

TEST_F(LevelPuzzleTest, ASkipStillFinishesItsMinigameWhenTheCloseUpIsShutBeforeItCloses) {
  OpenBoard("torn_picture");
  WALK("tap SkipPuzzle \n wait 0.5 \n tap Yes");
  // Shut after the Yes but before the puzzle has closed itself, so the closing has to find its
  // minigame without an open close-up.
  ForceCloseUpShut();
  WALK("wait 1 \n expect not error \"You must have an active mini game\"");
  EXPECT_EQ(finishes, 1);
}

// A second puzzle open beside the board, under a minigame of its own that is not the current one.
// Each closes itself by finishing the current minigame, which reports it a second time.
TEST_F(LevelPuzzleTest, ASkipClosesEveryOpenPuzzleThroughTheCurrentMinigame) {
  OpenBoard("torn_picture");
  const Ref<Node> aside = player.Require("Bench")->AddChild("Aside");
  // Switched off while it is put together, so that the puzzle does not start before its minigame
  // is there and marked as not current.
  aside->SetActive(false);
  aside->Add<game::level::MinigameObject>()->isActive = false;
  const Ref<MelodyPuzzle> other = aside->Add<MelodyPuzzle>();
  aside->SetActive(true);
  WALK("frames 2 \n tap SkipPuzzle \n wait 0.5 \n tap Yes \n wait 1");
  EXPECT_TRUE(other->IsOver());
  EXPECT_EQ(finishes, 2);
}

TEST_F(LevelPuzzleTest, ASelectionStillShowsAfterTheCloseUpIsReopened) {
  OpenBoard("car_toy");
  WALK("tap CarToy/Part1 \n back \n until zone default");
  OpenCloseUp();
  // The part has this time to grow again after the reopening. A scale above 1.05 tells a selected
  // part from one at rest.
  WALK("wait 0.3");
  EXPECT_GT(player.Require("CarToy/Part1")->LocalScale().x, 1.05f);
}

TEST_F(LevelPuzzleTest, ASwapCutShortLeavesThePartsWhereTheRulesPutThem) {
  OpenBoard("car_toy");
  const Ref<Node> first = player.Require("CarToy/Part1"), second = player.Require("CarToy/Part2");
  const Vec3 firstHome = first->LocalPosition(), secondHome = second->LocalPosition();
  // Switched off straight after the second tap, in the middle of the swap. The positions are then
  // read at once, so they must have been set by the switching off and not by a later frame.
  WALK("tap CarToy/Part1 \n tap CarToy/Part2 \n call CarToy SetActive false");
  EXPECT_NEAR(Distance(first->LocalPosition(), secondHome), 0, 1e-4);
  EXPECT_NEAR(Distance(second->LocalPosition(), firstHome), 0, 1e-4);
  // Slots count from 0, so 1 is the second slot, where Part2 stood.
  EXPECT_EQ(first->Get<CarToyPart>()->currentPosition, 1);
  WALK("call CarToy SetActive true \n until free \n tap CarToy/Part2");
  EXPECT_EQ(finishes, 0);
}

// Only a tap selects or swaps; a drag, or a press held too long, shakes the part it began on and
// leaves it where it stood, unselected. A swap made during a shake still lands on the slots.
TEST_F(LevelPuzzleTest, ATouchThatIsNoTapShakesThePartAndMovesNothing) {
  OpenBoard("car_toy");
  const Ref<Node> first = player.Require("CarToy/Part1"), second = player.Require("CarToy/Part2");
  const Vec3 firstHome = first->LocalPosition(), secondHome = second->LocalPosition();
  // The first touch leaves the part and the second stays on it for too long; neither is a tap.
  for (const std::string_view touch :
       {"drag CarToy/Part1 to CarToy/Part3", "press CarToy/Part1 \n wait 0.4 \n release"}) {
    SCOPED_TRACE(touch);
    WALK(touch);
    // The largest distance over ten frames is kept, because a shaking part passes through its home
    // and a single look could find it there.
    float farthest = 0;
    for (int frame = 0; frame < 10; ++frame) {
      WALK("frames 1");
      farthest = std::max(farthest, Distance(first->LocalPosition(), firstHome));
    }
    EXPECT_GT(farthest, 0.05f);
    WALK("wait 0.5");
    EXPECT_NEAR(Distance(first->LocalPosition(), firstHome), 0, 1e-5);
    // A selected part is drawn larger, so a scale of about 1 shows that the touch selected
    // nothing.
    EXPECT_LT(first->LocalScale().x, 1.01f);
    EXPECT_EQ(first->Get<CarToyPart>()->currentPosition, 0);
  }
  // A close-up shut in the middle of a shake finds the part at home when it opens again.
  WALK(R"(drag CarToy/Part1 to CarToy/Part3
          frames 3
          call CarToy SetActive false
          wait 0.5
          call CarToy SetActive true
          frames 1)");
  EXPECT_NEAR(Distance(first->LocalPosition(), firstHome), 0, 1e-5);
  // Part1 is still shaking when it is tapped for the swap. Its glide must end on Part2's slot and
  // not on a place thrown off by the shake.
  WALK("drag CarToy/Part1 to CarToy/Part3 \n tap CarToy/Part2 \n tap CarToy/Part1 \n until free");
  EXPECT_NEAR(Distance(first->LocalPosition(), secondHome), 0, 1e-4);
  EXPECT_NEAR(Distance(second->LocalPosition(), firstHome), 0, 1e-4);
}

// Laid out solved, the toy is not won as it opens, but once a part swapped with itself has glided.
TEST_F(LevelPuzzleTest, APartSwappedWithItselfStaysAndIsLookedAtAfterItsGlide) {
  // The parts are listed in their final order, so the row is solved from the first frame.
  OpenWith(R"({"use": "puzzles/common/swap_row.json",
               "with": {"name": "CarToy", "controller": "CarToyController_1_5",
                        "part": "CarToyPart_1_5", "folder": "puzzles/car_toy",
                        "parts": [0, 1, 2, 3, 4], "first": [-3.6, -0.35], "pitch": 1.8,
                        "height": 4.4}})");
  const Ref<Node> part = player.Require("CarToy/Part2");
  const Vec3 home = part->LocalPosition();
  // The first tap selects the part and the second swaps it with itself. That swap moves nothing,
  // but it glides like any other, and the order is looked at when the glide ends.
  WALK(R"(wait 0.5
          expect field CarToy MinigameObject.isActive true
          tap CarToy/Part2
          tap CarToy/Part2
          expect sound C2LockButton times 2
          until free
          expect field CarToy MinigameObject.isActive false)");
  EXPECT_NEAR(Distance(part->LocalPosition(), home), 0, 1e-4);
  EXPECT_EQ(finishes, 1);
}

TEST_F(LevelPuzzleTest, AScrapWaitsForItsCueThenStaysOnTheTableOrGlidesBackWithoutWinning) {
  OpenWith(R"({"use": "puzzles/torn_picture/board.json", "with": {"start": "cue"}})");
  // Too early: the cue has not been raised, so the scrap must stay loose and touchable. The same
  // drag is made again after the cue.
  WALK("drag Scrap1 to Spot1 \n expect field Scrap1 BoxCollider.enabled true");
  game::level::RaiseReaction("cue");
  for (int i = 1; i <= 5; ++i) WALK(fmt::format("drag Scrap{0} to Spot{0}", i));
  // Let go 1.2 above its spot, the last scrap is too far off to be taken and stays lying where it
  // was dropped.
  WALK("drag Scrap6 to Spot6 + (0, 1.2) \n until free");
  const Ref<Node> scrap = player.Require("Scrap6");
  EXPECT_NEAR(scrap->LocalPosition().y, 0.15f, 0.05f);

  // This drop is off the table, so the scrap glides back to where it lay before, at 0.15. The
  // check called by the room must not find a win either, with five of the six scraps in place.
  WALK("drag Scrap6 to TornPicture + (0, -3.3) \n call TornPicture CheckGameFinished \n wait 0.5");
  EXPECT_NEAR(scrap->LocalPosition().y, 0.15f, 0.05f);
  EXPECT_EQ(finishes, 0);
}

TEST_F(LevelPuzzleTest, APieceThatIsHeldWhenItsBoardIsSwitchedOffGoesBack) {
  OpenWith(R"({"name": "Boards", "children": [
      {"use": "puzzles/torn_picture/board.json"}, {"use": "bench/tiles.json"}]})");
  const Ref<Node> picture = player.Require("TornPicture"), tiles = player.Require("Tiles");
  // A scrap and a tile belong to different boards, which are shown one at a time so that the other
  // cannot catch the touch.
  for (const std::string name : {"Scrap1", "SunTile"}) {
    picture->SetActive(name == "Scrap1");
    tiles->SetActive(name == "SunTile");
    const Ref<Node> piece = player.Require(name);
    const Vec3 home = piece->LocalPosition();
    WALK("press " + name + "\n move BenchZone in 0.4");
    EXPECT_GT(Distance(piece->LocalPosition(), home), 1) << name;
    // The parent of both boards goes off while the piece is held, and the release falls while it
    // is off, so the piece cannot wait for that release to go home.
    WALK(R"(call Boards SetActive false
            release
            call Boards SetActive true)");
    EXPECT_NEAR(Distance(piece->LocalPosition(), home), 0, 1e-3) << name;
    // Without its collider back the piece would be home but could not be picked up again.
    EXPECT_TRUE(piece->Get<Collider>()->IsRunning()) << name;
  }
}

TEST_F(LevelPuzzleTest, ASlowClickLeavesATileAsItLay) {
  OpenWith(R"({"use": "bench/tiles.json"})");
  // While it is held the tile has its collider off, which shows that it was picked up. Letting it
  // go on the spot must switch the collider on again and leave the tile at order 5 in the tray.
  WALK(R"(press SunTile
          frames 13
          expect field SunTile BoxCollider.enabled false
          release
          expect log Released: ScrollerCollider : True
          expect field SunTile BoxCollider.enabled true
          expect field SunTile Sprite.order 5
          tap CatTile
          expect field CatTile Sprite.maskInteraction VisibleInsideMask)");
}

TEST_F(LevelPuzzleTest, TheEdgeOfATakenPlaceStandsForItsTile) {
  OpenWith(R"({"use": "bench/tiles.json"})");
  // The sun lies on the cat's place by then. The last tap hits the edge of that place, and as the
  // place is taken it counts as a tap on the sun tile, so the cat tile is not put down.
  WALK("tap SunTile \n tap CatPlace \n tap CatTile \n tap CatPlace + (1.2, 0)");
  EXPECT_EQ(ParentOf("SunTile"), "CatPlace");
  EXPECT_EQ(ParentOf("CatTile"), "Tray");

  // A drag that ends on the same edge does put the cat down, and the sun tile goes back to the
  // tray.
  WALK("drag CatTile to CatPlace + (1.2, 0)");
  EXPECT_EQ(ParentOf("SunTile"), "Tray");
  EXPECT_EQ(ParentOf("CatTile"), "CatPlace");
  WALK("drag SunTile to SunPlace");
  EXPECT_EQ(finishes, 1);
}

TEST_F(LevelPuzzleTest, TheBagsInTheTrayStayCentredAndTakeBackOneThatIsDroppedThere) {
  OpenBoard("bags");
  // Each bag that is gone shifts the tray by 0.85 to keep the rest centred: 1.7 with two bags on
  // hooks, 0.85 once Bag1 is back. Dropped on nothing, Bag2 returns to its hook.
  WALK(R"(drag Bag1 to Hook1
          drag Bag2 to Hook2
          expect field Bags/Tray Tray.newScrollPos 1.7
          drag Bag1 to Bag4
          expect field Bags/Tray Tray.newScrollPos 0.85
          drag Bag2 to Bags + (0, 4)
          until free)");
  EXPECT_EQ(ParentOf("Bag1"), "Tray");
  // The position is relative to the parent, so nearly 0 means that the bag hangs exactly on its
  // place.
  EXPECT_NEAR(Length(Vec2(player.Require("Bag2")->LocalPosition())), 0, 1e-3);
}

TEST_F(LevelPuzzleTest, AShotIntoNothingIsAMiss) {
  OpenBoard("ants");
  // Every collider but the trigger's is switched off, so the shot meets nothing wherever the
  // sights happen to be.
  for (const auto& collider : player.Game().Root().GetAllBelow<Collider>()) {
    collider->SetEnabled(collider->node->name == "GunPoingClick");
  }
  // The miss holds the close-up while its sound plays and the sights are away; after 1.6 seconds
  // both are over.
  WALK(R"(tap GunPoingClick
          expect not free
          expect sound PrzegranaWminigrze
          wait 1.6
          expect free
          expect active Ants/Sights)");
}

TEST_F(LevelPuzzleTest, AShotDuringARestHoldsTheGunAndTakesNoSecondShot) {
  OpenBoard("ants");
  // Fired as the gun comes to a waypoint. The second tap falls into the first shot, so the counter
  // must stand at 1 and not at 2.
  WALK(R"(until field Ants AntMGController.currentIndex 2
          tap GunPoingClick
          tap GunPoingClick)");
  const Vec3 aim = player.Require("Ants/Sights")->Position();
  WALK("wait 1.7 \n expect field Ants AntMGController.antCounter 1");
  // The sights are compared exactly, since the gun must not creep on along its way while a shot is
  // being shown.
  EXPECT_EQ(player.Require("Ants/Sights")->Position(), aim);
  WALK("wait 0.3 \n expect free \n expect active Ants/Sights");
}

TEST_F(LevelPuzzleTest, AFastGunReachesEveryWaypointAndTurnsBackAtTheEnd) {
  // At this speed a single frame reaches far beyond the next waypoint. The index must still count
  // up to 5, and since the way is not a circle it then turns round and goes down to 4.
  OpenAnts(R"("speed": 100, "isCircular": false)");
  WALK(R"(until field Ants AntMGController.currentIndex 5
          until field Ants AntMGController.inReverse true
          expect field Ants AntMGController.currentIndex 4)");
}

// The first group's letter K: lamps 1, 3, 4, 5, 7, 10, 11, 13 and 15 lit.
TEST_F(LevelPuzzleTest, AStrokeSwitchesEachLampThatItEntersAndTheRestartPutsAllOut) {
  OpenBoard("lamp_letters_grid");
  // The stroke enters the first lamp, the second and the first again. That is three switches and
  // three sounds, and it leaves the first lamp off and the second on.
  WALK(R"(press LetterGrid/Letter1/Lamp1
          move LetterGrid/Letter1/Lamp2 in 0.2
          move LetterGrid/Letter1/Lamp1 in 0.2
          release
          expect field Letter1/Lamp1 HosSingleField.fieldState false
          expect field Letter1/Lamp2 HosSingleField.fieldState true
          expect sound C2LockButton times 3)");
  // A group that comes right lights its lamp with a chime, and going wrong puts it out silently.
  WALK(R"(tap Letter1/Lamp2
          tap Letter1/Lamp1
          tap Letter1/Lamp3
          tap Letter1/Lamp4
          tap Letter1/Lamp5
          tap Letter1/Lamp7
          tap Letter1/Lamp10
          tap Letter1/Lamp11
          tap Letter1/Lamp13
          tap Letter1/Lamp15
          expect active Done1
          expect sound E3Correct times 1
          tap Letter1/Lamp15
          expect not active Done1
          expect sound E3Correct times 1
          tap Letter1/Lamp15
          expect sound E3Correct times 2
          tap A.1.MI-Restart-Dugme
          expect not active Done1
          expect field Letter1/Lamp1 HosSingleField.fieldState false)");
  // One right letter is not the whole grid, and the restart has put even that one out.
  EXPECT_EQ(finishes, 0);
}

TEST_F(LevelPuzzleTest, ASlideThatIsNotMadeLeavesThePictureFreeToLeave) {
  OpenBoard("sliding_picture");
  for (const char* gesture :
       {"tap SlidingPicture/Tile9", "drag SlidingPicture/Tile8 to SlidingPicture/Tile5"}) {
    WALK(gesture);
    // Tested after each gesture, for a flag left set by a move that did not happen would keep the
    // close-up from being left.
    WALK("expect field SlidingPicture PuzzleMGController_C_5.isAnimationActive false");
  }
  // A tile away from the gap stays, and holds taps back for a moment.
  WALK(R"(tap SlidingPicture/Tile1
          expect log "Piece moved succes : False"
          expect field SlidingPicture PuzzleMGController_C_5.blockClick true
          wait 0.35
          expect field SlidingPicture PuzzleMGController_C_5.isAnimationActive false
          expect field Tile1 PuzzlePart_C_5.currentPosIndex 0)");
}

TEST_F(LevelPuzzleTest, AnimalsFillTheJigsawFromTheLeftAndItPlaysOnceAllAreThere) {
  // No animal is handed over beforehand, and the wanted ones are listed from the first bed to the
  // fifth.
  OpenWith(R"({"use": "puzzles/animal_jigsaw/board.json",
                "with": {"handed": [], "wanted": ["Bat", "Koala", "Spider", "Snake", "Kangoo"]}})");
  // Bat takes the first bed. None stands for no animal, and koala in small letters is not the name
  // Koala, so the second bed stays empty. With beds still empty the check must not switch on the
  // colliders for playing.
  WALK(R"(call Jigsaw PlaceElementOnEmptyPlace Bat
          call Jigsaw PlaceElementOnEmptyPlace None
          call Jigsaw PlaceElementOnEmptyPlace koala
          call Jigsaw CheckAllPartsDroped
          expect active Place1/bat
          expect not active Place2/koala
          expect field Place1 BoxCollider.enabled false)");
  // The fifth bat finds no empty bed; the beds are in order as they fill, so they win at once.
  WALK(R"(call Jigsaw PlaceElementOnEmptyPlace Koala
          call Jigsaw PlaceElementOnEmptyPlace Spider
          call Jigsaw PlaceElementOnEmptyPlace Snake
          call Jigsaw PlaceElementOnEmptyPlace Kangoo
          call Jigsaw PlaceElementOnEmptyPlace Bat
          expect active Place2/koala
          expect not active Place5/bat
          call Jigsaw CheckAllPartsDroped
          expect log "Check GAME FINISHED : True"
          expect field Place1 BoxCollider.enabled true)");
  // The beds were filled in the wanted order, so the check that starts the play also finds the
  // win, and reports it once.
  EXPECT_EQ(finishes, 1);
}

// The room may count a pair itself; the cards are won when as many are counted as there are pairs.
TEST_F(LevelPuzzleTest, TheCardsAreWonByTheMatchesThatAreCountedWhoeverCountsThem) {
  OpenBoard("memory_cards");
  // The number is the count of matches so far. This board has three pairs, so 0, 1 and 2 leave it
  // open and 3 wins it.
  WALK(R"(call Memory CheckFinish 0
          call Memory CheckFinish 1
          call Memory CheckFinish 2
          expect field Memory MinigameObject.isActive true
          call Memory CheckFinish 3
          expect field Memory MinigameObject.isActive false
          expect sound D3UkonczenieLabiryntu times 1)");
  EXPECT_EQ(finishes, 1);
}

TEST(TelevisionTest, TheRedWindowBeginsAbove1point4AsAFloatAndTheGreenAtMinus1point9) {
  // Red comes first, then green, then blue. Red at exactly 1.4 is still outside its window.
  EXPECT_FALSE(TelevisionTuned(1.4f, -1.4f, 0.85f));
  // The very next float above 1.4 is inside, so nothing lies between the last red refused and the
  // first one taken.
  EXPECT_TRUE(TelevisionTuned(std::nextafter(1.4f, 2.f), -1.4f, 0.85f));
  // Green takes in -1.9 itself. Of the other values tried here, red refuses 2.0 and green refuses
  // -0.9, while blue takes 0.5 and refuses 1.2.
  EXPECT_TRUE(TelevisionTuned(1.7f, -1.9f, 0.85f));
  EXPECT_FALSE(TelevisionTuned(2.0f, -1.4f, 0.85f));
  EXPECT_FALSE(TelevisionTuned(1.7f, -0.9f, 0.85f));
  EXPECT_TRUE(TelevisionTuned(1.7f, -1.4f, 0.5f));
  EXPECT_FALSE(TelevisionTuned(1.7f, -1.4f, 1.2f));
}

TEST_F(LevelPuzzleTest, ASliderStopsAtTheEndOfItsTrackAndIsTestedOnlyWhenReleasedOverASlider) {
  OpenBoard("television");
  WALK("drag Tracks/TV-Slider-Red to Tracks/TV-Slider-Red + (9, 0) in 0.5");
  // The drag asks for nine units, but the track ends at 2.5.
  EXPECT_FLOAT_EQ(player.Require("TV-Slider-Red")->LocalPosition().x, 2.5f);
  // Blue is moved into its window and the finger then goes up off the slider. The slider keeps to
  // its track, so all three are right, yet the release over nothing does not test them; the tap on
  // the slider does.
  WALK(R"(drag Tracks/TV-Slider-Red to Tracks/RedWindow in 0.5
          drag Tracks/TV-Slider-Green to Tracks/GreenWindow in 0.5
          press Tracks/TV-Slider-Blue
          move Tracks/BlueWindow in 0.3
          move Tracks/BlueWindow + (0, 1.5) in 0.3
          release
          expect field Television MinigameObject.isActive true
          tap Tracks/TV-Slider-Blue
          until field Television MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

// A shake that a second tap catches starts again from where the thing stood, and ends there, as
// does one cut short by the responder's switching off.
TEST_F(LevelPuzzleTest, TheClickRespondersAnswerATapThatEndsWhereItBegan) {
  OpenWith(R"({"name": "Clicks",
               "components": [{"type": "CustomClickController_D_1", "playSound": true, "objForAnim": "Box"},
                              "CustomSpineClickController_D_1"],
               "children": [{"name": "Box", "position": [1, 0, -0.1],
                             "components": [{"type": "BoxCollider", "size": 1}]},
                            {"name": "Shelf", "position": [-2, 0, -0.1],
                             "components": [{"type": "BoxCollider", "size": 1}]}]})");
  const Ref<Node> box = player.Require("Box");
  const Vec3 home = box->LocalPosition();
  // Both components watch the same tap: one shakes the box and sounds, the other raises the
  // reaction.
  WALK(
      "tap Box \n frames 3 \n expect reaction spine_suitcase_click \n expect sound ButtonNegative "
      "times 1");
  EXPECT_NE(box->LocalPosition(), home);
  // This tap comes while the first shake is running. The comparisons below are exact, so even a
  // small drift from one shake to the next would show.
  WALK("tap Box \n frames 3");
  EXPECT_NE(box->LocalPosition(), home);
  WALK("frames 30");
  EXPECT_EQ(box->LocalPosition(), home);
  EXPECT_EQ(box->LocalRotation(), Quat());
  // The history is emptied first, or the reaction of the earlier taps would be found. A touch that
  // begins on the box and ends on the shelf is no tap.
  WALK("forget \n drag Box to Shelf \n expect not reaction spine_suitcase_click");
  WALK("tap Box \n frames 3 \n call Clicks SetActive false \n frames 1");
  EXPECT_EQ(box->LocalPosition(), home);
  EXPECT_EQ(box->LocalRotation(), Quat());
}

TEST_F(LevelPuzzleTest, ATapJustAsAShakeComesToRestShakesAgain) {
  OpenWith(R"({"name": "Clicks",
               "components": [{"type": "CustomClickController_D_1", "objForAnim": "Box"}],
               "children": [{"name": "Box", "position": [1, 0, -0.1],
                             "components": [{"type": "BoxCollider", "size": 1}]}]})");
  const Ref<Node> box = player.Require("Box");
  const auto clicks = player.Require("Clicks")->Get<game::world_d::CustomClickController_D_1>();
  const Vec3 home = box->LocalPosition();
  WALK("tap Box \n frames 3");
  // Goes on frame by frame to the first one in which the box is exactly home again, and gives up
  // after 60.
  for (int frame = 0; frame < 60 && box->LocalPosition() != home; ++frame) player.Frames(1);
  ASSERT_EQ(box->LocalPosition(), home);
  // Called directly, because a scripted tap takes frames of its own and would miss this moment.
  clicks->SelefClickTrigger();
  player.Frames(2);
  EXPECT_NE(box->LocalPosition(), home);
  player.Frames(30);
  EXPECT_EQ(box->LocalPosition(), home);
}

// A relay switched off before it began to listen stays deaf, and listens once when it is back.
TEST_F(LevelPuzzleTest, TheScalesStartOnceAllThreeGoodsArePlacedWhateverCameBetween) {
  OpenWith(R"({"name": "Goods"})");
  using game::level::CompletionType;
  using game::level::RaiseReaction;
  const Ref<Node> relay = player.Require("Goods")->AddChild("Relay");
  relay->Add<game::world_d::Cell_D_2_Controller>();
  const auto placeAll = [] {
    for (const char* goods : {"chocolate_placed", "bananas_placed", "coffe_placed"})
      RaiseReaction(goods);
  };
  WALK("wait 0.5");
  // Half a second after its start the relay is not listening yet. Going off now must cancel that,
  // so the goods placed a second and a half after the start are not heard.
  relay->SetActive(false);
  WALK("wait 1");
  placeAll();
  WALK("expect not reaction start_scales_mg");

  relay->SetActive(true);
  WALK("wait 1.5");
  RaiseReaction("chocolate_placed");
  // A reaction of this type does not count as a placing, so with the chocolate and the bananas
  // there are still two goods of three.
  RaiseReaction("coffe_placed", CompletionType::BeforeHint);
  RaiseReaction("bananas_placed");
  WALK("expect not reaction start_scales_mg");
  RaiseReaction("coffe_placed");
  WALK("expect reaction start_scales_mg times 1");
  // All three again, after the scales have started: the relay has done its work and the count
  // stays at 1.
  placeAll();
  WALK("expect reaction start_scales_mg times 1");
}

TEST_F(LevelPuzzleTest, AWrongArrowShowsRedAndStartsOverAndAButtonLetGoAnywhereComesUp) {
  OpenBoard("gamepad");
  // Up is right as the first arrow and wrong as the second, which turns the green light red and
  // starts over. The right button is pressed and left before the release, so it comes up again
  // without counting, and the sounds stay at 2.
  WALK(R"(tap GamePad/UpButton
          expect active UpGreen
          tap GamePad/UpButton
          expect active UpRed
          expect not active UpGreen
          wait 0.6
          expect not active UpRed
          press GamePad/RightButton
          expect active RightButton/Pressed
          move GamePad/RightButton + (0, 3) in 0.2
          release
          expect not active RightButton/Pressed
          expect not active RightGreen
          expect sound E1GamepadButton times 2)");
  // The whole solution from its first arrow, which works only if nothing of the attempts above is
  // left over.
  WALK("include tests/walks/puzzles/gamepad.steps");
  EXPECT_EQ(finishes, 1);
}

TEST_F(LevelPuzzleTest, TheLidTakesEachTileOnceAndClearsAfterAWrongOrMalformedSum) {
  OpenBoard("math_box");
  // 74 without a sign is refused, and Tile_7 is still taken afterwards. With the minus and the 9
  // added it is refused again and the tiles are given back. The third try, 6 + - 2, has two signs
  // in a row and is no sum.
  WALK(R"(tap MathBox/Tile_7
          tap MathBox/Tile_4
          tap MathBox/Equals
          expect sound F3BledneRozwiazanie times 1
          expect field Tile_7 BoxCollider.enabled false
          tap MathBox/Tile_minus
          tap MathBox/Tile_9
          tap MathBox/Equals
          expect sound F3BledneRozwiazanie times 2
          expect field Tile_7 BoxCollider.enabled true
          tap MathBox/Tile_6
          tap MathBox/Tile_plus
          tap MathBox/Tile_minus
          tap MathBox/Tile_2
          tap MathBox/Equals
          expect sound F3BledneRozwiazanie times 3
          expect field MathBox MinigameObject.isActive true)");
  WALK("include tests/walks/puzzles/math_box.steps");
  EXPECT_EQ(finishes, 1);
}

TEST_F(LevelPuzzleTest, AGoodWithNoPlaceLeftOnItsPanGoesBackAndATapOnThePanTakesOneBack) {
  OpenBoard("balance");
  // The left pan has no place for a second baguette, so the 60 goes back and weight and count stay
  // at 40 and 1. Dropped on another good it goes back as well. A tap on the baguette in the pan
  // returns the 40 to the table.
  WALK(R"(drag Balance/Baguette40 to DropSpotLeftWeight in 0.4
          until free
          drag Balance/Baguette60 to DropSpotLeftWeight in 0.4
          until free
          expect active Balance/Baguette60
          expect field Balance Cell_F_4_CrossBar_Controller.leftWeight 40
          expect field Balance Cell_F_4_CrossBar_Controller.counter 1
          drag Balance/Baguette60 to Balance/Macaron10 in 0.4
          until free
          expect active Balance/Baguette60
          tap LeftBaguette1
          wait 0.6
          expect active Balance/Baguette40
          expect field Balance Cell_F_4_CrossBar_Controller.leftWeight 0
          expect field Balance Cell_F_4_CrossBar_Controller.counter 0)");
  EXPECT_EQ(finishes, 0);
}

// A block only tapped in its bed, or refused on its way out, keeps the bed to itself.
TEST_F(LevelPuzzleTest, ABedStaysTakenByABlockThatWasTappedOrSentBack) {
  OpenBoard("block_slots");
  // SunBlock keeps the bed through a tap and through a drag to the edge of the screen, which is
  // refused and counts as the second wrong sound. MoonBlock is therefore sent away both before and
  // after it, and the bed reads as taken to the end.
  WALK(R"(drag BlockSlots/SunBlock to BlockSlots/Bed1 in 0.4
          until free
          expect sound G5Tarcza times 1
          tap BlockSlots/SunBlock
          until free
          drag BlockSlots/MoonBlock to BlockSlots/Bed1 in 0.4
          until free
          expect sound G5WrongCode times 1
          drag BlockSlots/SunBlock to screen (0.5, 0.02) in 0.4
          until free
          expect sound G5WrongCode times 2
          drag BlockSlots/MoonBlock to BlockSlots/Bed1 in 0.4
          until free
          expect sound G5WrongCode times 3
          expect field BlockSlots PuzzleController_G_5.pos_taken_1 true)");
  EXPECT_EQ(finishes, 0);
}

// Where two beds overlap, a block dropped in both is refused if either holds a block already.
TEST_F(LevelPuzzleTest, ABlockInTwoBedsIsSentBackIfEitherIsTaken) {
  OpenBoard("block_slots");
  const Ref<Node> board = player.Require("BlockSlots");
  // Moved close to the first bed, so that the two overlap. A spot at -1.5 then lies in the second
  // alone and one at -2.5 in both.
  player.Require("BlockSlots/Bed2")->SetLocalPosition(Vec3(-2, 1.5f, 0.02f));
  board->AddChild("SecondOnly")->SetLocalPosition(Vec3(-1.5f, 1.5f, 0));
  board->AddChild("Both")->SetLocalPosition(Vec3(-2.5f, 1.5f, 0));
  // The first bed is empty when MoonBlock is dropped in both, but the second holds SunBlock, so
  // the block is refused and the first bed stays free.
  WALK(R"(drag BlockSlots/SunBlock to BlockSlots/SecondOnly in 0.4
          until free
          expect field BlockSlots PuzzleController_G_5.pos_taken_2 true
          expect field BlockSlots PuzzleController_G_5.pos_taken_1 false
          drag BlockSlots/MoonBlock to BlockSlots/Both in 0.4
          until free
          expect sound G5WrongCode times 1
          expect field BlockSlots PuzzleController_G_5.pos_taken_1 false)");
}

// The sticks are a room's; here they stand beside the board. Each colour has a stick for each
// place.
TEST_F(LevelPuzzleTest, TheLightSticksFollowEveryTapAndTheLampsAreJudgedOnceTheyMayBeTappedAgain) {
  OpenWith(R"({"name": "Room", "children": [
      {"use": "puzzles/hanging_lamps/board.json", "with": {"wanted": {"blue": 1, "green": 0, "red": 2, "purple": 3}}},
      {"name": "Sticks", "components": [{"type": "LightstickSceneController",
          "redObjs": [{"repeat": 4, "yield": "@Red${number}"}], "blueObjs": [{"repeat": 4, "yield": "@Blue${number}"}],
          "greenObjs": [{"repeat": 4, "yield": "@Green${number}"}], "purpleObjs": [{"repeat": 4, "yield": "@Purple${number}"}]}],
       "children": [{"each": ["Red", "Blue", "Green", "Purple"], "name": "${item}Sticks", "children": [
           {"repeat": 4, "name": "${item}${number}"}]}]}]})");
  // Tapping blue and then green swaps them. Places count from 0 and sticks from 1, so blue in
  // place 1 lights Blue2 and green in place 0 lights Green1. The sticks change at once, while the
  // win comes between 0.3 and 0.6 seconds later.
  WALK(R"(expect active Blue1
          expect not active Blue2
          tap Rail/BlueLamp
          tap Rail/GreenLamp
          expect active Blue2
          expect active Green1
          expect not active Blue1
          wait 0.3
          expect field Lamps MinigameObject.isActive true
          wait 0.3
          expect field Lamps MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

// Steps of 1 and 2 count quarter turns round to 0.
TEST(TurningCardsTest, ACardCountsItsQuarterTurnsRound) {
  using game::world_f::NextCardState;
  const struct {
    int state, step, next;
  } cases[] = {{0, 1, 1}, {2, 1, 3}, {3, 1, 0}, {0, 2, 2}, {2, 2, 0}, {1, 2, 3}, {3, 2, 1}};
  for (const auto& turn : cases) {
    EXPECT_EQ(NextCardState(turn.state, turn.step), turn.next) << turn.state << " + " << turn.step;
  }
}

// A hexagon's light goes round its lamps, and the deal draws each lamp once, whatever it draws.
TEST(HexagonLampsTest, ALightGoesRoundItsLampsAndADealHandsOutDistinctLamps) {
  using namespace game::world_e;
  EXPECT_EQ(NextLamp(2, 6), 3);
  EXPECT_EQ(NextLamp(5, 6), 0);
  // From 4 the taps go to 5, 0 and 1, which makes 3: taps run one way and pass the end.
  EXPECT_EQ(TapsToLamp(4, 1, 6), 3);
  EXPECT_EQ(TapsToLamp(1, 4, 6), 3);
  EXPECT_EQ(TapsToLamp(3, 3, 6), 0);
  EXPECT_EQ(DealLamps(4, [](int) { return 0; }), (List<int>{0, 1, 2, 3}));
  EXPECT_EQ(DealLamps(4, [](int n) { return n - 1; }), (List<int>{3, 2, 1, 0}));
  // The draw picks a position among the lamps still left. Position 2 of 0, 1, 2, 3 is 2; position
  // 1 of 0, 1, 3 is 1; position 1 of 0, 3 is 3; and 0 remains.
  EXPECT_EQ(DealLamps(4, [](int n) { return n / 2; }), (List<int>{2, 1, 3, 0}));
  // Dealt 1 and 0, two hexagons of two lamps that want 0 and 1 need a tap each.
  EXPECT_EQ(WorstDealTaps({0, 1}, {2, 2}), 2);
  // The worst deal puts each light one lamp past its goal, 1, 2 and 0 for the goals 0, 1 and 2,
  // which costs two taps on each hexagon.
  EXPECT_EQ(WorstDealTaps({0, 1, 2}, {3, 3, 3}), 6);
}

// Set on its goals, the brooch is not won until a tap is tested: a whole round of one setting's
// lamps wins it, a drag moves no light, and once won, taps change nothing.
TEST_F(LevelPuzzleTest, TheBroochIsWonOnlyByATapAndAWholeRoundOfLampsComesBackToTheStart) {
  OpenBoard("hexagon_lamps");
  // The calls put the lights on their goals without a tap, so nothing is tested yet. Six taps take
  // Ruby from 4 through 5, 0, 1, 2 and 3 back to 4, and only the last of them wins. The seventh
  // neither moves the light nor sounds.
  WALK(R"(call Emerald HexagonPart_2_5.SetUpCurrentPosition 5
          call Ruby HexagonPart_2_5.SetUpCurrentPosition 4
          call Topaz HexagonPart_2_5.SetUpCurrentPosition 2
          call Sapphire HexagonPart_2_5.SetUpCurrentPosition 1
          expect active Ruby/Lamp4
          expect not active Ruby/Lamp3
          drag Ruby to Ruby + (0, 0.2) in 0.6
          expect field Ruby HexagonPart_2_5.currentPosition 4
          expect field HexLamps MinigameObject.isActive true
          tap Ruby
          expect field Ruby HexagonPart_2_5.currentPosition 5
          tap Ruby
          expect field Ruby HexagonPart_2_5.currentPosition 0
          expect active Ruby/Lamp0
          expect not active Ruby/Lamp5
          tap Ruby
          tap Ruby
          tap Ruby
          expect field HexLamps MinigameObject.isActive true
          tap Ruby
          expect field HexLamps MinigameObject.isActive false
          expect log "GAME FINISHED!!!!"
          expect sound E3Correct times 1
          expect sound C2LockButton times 6
          tap Ruby
          expect field Ruby HexagonPart_2_5.currentPosition 4
          expect sound C2LockButton times 6)");
  EXPECT_EQ(finishes, 1);
}

// Each of a plate's cards turns, its picture and its count alike, and a drag let go over a plate
// turns it as a tap does.
TEST_F(LevelPuzzleTest, APlateTurnsBothItsCardsAndADragLetGoOverItCounts) {
  OpenBoard("turning_cards");
  // This plate turns its two cards by a half, so their state goes from 0 to 2, and the moon, which
  // is not on it, stays at 0.
  WALK(R"(tap TurningCards/MatchSlot4
          expect field SunCard CardState.cardState 2
          expect field HeartCard CardState.cardState 2
          expect field MoonCard CardState.cardState 0)");
  EXPECT_EQ(RoundAngle(player.Require("SunCard")->Angle()), 180);
  // The drag begins above the plate and ends on it. This plate turns by a quarter, which takes the
  // sun from 2 to 3 and the moon from 0 to 1.
  WALK(R"(drag TurningCards/MatchSlot1 + (0.3, 1.8) to TurningCards/MatchSlot1 in 0.4
          expect field SunCard CardState.cardState 3
          expect field MoonCard CardState.cardState 1)");
  // A card turns towards smaller angles, so one quarter from 0 reads 270 and not 90.
  EXPECT_EQ(RoundAngle(player.Require("MoonCard")->Angle()), 270);
  // With the tap and the drag above, these four make six turns, and there is one sound for each.
  WALK(R"(tap TurningCards/MatchSlot4
          tap TurningCards/MatchSlot3
          tap TurningCards/MatchSlot3
          expect field TurningCards MinigameObject.isActive true
          tap TurningCards/MatchSlot4
          expect sound C2LockButton times 6
          until field TurningCards MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

// A record let go beside the deck goes back to the rack and the deck plays on; one let go on it
// gives the deck's record back, and only its own events run.
TEST_F(LevelPuzzleTest, ARecordOnTheDeckGivesBackTheOneThatWasPlaying) {
  OpenBoard("vinyl_player");
  // While it plays, a record is hidden in the rack and cannot be touched; the disc on the deck
  // stands for it. When Record3 takes over, Record1 comes back with its label. Neither is the
  // wanted one, so the minigame is still open after the wait.
  WALK(R"(drag VinylPlayer/Record1 to VinylPlayer/Platter in 0.4
          until active Disc1
          expect field Record1 Sprite.enabled false
          expect field Record1 CircleCollider.enabled false
          drag VinylPlayer/Record3 to VinylPlayer/Platter + (-2.6, 0) in 0.4
          frames 2
          expect field Record3 Sprite.enabled true
          expect active Disc1
          drag VinylPlayer/Record3 to VinylPlayer/Platter in 0.4
          until active Disc3
          expect not active Disc1
          expect field Record1 Sprite.enabled true
          expect field Record1/Label Sprite.enabled true
          expect field Record3/Label Sprite.enabled false
          wait 2
          expect field VinylPlayer MinigameObject.isActive true)");
  EXPECT_EQ(finishes, 0);
}

// A record's events wait while the close-up is shut, so the one that the badge asks for still ends
// the minigame.
TEST_F(LevelPuzzleTest, TheWantedRecordEndsTheMinigameThoughTheCloseUpShutAsItPlayed) {
  OpenBoard("vinyl_player");
  WALK(R"(drag VinylPlayer/Record2 to VinylPlayer/Platter in 0.4
          wait 0.5)");
  // Shut half a second into the record, before its last event has come.
  ForceCloseUpShut();
  // Longer than the record needs to finish the minigame when the close-up is open, so the count of
  // 0 shows that its events are waiting.
  WALK("wait 3");
  EXPECT_EQ(finishes, 0);
  OpenCloseUp();
  // The minigame is still open just after the reopening and then ends by itself. The further two
  // seconds would show a second finish.
  WALK(R"(expect field VinylPlayer MinigameObject.isActive true
          until field VinylPlayer MinigameObject.isActive false
          wait 2)");
  EXPECT_EQ(finishes, 1);
}

// Whenever the rod rests and no finger is down, the close-up can be left: after a fish sends the
// rising rod back, after a release off the pond, and after a press once the board is skipped. The
// fish and the key wait off the pond.
TEST_F(LevelPuzzleTest, TheFishingRodNeverKeepsTheCloseUpShutOnceItRests) {
  OpenBoard("fishing");
  for (const char* drifting : {"Key", "Perch", "Carp", "Trout"}) {
    // Puts what drifts back to its start, away from the hook, so that nothing but the calls below
    // can be caught.
    WALK(fmt::format("call {} MovableObject.ResetObjectOnLevelEnd", drifting));
  }
  // The rod is held up for 0.8 seconds and then sent back by a fish, after which the close-up is
  // free. The second press leaves the pond before its release, and the close-up must be freed
  // again within a second.
  WALK(R"(press Fishing/FishMiniGameController
          wait 0.8
          expect not free
          release
          frames 3
          call Fishing FishMGController.CheckFinish Fish
          frames 2
          expect free
          press Fishing/FishMiniGameController
          move screen (0.5, 0.99) in 0.1
          release
          expect not free
          wait 1
          expect free)");
  EXPECT_NEAR(player.Require("Rod")->LocalPosition().y, -2.6f, 0.1f);
  WALK(R"(tap Fishing/FishMiniGameController
          wait 1)");
  EXPECT_NEAR(player.Require("Rod")->LocalPosition().y, 1.6f, 0.1f);
  // Once the skip is confirmed a tap on the pond must not take hold of the close-up again, though
  // the board closes a little later.
  WALK(R"(tap SkipPuzzle
          wait 0.5
          tap Yes
          tap Fishing/FishMiniGameController
          expect free
          until field Fishing MinigameObject.isActive false)");
  EXPECT_EQ(finishes, 1);
}

// The key is caught once, though the hook touch it again; a fish still sends the rod back.
TEST_F(LevelPuzzleTest, TheKeyIsCaughtOnceAndAFishStillSendsTheRodBack) {
  OpenBoard("fishing");
  // The walk catches the key and wins. The two calls stand for the hook touching the key once more
  // and then a fish.
  WALK(R"(include tests/walks/puzzles/fishing.steps
          call Fishing FishMGController.CheckFinish Key
          call Fishing FishMGController.CheckFinish Fish)");
  EXPECT_NEAR(player.Require("Rod")->LocalPosition().y, 1.6f, 0.01f);
  WALK("wait 1 \n expect sound E3Correct times 1");
  const auto& log = player.history["log"];
  // The lines are counted, because the question is not whether the win was logged but whether it
  // was logged a second time.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return Contains(line, "GAME FINISHED"); }),
            1);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
