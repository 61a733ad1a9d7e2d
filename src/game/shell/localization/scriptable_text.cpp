/*
 * Holds one text, tells its labels when it changes, and lets content refer to it by key.
 * LocalizeAsset stores and then refreshes, while SetData only stores. The codec looks a key up in
 * the ScriptableTextContainer, so what content gets is the shared text that a language change
 * updates.
 */
#include "game/shell/localization/scriptable_text.h"

#include "game/shell/localization/localize_me.h"
#include "game/shell/localization/scriptable_text_container.h"

namespace game::shell {

void ScriptableText::Describe(Type<ScriptableText>& type) {
  const auto nothing = [](ScriptableText&) {};
  type.Fields(FIELD(numberInXML), FIELD(textData), FIELD(size), FIELD(originalTextData))
      .Operations(OPERATION(Refresh), OPERATION(LocalizeAsset), OPERATION(SetData),
                  OPERATION(SaveOriginal), OPERATION(ResetData), OPERATION_AS("FixArab", nothing),
                  OPERATION_AS("FixFarsi", nothing));
}

void ScriptableText::Refresh() {
  // Loops over a copy, because a refresh runs callbacks that may enable or disable labels and so
  // change listeners.
  for (const Ref<LocalizeMe>& listener : List(listeners)) {
    if (listener) listener->RefreshMe();
  }
}

void ScriptableText::LocalizeAsset(std::string text) {
  textData = std::move(text);
  Refresh();
}

void ScriptableText::SetData(int number, std::string text) {
  numberInXML = number;
  textData = std::move(text);
}

}  // namespace game::shell

namespace engine {

using game::shell::ScriptableText;
using game::shell::ScriptableTextContainer;

void CodecFor<Ref<ScriptableText>>::Read(void* value, const Json& json, Reader& reader) const {
  // An object written in place, or data from outside, is left to the base codec.
  if (!json.IsText() || reader.IsOutsideData()) return RefCodec::Read(value, json, reader);
  const auto texts =
      reader.assets->Load<ScriptableTextContainer>(ScriptableTextContainer::kAddress);
  if (!texts) return;
  if (const auto text = texts->Find(json.Text())) {
    *static_cast<Ref<ScriptableText>*>(value) = text;
    return;
  }
  // Keys are gathered only on a miss, for the suggestion in the report; value stays as it was.
  List<std::string> keys;
  for (const auto& text : texts->scriptableTexts) keys.Add(text->key);
  reader.Report(json, fmt::format("no text \"{}\"{}", json.Text(), DidYouMean(json.Text(), keys)));
}

Json CodecFor<Ref<ScriptableText>>::Write(const void* value, EnumStyle) const {
  const auto& text = *static_cast<const Ref<ScriptableText>*>(value);
  return text ? Json(text->key) : Json();
}

}  // namespace engine
