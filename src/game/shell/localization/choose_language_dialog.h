#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game::shell {

class LanguagesSO;

// Offers the languages as buttons, and switches to the one that is tapped.
class ChooseLanguageDialog : public Component {
 public:
  static void Describe(Type<ChooseLanguageDialog>& type);

  void SetUpLanguages();
  void SwitchLanguage(std::string language);

 private:
  void OnEnable() override { SetUpLanguages(); }

  List<Ref<LanguagesSO>> languages;  // none: all that the game offers
  Ref<Node> holderLang;              // its children are the buttons
};

// One language's button, labelled in that language. All but the chosen one are faint.
class LanguageButton : public Component {
 public:
  static void Describe(Type<LanguageButton>& type);

  void SetLangButton(const LanguagesSO& language, Ref<ChooseLanguageDialog> dialog, bool isActive);
  void SetUpState(bool state);
  void ButtonClicked() { chooseLanguageDialog->SwitchLanguage(currentLanguageId); }

  std::string currentLanguageId = "English";

 private:
  void OnStart() override;
  void SetUpFont(std::string_view id);

  Ref<Label> langNameTxt;
  Ref<ChooseLanguageDialog> chooseLanguageDialog;
  Ref<Node> chosenMark;  // shown on the chosen language's button only
};

class TestLocalization : public Component {};

}  // namespace game::shell
