/*
 * Keeps a pool of sound sources, one for each catalogue item, and plays, stops and fades them by
 * item. Clips are fetched by label in three groups: interface sounds at creation, level sounds and
 * music on request, where a new request first releases the old group. A song asked for before its
 * music has loaded is remembered and started when loading ends. The sound and music switches live
 * in the stored settings and in static state, and the mixer controller is told when they change
 * here.
 */
#include "game/shell/sound/sound_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/content/delivery.h"
#include "engine/host/stored_settings.h"
#include "game/shell/sound/mixer_controller.h"
#include "game/shell/stored_keys.h"

namespace game::shell {
namespace {

constexpr float kSongFadeSeconds = 0.2f;
constexpr float kMenuSongVolume = 0.6f;

// A switch is on when its key exists. The text stored under it is not read here.
void StoreSwitch(const char* key, bool on) {
  on ? Stored().SetString(key, "sss") : Stored().Delete(key);
}

void TellMixer() {
  // The mixer controller may not exist yet when this manager is created.
  if (MixerController::instance) MixerController::instance->SoundSettingsChanged();
}

// Ends early if the source is released meanwhile.
Routine Fade(Ref<SoundSource> source, float from, float to, float seconds) {
  for (float t = 0; source && t < seconds; t += DeltaTime()) {
    source->volume = Lerp(from, to, t / seconds);
    co_await NextFrame();
  }
  // Sets the exact end value, which the last step falls short of. A length of 0 skips the loop and
  // comes straight here.
  if (source) source->volume = to;
}

// Leaves the volume as it found it, for the next play.
Routine FadeOutAndStop(Ref<SoundSource> source, float from, float seconds) {
  co_await Fade(source, from, 0, seconds);
  // The source may have been released during the fade.
  if (!source) co_return;
  source->Stop();
  source->volume = from;
}

}  // namespace

void ReactionSound::Describe(Type<ReactionSound>& type) {
  type.Fields(FIELD(soundItem), FIELD(soundVolume), FIELD(loopSound), FIELD(disableSoundAfter),
              FIELD(fadeInSound), FIELD(fadeOutSound), FIELD(fadeInSoundLength),
              FIELD(fadeOutSoundAfter), FIELD(fadeOutSoundLength), FIELD(stopOtherSounds));
}

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Fields(FIELD(defaultAudioMixer))
      .Operations(OVERLOAD(PlaySound, void(SoundItem)),
                  OVERLOAD(PlaySound, void(SoundItem, bool, float)), OPERATION(StopSound),
                  OPERATION(StopAllSounds), OPERATION(StopSoundAfter),
                  OVERLOAD(FadeInSound, void(SoundItem, float, float)),
                  OVERLOAD(FadeInSound, void(SoundItem, float, bool, float)),
                  OPERATION(FadeOutSound), OPERATION(FadeOutSoundAfter), OPERATION(SetSound),
                  OPERATION(SetMusic), OPERATION(PlayLevelSong), OPERATION(PlayMenuSong));
}

void SoundManager::OnCreate() {
  // The first manager stays. A later one removes its own node before it touches the switches or
  // loads anything.
  if (instance) return node->Destroy();
  instance = this;
  ReadSwitches();
  TellMixer();
  Start(LoadLabelled({"UISounds"}, SoundType::UISounds));
}

void SoundManager::ReadSwitches() {
  // The set-up key marks that the defaults were written once. Without it, a player who had turned
  // both switches off would look like a new one and get them back on at the next start.
  if (!Stored().Has(keys::kSoundSetUp)) {
    for (const char* key : {keys::kSoundSetUp, keys::kMusicOn, keys::kSoundOn})
      StoreSwitch(key, true);
  }
  musicOn = Stored().Has(keys::kMusicOn);
  soundOn = Stored().Has(keys::kSoundOn);
}

void SoundManager::SetSound(bool on) {
  StoreSwitch(keys::kSoundOn, on);
  soundOn = on;
  TellMixer();
}

void SoundManager::SetMusic(bool on) {
  StoreSwitch(keys::kMusicOn, on);
  SetMusicTemporarily(on);
}

bool SoundManager::IsMusicSwitchedOn() const { return Stored().Has(keys::kMusicOn); }

// Leaves the stored switch alone, so IsMusicSwitchedOn still gives the player's own choice.
void SoundManager::SetMusicTemporarily(bool on) {
  musicOn = on;
  TellMixer();
}

SoundManager::AudioSourceWithProperty* SoundManager::Find(SoundItem item) {
  const auto entry = mySoundPool.find(item);
  return entry == mySoundPool.end() ? nullptr : &entry->second;
}

