/*
 * Plays the shell's sounds in a scene of their own and checks what is heard as game time passes:
 * how long a clip lasts, what a fade does to the volume, which song wins when two are asked for,
 * and what a restart keeps. Each test starts five frames after a first LoadLevel. Direct calls on
 * the sound manager and the steps in WALK act on the same running game, so their order matters.
 */
#include "engine/audio/sound_source.h"
#include "game/shell/sound/mixer_controller.h"
#include "game/shell/sound/sound_components.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::shell;

// The sound manager by itself, with its interface sounds and first songs loaded.
class SoundTest : public GameTest {
 protected:
  SoundTest() {
    player.mainScene = "shell/sound.json";
    player.Game();
    LoadLevel();
    player.Frames(5);
  }

  static SoundManager& Sounds() { return *SoundManager::instance; }
  static void LoadLevel() {
    // The item is static, so it is cleared before the load to keep an earlier choice from carrying
    // over.
    SoundManager::level_music_item = SoundItem::None;
    Sounds().LoadMusicForWorld("Level_Without_Music");
  }

  static constexpr SoundItem kSong = SoundItem::Menu_Song_1;
};

TEST_F(SoundTest, AnEffectLastsAsLongAsItsClipAndOnlyThePlainPlayRestartsIt) {
  const float length = Sounds().GetSoundLength(SoundItem::Win_Screen);
  ASSERT_GT(length, 0.5f);
  PlaySound(SoundItem::Win_Screen);
  player.Wait(length - 0.1f);
  // This call comes 0.1 seconds before the clip ends, and the walk listens 0.2 seconds later. A
  // restarted clip of more than 0.5 seconds would still be heard then.
  Sounds().PlaySound(SoundItem::Win_Screen, false, 1);
  WALK("expect hearing Win_Screen\nwait 0.2\nexpect not hearing Win_Screen");
  PlaySound(SoundItem::Win_Screen);
  PlaySound(SoundItem::Win_Screen);
  PlaySound(SoundItem::None);
  // The three are the plain calls with Win_Screen; neither the manager's own call nor None adds to
  // the count.
  WALK("expect sound Win_Screen times 3");
  EXPECT_EQ(TableOf<SoundItem>().ValueOf("Tutorial_Zelvor"), 895);
}

TEST_F(SoundTest, AFadeOutRunsOnToItsStopWhateverIsPlayedMeanwhileAndKeepsTheVolume) {
  const Ref<SoundSource> source = Sounds().GetSoundFromID(kSong);
  Sounds().PlaySound(kSong, true, 0.6f);
  Sounds().FadeOutSound(kSong, 2);
  player.Wait(1);
  // Halfway through the 2 seconds, 0.6 has sunk to 0.3. The plain play that follows does not
  // disturb this: after 1.5 seconds a quarter is left, 0.15.
  EXPECT_NEAR(source->volume, 0.3f, 0.02f);
  PlaySound(kSong);
  player.Wait(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->volume, 0.15f, 0.02f);
  player.Wait(0.6f);
  EXPECT_FALSE(source->IsPlaying());
  // Once the fade has stopped the source, it puts back the volume from before.
  EXPECT_EQ(source->volume, 0.6f);

  Sounds().FadeInSound(kSong, 1, 0.8f);
  player.Wait(0.5f);
  // Stopping in the middle of a fade in keeps the source silent, yet the volume still ends at the
  // fade's goal of 0.8.
  Sounds().StopSound(kSong);
  player.Wait(0.6f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0.8f);

  Sounds().FadeOutSound(kSong, 1);
  Sounds().FadeOutSoundAfter(kSong, 1, 0.5f);
  PlaySound(kSong);
  LoadLevel();
  player.Wait(2);
}

TEST_F(SoundTest, TheMusicLastAskedForStartsOnceItIsLoaded) {
  // Each LoadLevel moves on by one song, and the third comes round to song_001. The load after the
  // loop would therefore bring song_002, which the later request for the menu song displaces.
  for (const std::string song : {"song_002", "song_003", "song_001"}) {
    LoadLevel();
    Sounds().PlayLevelSong();
    WALK("until hearing " + song + "\nexpect hearing Environment_Gameplay");
  }
  LoadLevel();
  Sounds().PlayLevelSong();
  Sounds().PlayMenuSong();
  WALK("until hearing Menu_Song_1\nexpect not hearing song_002");
}

TEST_F(SoundTest, OnlyThePlayersOwnSwitchesOutliveTheRun) {
  Sounds().PlayMenuSong();
  MixerController::instance->BlockSoundsForAds();
  // Blocks are not counted: one unblock lifts both.
  MixerController::instance->BlockSoundsForAds();
  WALK("wait 1.1\nexpect not hearing Menu_Song_1");
  MixerController::instance->UnblockSoundsForAds();
  WALK("until hearing Menu_Song_1");

  Sounds().SetMusicTemporarily(false);
  Sounds().SetSound(false);
  WALK("wait 1.2\nexpect not hearing Menu_Song_1\nrestart\nframes 1");
  EXPECT_TRUE(*SoundManager::musicOn);
  EXPECT_FALSE(*SoundManager::soundOn);
}

TEST_F(SoundTest, SceneComponentsPlayByIdByDelayAndByDistance) {
  Build(
      R"({"name": "Props", "tag": "MainCamera", "components": [{"type": "Camera", "size": 6}], "children": [
    {"name": "Bell", "components": [{"type": "AnimationSounds", "animSounds": [
      {"animSoundID": "ring", "soundItem": "Shop_Click", "delay": 0.5}]}]},
    {"name": "Hum", "components": [{"type": "PlayStopSoundZZ", "soundIDZZ": "DialogOpen", "delay": 1}]},
    {"name": "Tap", "position": [2, 0], "components": ["SoundSource", "Fake3dAudioSource"]}]})");
  // The bell rings half a second after its call, while Hum is switched off before its delay of one
  // second is over and so stays silent.
  WALK(R"(call Bell PlaySound ring
          call Hum SetActive false
          expect not sound Shop_Click
          wait 2
          expect sound Shop_Click
          expect not sound DialogOpen
          expect field Tap SoundSource.volume 0.5
          call Bell PlaySound knock
          expect error anim sound not found)");
}

}  // namespace
}  // namespace tests
