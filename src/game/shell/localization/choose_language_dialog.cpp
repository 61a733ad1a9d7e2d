/*
 * Fills a set of buttons with the languages on offer and passes a tap on to LanguageManager.
 * SetUpLanguages gives each button its language and a reference to the dialog, so that a click can
 * come back to SwitchLanguage, which then repaints the buttons to show the new choice.
 */
#include "game/shell/localization/choose_language_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/shell/localization/language_manager.h"
#include "game/shell/localization/localize_me.h"

namespace game::shell {

void ChooseLanguageDialog::Describe(Type<ChooseLanguageDialog>& type) {
  type.Fields(FIELD(languages), FIELD(holderLang)).Operations(OPERATION(SwitchLanguage));
}

void ChooseLanguageDialog::SetUpLanguages() {
  if (languages.empty()) languages = LanguageManager::instance->sTextContainer->languagesSos;
  const std::string chosen = LanguageManager::ChosenLanguage();
  for (int i = 0; i < holderLang->ChildCount(); ++i) {
    const Ref<Node> button = holderLang->Child(i);
    // Buttons and languages pair up by index: with 12 buttons and 10 languages, buttons 10 and 11
    // are hidden. Languages beyond the last button are not shown.
    if (!languages.HasIndex(i)) {
      button->SetActive(false);
      continue;
    }
    const LanguagesSO& language = *languages[i];
    button->Get<LanguageButton>()->SetLangButton(language, this, language.languageID == chosen);
  }
}

void ChooseLanguageDialog::SwitchLanguage(std::string language) {
  if (LanguageManager::instance) LanguageManager::instance->SwitchToLanguage(language);
  // The old choice has to fade as well, so the hidden and the visible buttons are all set.
  for (const auto& button : holderLang->GetAllBelow<LanguageButton>(Inactive::Include)) {
    button->SetUpState(button->currentLanguageId == language);
  }
}

void LanguageButton::Describe(Type<LanguageButton>& type) {
  type.Fields(FIELD(langNameTxt), FIELD(chooseLanguageDialog), FIELD(currentLanguageId),
              FIELD(chosenMark))
      .Operations(OPERATION(ButtonClicked));
}

void LanguageButton::OnStart() {
  node->Get<Button>()->onClick.Add(this, &LanguageButton::ButtonClicked);
}

void LanguageButton::SetLangButton(const LanguagesSO& language, Ref<ChooseLanguageDialog> dialog,
                                   bool isActive) {
  chooseLanguageDialog = dialog;
  currentLanguageId = language.languageID;
  node->name = language.languageID;
  SetUpFont(language.languageID);
  if (language.isArab) {
    ShowText(*langNameTxt, language.nativeName);
  } else {
    langNameTxt->SetText(language.nativeName);
  }
  SetUpState(isActive);
}

void LanguageButton::SetUpFont(std::string_view id) {
  // A language without a script font leaves the label's own font in place.
  if (const auto font = LanguageManager::instance->sTextContainer->ScriptFont(id)) {
    langNameTxt->SetFont(font);
  }
}

// The other languages' buttons are dimmed, but their names stay as clear as the chosen one's, which
// also carries a mark.
void LanguageButton::SetUpState(bool state) {
  Color& color = node->Get<Picture>()->color;
  color.a = state ? 1 : 0.5f;
  Color& text = node->Child(0)->Get<Label>()->color;
  // Both names are references into the components, so this gives the label the picture's tint,
  // faded alpha included, and the next line makes it opaque again. The button's first child must
  // carry a Label.
  text = color;
  text.a = 1;
  if (chosenMark) chosenMark->SetActive(state);
}

}  // namespace game::shell
