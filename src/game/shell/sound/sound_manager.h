#pragma once

#include <map>

#include "game/prelude.h"
#include "game/shell/sound/sound_item.h"

namespace engine {
class Mixer;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game::shell {

// The sound fields of a reaction record, which derives from this.
struct ReactionSound {
  static void Describe(Type<ReactionSound>& type);

  SoundItem soundItem = SoundItem::Sound1;
  float soundVolume = 1;
  bool loopSound = false;
  float disableSoundAfter = 0;  // seconds; 0 lets it play on
  bool fadeInSound = false;
  bool fadeOutSound = false;
  float fadeInSoundLength = 0;
  float fadeOutSoundAfter = 0;
  float fadeOutSoundLength = 0;
  bool stopOtherSounds = false;
};

// Plays every effect and song, from one source for each loaded clip. A sound that is not loaded is
// silence. The player's switches act on the mixer, so a muted sound still plays.
class SoundManager : public Component {
 public:
  // Names the mixer group of a clip, and decides when it is released.
  NESTED_ENUM(SoundType, Music, LevelSounds, UISounds);

  static void Describe(Type<SoundManager>& type);

  // Restarts the sound, with the loop and volume that it last had.
  void PlaySound(SoundItem item);
  // A sound that is already playing goes on, with these settings.
  void PlaySound(SoundItem item, bool loop, float volume);
  void StopSound(SoundItem item);
  void StopAllSounds();
  Routine StopSoundAfter(SoundItem item, float delay);
  void FadeInSound(SoundItem item, float fadeLength, float volume);
  void FadeInSound(SoundItem item, float fadeLength, bool loop, float volume);
  void FadeOutSound(SoundItem item, float fadeLength);
  void FadeOutSoundAfter(SoundItem item, float fadeLength, float delay);
  void PlayReactionSound(const ReactionSound& record);
  void StopReactionSound(const ReactionSound& record);

  float GetSoundLength(SoundItem item) const;
  Ref<SoundSource> GetSoundFromID(SoundItem item) const;

  // The player's switches, which are stored.
  void SetSound(bool on);
  void SetMusic(bool on);
  // For an intro or a melody puzzle: switches the music without touching the stored setting.
  void SetMusicTemporarily(bool on);
  // The player's stored switch, whatever a puzzle has switched for the moment.
  bool IsMusicSwitchedOn() const;

  void LoadSoundsForLevel(const std::string& levelName);
  void LoadMusicForWorld(const std::string& name);
  void PlayLevelSong();
  void PlayMenuSong();
  // Moves on through the cycle of level songs.
  SoundItem ReturnLevelMusic();

  static inline Ref<SoundManager> instance;
  static inline PerWorld<bool> soundOn{true};
  static inline PerWorld<bool> musicOn{true};
  static inline PerWorld<bool> playMusicForLevel_OnLoad{false};
  static inline PerWorld<int> level_music_id{0};
  // None while the song of a new level is still to be chosen.
  static inline PerWorld<SoundItem> level_music_item{SoundItem::song_001};

 private:
  struct AudioSourceWithProperty {
    Ref<SoundSource> audioSource;
    SoundType type;
  };

  void OnCreate() override;
  void ReadSwitches();

  AudioSourceWithProperty* Find(SoundItem item);
  void StartFadeOut(SoundItem item, float fadeLength);
  void StartLevelSong();

  Routine LoadLabelled(List<std::string> labels, SoundType type);
  void LoadSongs();
  void InstantiateSound(SoundType type, const Ref<SoundClip>& clip);
  void Release(SoundType type);

  Ref<Mixer> defaultAudioMixer;
  std::map<SoundItem, AudioSourceWithProperty> mySoundPool;
  RoutineHandle levelSoundLoader;
  RoutineHandle musicLoader;
  bool menuSongWanted = false;
};

// Plays an effect if there is a sound manager.
void PlaySound(SoundItem item);

// What a sound is to the lint, which checks that a room loads each sound that its objects play.
inline constexpr std::string_view kSoundNames = "sound";
// Tells the lint that the object plays this sound; None is silence.
void Plays(Expectations& expect, SoundItem item);
void Plays(Expectations& expect, std::initializer_list<SoundItem> items);

}  // namespace game::shell
