#pragma once

#include "engine/text/unicode.h"
#include "game/prelude.h"
#include "game/shell/localization/scriptable_text.h"

namespace engine {
class Label;
}

namespace game::shell {

// Puts a text that code has composed on a label, ready to read in any script.
void ShowText(Label& label, std::string_view text);
// How the current language changes the case of its letters.
Casing CurrentCasing();

// Puts a localized text on its node's label, in a font that suits the language, and keeps it
// current.
class LocalizeMe : public Component {
 public:
  NESTED_ENUM(CaseChange, NO_CHANGE, TO_UPPERCASE, TO_LOWERCASE, CAPITAL_FIRST_WORD,
              CAPITAL_EVERY_WORD, SET_UP_FONT_ONLY);

  struct ReplaceText {
    static void Describe(Type<ReplaceText>& type);

    std::string code;
    std::string replaceText;
  };

  static void Describe(Type<LocalizeMe>& type);

  void RefreshMe();
  void SetReplaceText(int index, std::string text);
  void SetReplaceText(int index, int value);

  // For the authors' tools.
  void Localize();
  void UpdateSO();
  bool AreTextsTheSame() const;
  std::string GetCurrentText() const;
  void SetCurrentText(std::string text);

  Ref<ScriptableText> textContainer;  // none for a label that only needs its font chosen
  List<ReplaceText> replaceTexts;
  CaseChange changeCaseType = CaseChange::NO_CHANGE;
  Callbacks didFinishLocalizationEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Display(std::string text);

  std::string nameOfOriginalFont;  // decides the style in languages that have no font of their own
};

// Gives a label the standard font.
class OnlyLocalizeFont : public Component {
 private:
  void OnEnable() override;
};

}  // namespace game::shell
