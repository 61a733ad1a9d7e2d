/*
 * Types text into a label by rewriting the whole line for each letter, with the cursor added
 * behind it. FillTextCharByChar awaits GetReady and then TypeOut, and plays its sound from the
 * first letter until a short pause after the last.
 */
#include "game/shell/intro/typed_text.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/sound/sound_manager.h"

namespace game::shell {

void Typewriter::Describe(Type<Typewriter>& type) {
  type.Fields(FIELD(lineText), FIELD(timeBetweenLetters), FIELD(timeForSeparator));
}

Routine Typewriter::GetReady(float delay) {
  co_await Seconds(delay);
  ShowWithCursor("");
  co_await Seconds(timeForSeparator);
}

// Works on code points, so a letter of several bytes is never split. With the default times, "ab
// c" waits 0.03 + 0.03 + 0.07 + 0.03 = 0.16 seconds.
Routine Typewriter::TypeOut(std::string text) {
  std::u32string typed;
  for (const char32_t letter : DecodeUtf8(text)) {
    typed += letter;
    ShowWithCursor(EncodeUtf8(typed));
    co_await Seconds(letter == U' ' ? timeForSeparator : timeBetweenLetters);
  }
}

void Typewriter::ShowWithCursor(std::string_view text) {
  ShowText(*lineText, fmt::format("{}_", text));
}

void FillTextCharByChar::Describe(Type<FillTextCharByChar>& type) {
  type.Base<Typewriter>()
      .Fields(FIELD(tutTextSC), FIELD(text_1_sound), FIELD(skipCharByCharRender))
      .Operations(OPERATION(FillTextCor));
}

void FillTextCharByChar::OnEnable() {
  // Shown this way, the text has no cursor and no sound.
  if (skipCharByCharRender) return ShowText(*lineText, tutTextSC->textData);
  Start(FillTextCor(tutTextSC->textData, 0.01f));
}

Routine FillTextCharByChar::FillTextCor(std::string textToEnter, float delay) {
  co_await GetReady(delay);
  if (SoundManager::soundOn && !text_1_sound->IsPlaying()) text_1_sound->Play();
  co_await TypeOut(textToEnter);
  co_await Seconds(timeForSeparator);
  text_1_sound->Stop();
}

}  // namespace game::shell
