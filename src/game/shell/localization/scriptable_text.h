#pragma once

#include "game/prelude.h"

namespace game::shell {

class LocalizeMe;

// One text that the player reads, in the current language.
class ScriptableText : public Asset {
 public:
  static void Describe(Type<ScriptableText>& type);

  void RegisterNewListener(Ref<LocalizeMe> listener) { listeners.Add(listener); }
  void DeleteListener(const Ref<LocalizeMe>& listener) { listeners.Remove(listener); }
  // Redraws every label that is showing this text.
  void Refresh();

  // For the authors' tools.
  void LocalizeAsset(std::string text);
  void SetData(int number, std::string text);
  void SaveOriginal() { originalTextData = textData; }
  void ResetData() { LocalizeAsset(originalTextData); }

  std::string key;      // what content calls it
  int numberInXML = 0;  // its place in every language's file
  std::string textData;

 private:
  float size = 1;
  std::string originalTextData;
  List<Ref<LocalizeMe>> listeners;
};

}  // namespace game::shell

// Content names a text by its key in the English file: "textContainer": "menu.play".
// One written in place, { "textData": "..." }, is never translated.
template <>
class engine::CodecFor<engine::Ref<game::shell::ScriptableText>> : public RefCodec {
 public:
  CodecFor() : RefCodec(&TypeOf<game::shell::ScriptableText>) {}

  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value, EnumStyle style) const override;
};
