// The conditions on what can be heard.
#include "engine/audio/sound_source.h"
#include "lab/vocabulary.h"

namespace lab {

// Notes the name of each clip as it is played, for the history condition, and separately answers
// what is audible at this moment.
void AddSoundWords(Vocabulary& words) {
  words.AddHistoryCondition("sound");
  words.observers.Add([](Player& player) {
    // Subscribes on the start signal, since the speakers belong to the game.
    player.started.Add(&player, [&player] {
      player.Game().Get<Speakers>().played.Add(&player, [&player](const SoundSource& source) {
        player.Note("sound", source.clip->AssetName());
      });
    });
  });

  words.conditions["hearing"] = [](Player& player, Line& line) {
    List<std::string> heard;
    for (const auto& source : player.Game().Root().GetAllBelow<SoundSource>()) {
      // A source playing at zero loudness does not count as heard.
      if (source->IsPlaying() && source->Loudness() > 0) heard.Add(source->clip->AssetName());
    }
    return Finding{heard.Contains(line.Word()), heard.empty() ? "silence" : Join(heard, ", ")};
  };
}

}  // namespace lab
