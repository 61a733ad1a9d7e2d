/*
 * Draws a localized text on a label: replacements first, then the change of case, then
 * right-to-left shaping, and last the font. LocalizeMe listens to its ScriptableText while
 * enabled, so RefreshMe runs on enabling and again whenever that text is refreshed. RefreshMe
 * reads textContainer unchecked, so it and SetReplaceText need one to be set.
 */
#include "game/shell/localization/localize_me.h"

#include "engine/text/right_to_left.h"
#include "engine/text/unicode.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/shell/localization/language_manager.h"

namespace game::shell {
namespace {

using CaseChange = LocalizeMe::CaseChange;

// Works on decoded letters, so that an index is a letter and not a byte. "new game" becomes "New
// game", or "New Game" with everyWord; only a space starts another word, and the other letters
// keep their case.
std::string Capitalised(std::string_view text, bool everyWord) {
  std::u32string letters = DecodeUtf8(text);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const bool startsWord = i == 0 || (everyWord && letters[i - 1] == U' ');
    if (startsWord) letters[i] = ToUpper(letters[i], CurrentCasing());
  }
  return EncodeUtf8(letters);
}

std::string InCase(std::string text, CaseChange change) {
  switch (change) {
    case CaseChange::TO_UPPERCASE:
      return ToUpper(text, CurrentCasing());
    case CaseChange::TO_LOWERCASE:
      return ToLower(text, CurrentCasing());
    case CaseChange::CAPITAL_FIRST_WORD:
    case CaseChange::CAPITAL_EVERY_WORD:
      return Capitalised(text, change == CaseChange::CAPITAL_EVERY_WORD);
    default:
      return text;
  }
}

}  // namespace

// Turkish has a dotted and a dotless i, so its "i" must not become a plain "I". Until a container
// is there, the general rules apply.
Casing CurrentCasing() {
  const auto texts = ScriptableTextContainer::instance;
  return texts && texts->currentLanguage == "Turkish" ? Casing::Turkish : Casing::General;
}

void ShowText(Label& label, std::string_view text) { label.SetText(ShapeRightToLeft(text)); }

void LocalizeMe::ReplaceText::Describe(Type<ReplaceText>& type) {
  type.Fields(FIELD(code), FIELD(replaceText));
}

void LocalizeMe::Describe(Type<LocalizeMe>& type) {
  type.Fields(FIELD(replaceTexts), FIELD(changeCaseType), FIELD(textContainer),
              FIELD(didFinishLocalizationEvent), FIELD(nameOfOriginalFont))
      .Operations(OPERATION(RefreshMe), OVERLOAD(SetReplaceText, void(int, std::string)),
                  OVERLOAD(SetReplaceText, void(int, int)), OPERATION(Localize),
                  OPERATION(UpdateSO), OPERATION(SetCurrentText));
}

void LocalizeMe::OnEnable() {
  const Ref<Label> label = node->Get<Label>();
  // Recorded once, since Display later replaces the font and its name would no longer tell the
  // authored style.
  if (nameOfOriginalFont.empty() && label && label->GetFont()) {
    nameOfOriginalFont = label->GetFont()->AssetName();
  }
  if (textContainer) {
    textContainer->RegisterNewListener(this);
    return RefreshMe();
  }
  Log("localize me: ");
  // Without a container, the label's own text is shown again so that Display can set its font.
  if (changeCaseType == CaseChange::SET_UP_FONT_ONLY) Display(GetCurrentText());
}

void LocalizeMe::OnDisable() {
  // A label that misses a language change while disabled catches up in OnEnable.
  if (textContainer) textContainer->DeleteListener(this);
}

void LocalizeMe::RefreshMe() {
  std::string text = textContainer->textData;
  // Applied in list order, so a later code is also replaced inside an earlier replacement. The
  // inserted text then changes case with the rest.
  for (const auto& [code, replacement] : replaceTexts) text = ReplaceAll(text, code, replacement);
  Display(InCase(std::move(text), changeCaseType));
  didFinishLocalizationEvent();
}

void LocalizeMe::Display(std::string text) {
  const Ref<Label> label = node->Get<Label>();
  if (!label) return;
  ShowText(*label, text);
  // Before its first enabling the authored font is still to be recorded.
  if (LanguageManager::instance && IsRunning()) {
    label->SetFont(LanguageManager::instance->sTextContainer->RichTextFont(nameOfOriginalFont));
  }
}

void LocalizeMe::SetReplaceText(int index, std::string text) {
  replaceTexts[index].replaceText = std::move(text);
  RefreshMe();
}

void LocalizeMe::SetReplaceText(int index, int value) {
  SetReplaceText(index, std::to_string(value));
}

void LocalizeMe::Localize() {
  // An existing link survives when nothing matches, and the error is logged only if there was
  // none.
  if (const auto match =
          ScriptableTextContainer::instance->CreateNewScriptableText(GetCurrentText())) {
    textContainer = match;
  }
  if (!textContainer) LogError("cannot create new SText");
}

void LocalizeMe::UpdateSO() { textContainer->textData = GetCurrentText(); }

bool LocalizeMe::AreTextsTheSame() const {
  return ToLower(GetCurrentText()) == ToLower(textContainer->textData);
}

std::string LocalizeMe::GetCurrentText() const {
  const Ref<Label> label = node->Get<Label>();
  return label ? label->Text() : "";
}

void LocalizeMe::SetCurrentText(std::string text) {
  if (const Ref<Label> label = node->Get<Label>()) {
    // The text goes in as it is, without the shaping that ShowText does.
    label->SetText(std::move(text));
    RebuildLayout(*node);
  }
}

void OnlyLocalizeFont::OnEnable() {
  const Ref<Label> label = node->Get<Label>();
  if (!label || !LanguageManager::instance) return;
  // Set whatever the current language is.
  label->SetFont(LanguageManager::instance->sTextContainer->standardFont);
}

}  // namespace game::shell
