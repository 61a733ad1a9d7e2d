#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class SoundSource;
}  // namespace engine

namespace game::shell {

class ScriptableText;

// Types into a label letter by letter, with a cursor behind the last one.
class Typewriter : public Component {
 public:
  static void Describe(Type<Typewriter>& type);

 protected:
  // Waits, shows the bare cursor, and waits for the first letter.
  Routine GetReady(float delay);
  Routine TypeOut(std::string text);
  void ShowWithCursor(std::string_view text);

  Ref<Label> lineText;
  float timeBetweenLetters = 0.03f;  // seconds
  float timeForSeparator = 0.07f;    // seconds after a space
};

// Types one localized text whenever it is switched on.
class FillTextCharByChar : public Typewriter {
 public:
  static void Describe(Type<FillTextCharByChar>& type);

  Routine FillTextCor(std::string textToEnter, float delay);

 private:
  void OnEnable() override;

  Ref<ScriptableText> tutTextSC;
  Ref<SoundSource> text_1_sound;
  bool skipCharByCharRender = false;
};

}  // namespace game::shell
