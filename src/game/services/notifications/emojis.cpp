/*
 * Turns configured emoji into strings to put before and after a notification text. A set number
 * picks a pair of lists, Run joins the emoji of one list, and VratiEmoji looks each of them up in
 * an XML file.
 */
#include "game/services/notifications/emojis.h"

#include "engine/content/xml.h"

namespace game::services {
namespace {

std::string Run(const List<Emojis::OneEmoji>& emojis) {
  std::string run;
  for (const Emojis::OneEmoji& emoji : emojis) run += Emojis::VratiEmoji(emoji.oneEmoji);
  // The closing space separates the emoji from what follows; an empty list yields no stray space.
  return emojis.empty() ? run : run + " ";
}

}  // namespace

std::string_view Enumerators(Emojis::EmojiType) {
#define EMOJI(name) #name ","
  return
#include "game/services/notifications/emoji_types.inc"
      ;
#undef EMOJI
}

void Emojis::OneEmoji::Describe(Type<OneEmoji>& type) {
  type.Fields(FIELD(oneEmoji)).Shorthand("oneEmoji");
}

void Emojis::Emotikoni::Describe(Type<Emotikoni>& type) {
  type.Fields(FIELD(nizEmotikonaPreNotifikacije), FIELD(nizEmotikonaPosleNotifikacije));
}

void Emojis::Describe(Type<Emojis>& type) { type.Fields(FIELD(notifEmotikoni)); }

std::string Emojis::VratiEmotikonePreNotifikacije(int set) const {
  return Run(notifEmotikoni[set].nizEmotikonaPreNotifikacije);
}

std::string Emojis::VratiEmotikonePosleNotifikacije(int set) const {
  return Run(notifEmotikoni[set].nizEmotikonaPosleNotifikacije);
}

std::string Emojis::VratiEmoji(EmojiType type) {
  const Result<List<XmlEntry>> entries = LoadXmlEntries("Emoji/Emoji.xml");
  // The enum value is the entry's index, so emoji_types.inc and Emoji.xml must keep the same
  // order. An entry text of \xF0 becomes %F0.
  return ReplaceAll((*entries)[static_cast<int>(type)].text, "\\x", "%");
}

}  // namespace game::services