Ref<SoundSource> SoundManager::GetSoundFromID(SoundItem item) const {
  const auto entry = mySoundPool.find(item);
  return entry == mySoundPool.end() ? nullptr : entry->second.audioSource;
}

float SoundManager::GetSoundLength(SoundItem item) const {
  const Ref<SoundSource> source = GetSoundFromID(item);
  return source ? source->clip->Length() : 0;
}

void SoundManager::PlaySound(SoundItem item) {
  // Plays with the loop and volume that the source was last given. An item that is not in the pool
  // is passed over silently.
  if (const auto* sound = Find(item)) sound->audioSource->Play();
}

void SoundManager::PlaySound(SoundItem item, bool loop, float volume) {
  const auto* sound = Find(item);
  if (!sound) return Log("SoundManager, Play Sound nije u pull : {}", NameOf(item));
  SoundSource& source = *sound->audioSource;
  source.loop = loop;
  source.volume = volume;
  // A sound that is already playing takes the new loop and volume but is not restarted, so asking
  // again for the current song does not interrupt it.
  if (!source.IsPlaying()) source.Play();
}

void SoundManager::StopSound(SoundItem item) {
  if (const auto* sound = Find(item)) sound->audioSource->Stop();
}

void SoundManager::StopAllSounds() {
  for (const auto& entry : mySoundPool) StopSound(entry.first);
}

Routine SoundManager::StopSoundAfter(SoundItem item, float delay) {
  co_await Seconds(delay);
  StopSound(item);
}

// A fade runs on to its end whatever else is done to the sound meanwhile, another fade included.
void SoundManager::FadeInSound(SoundItem item, float fadeLength, float volume) {
  const Ref<SoundSource> source = GetSoundFromID(item);
  if (!source) return;
  Start(Fade(source, 0, volume, fadeLength));
  source->Play();
}

void SoundManager::FadeInSound(SoundItem item, float fadeLength, bool loop, float volume) {
  // The loop flag is set here because the shorter overload leaves it as it was.
  if (const auto source = GetSoundFromID(item)) source->loop = loop;
  FadeInSound(item, fadeLength, volume);
}

void SoundManager::FadeOutSound(SoundItem item, float fadeLength) {
  const Ref<SoundSource> source = GetSoundFromID(item);
  if (source && source->IsPlaying()) StartFadeOut(item, fadeLength);
}

void SoundManager::FadeOutSoundAfter(SoundItem item, float fadeLength, float delay) {
  After(delay, [this, item, fadeLength, source = GetSoundFromID(item)] {
    // If the item was released and loaded again during the delay, the pool holds a different
    // source, and this old request must not fade it.
    if (source && source == GetSoundFromID(item)) StartFadeOut(item, fadeLength);
  });
}

void SoundManager::StartFadeOut(SoundItem item, float fadeLength) {
  const Ref<SoundSource> source = GetSoundFromID(item);
  // The present volume is both where the fade begins and what is put back after the stop.
  Start(FadeOutAndStop(source, source->volume, fadeLength));
}

void SoundManager::PlayReactionSound(const ReactionSound& record) {
  const SoundItem item = record.soundItem;
  // This comes first, or it would stop the sound being started too.
  if (record.stopOtherSounds) StopAllSounds();
  if (record.fadeInSound) {
    FadeInSound(item, record.fadeInSoundLength, record.loopSound, record.soundVolume);
  } else {
    PlaySound(item, record.loopSound, record.soundVolume);
  }
  // A fade-out takes precedence over disableSoundAfter. With neither, nothing is scheduled to end
  // the sound.
  if (record.fadeOutSound) {
    FadeOutSoundAfter(item, record.fadeOutSoundLength, record.fadeOutSoundAfter);
  } else if (record.disableSoundAfter > 0) {
    Start(StopSoundAfter(item, record.disableSoundAfter));
  }
}

void SoundManager::StopReactionSound(const ReactionSound& record) {
  if (record.fadeOutSound) return FadeOutSound(record.soundItem, record.fadeOutSoundLength);
  StopSound(record.soundItem);
}

void SoundManager::PlayLevelSong() {
  Log("SoundManager, PlayLevelSong : {}", NameOf(*level_music_item));
  menuSongWanted = false;
  // While no song is chosen or music is still loading, only the wish is noted, and LoadSongs
  // fulfils it.
  if (level_music_item == SoundItem::None || musicLoader.IsRunning()) {
    playMusicForLevel_OnLoad = true;
  } else {
    StartLevelSong();
  }
}

