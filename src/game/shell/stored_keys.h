#pragma once

// The stored settings that more than one class reads or writes.
namespace game::shell::keys {

inline constexpr const char* kCurrentLanguage = "CurrentLanguage";
inline constexpr const char* kFirstPlay = "firstPlay";  // 1 until a play button is first pressed

// Markers: only their presence counts.
inline constexpr const char* kIntroShown = "introShown";
inline constexpr const char* kTutorialCompleted = "TutorialCompleted";
inline constexpr const char* kTutorialDisabled = "TutorialDisabled";
inline constexpr const char* kSoundSetUp = "SetUpSoundFirstTime";
inline constexpr const char* kMusicOn = "MusicOn";
inline constexpr const char* kSoundOn = "SoundOn";
inline constexpr const char* kGameRated = "GameRated";

}  // namespace game::shell::keys