void SoundManager::StartLevelSong() {
  // Clears both wishes, so that a later load of music does not start a song on their account.
  playMusicForLevel_OnLoad = menuSongWanted = false;
  FadeOutSound(SoundItem::Menu_Song_1, kSongFadeSeconds);
  PlaySound(SoundItem::Environment_Gameplay, true, 1);
  PlaySound(level_music_item, true, 1);
}

void SoundManager::PlayMenuSong() {
  // The wish stays set while the menu song plays, so that when another world's music replaces the
  // pool, LoadSongs starts the song again.
  menuSongWanted = true;
  playMusicForLevel_OnLoad = false;
  FadeOutSound(level_music_item, kSongFadeSeconds);
  FadeOutSound(SoundItem::Environment_Gameplay, kSongFadeSeconds);
  PlaySound(SoundItem::Menu_Song_1, true, kMenuSongVolume);
}

SoundItem SoundManager::ReturnLevelMusic() {
  constexpr std::array kSongs{SoundItem::song_001, SoundItem::song_002, SoundItem::song_003};
  // level_music_id is the position to use next and wraps around: 2 gives song_003 and stores 3,
  // and 3 then gives position 0, song_001.
  const int position = Modulo(level_music_id, kSongs.size());
  level_music_id = position + 1;
  return kSongs[position];
}

void SoundManager::LoadSoundsForLevel(const std::string& levelName) {
  // The old load is stopped before the release, or it could go on adding the previous level's
  // sounds afterwards.
  levelSoundLoader.Stop();
  Release(SoundType::LevelSounds);
  levelSoundLoader = Start(LoadLabelled({levelName, "FXSounds"}, SoundType::LevelSounds));
}

void SoundManager::LoadMusicForWorld(const std::string& name) {
  musicLoader.Stop();
  Release(SoundType::Music);
  musicLoader = Start(LoadLabelled({name, "Music"}, SoundType::Music));
}

Routine SoundManager::LoadLabelled(List<std::string> labels, SoundType type) {
  const Result<List<ContentItem>> items = co_await Content().Fetch(labels);
  // A failed fetch adds no sounds, and a song that was waiting goes on waiting for the next load
  // of music.
  if (!items) co_return;
  for (const ContentItem& item : *items) InstantiateSound(type, Content().Load<SoundClip>(item));
  if (type == SoundType::Music) LoadSongs();
}

// The songs that every level shares go by address, and one of them may be waiting to be played.
void SoundManager::LoadSongs() {
  // A song once chosen is kept when other music is loaded.
  if (level_music_item == SoundItem::None) level_music_item = ReturnLevelMusic();
  for (const SoundItem song :
       {SoundItem::Menu_Song_1, SoundItem::Environment_Gameplay, *level_music_item}) {
    // A song that the labels already brought in is no problem: InstantiateSound gives the second
    // clip back.
    InstantiateSound(SoundType::Music, Content().Load<SoundClip>(NameOf(song)));
  }
  if (playMusicForLevel_OnLoad) {
    // Started directly, since this still runs inside the music loader and PlayLevelSong would see
    // it running and only note the wish again.
    StartLevelSong();
  } else if (menuSongWanted) {
    PlayMenuSong();
  }
}

void SoundManager::InstantiateSound(SoundType type, const Ref<SoundClip>& clip) {
  if (!clip) return;
  const std::optional<SoundItem> item = ParseEnum<SoundItem>(clip->AssetName());
  if (!item) LogError("{} is not named after a sound of the catalogue", clip->Address());
  // Every clip passed in was loaded, so one that is not kept must be released. For a duplicate the
  // source already in the pool stays, whatever its type.
  if (!item || Find(*item)) return Content().Release(clip);

  const Ref<SoundSource> source = node->AddChild(clip->AssetName())->Add<SoundSource>();
  source->clip = clip;
  source->mixer = defaultAudioMixer;
  source->group = NameOf(type);
  // The type is kept with the source so that Release can find the whole group.
  mySoundPool[*item] = {source, type};
}

void SoundManager::Release(SoundType type) {
  std::erase_if(mySoundPool, [type](const auto& entry) {
    const AudioSourceWithProperty& sound = entry.second;
    if (sound.type != type) return false;
    // The clip is reached through the source, so it is released before the node that holds the
    // source is destroyed.
    Content().Release(sound.audioSource->clip);
    sound.audioSource->node->DestroyNow();
    return true;
  });
}

void PlaySound(SoundItem item) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(item);
}

void Plays(Expectations& expect, SoundItem item) {
  // None stands for no sound, so no clip is expected for it.
  if (item != SoundItem::None) expect.Uses(kSoundNames, NameOf(item));
}

void Plays(Expectations& expect, std::initializer_list<SoundItem> items) {
  for (const SoundItem item : items) Plays(expect, item);
}

}  // namespace game::shell
