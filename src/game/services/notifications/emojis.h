/*
 * Declares the emoji sets, edited as data, and the lookup that turns them into text.
 */
#pragma once

#include "game/prelude.h"

namespace game::services {

// The emoji that decorate some notification texts.
class Emojis : public Component {
 public:
  // The values are positions in the included list, which Enumerators also reads for the names, so
  // inserting a name in the middle shifts the values after it.
  enum class EmojiType {
#define EMOJI(name) name,
#include "game/services/notifications/emoji_types.inc"
#undef EMOJI
  };
  friend std::string_view Enumerators(EmojiType);

  struct OneEmoji {
    static void Describe(Type<OneEmoji>& type);
    // Starts as the first name in the list.
    EmojiType oneEmoji{};
  };

  // What goes before and after a text.
  struct Emotikoni {
    static void Describe(Type<Emotikoni>& type);
    List<OneEmoji> nizEmotikonaPreNotifikacije;
    List<OneEmoji> nizEmotikonaPosleNotifikacije;
  };

  static void Describe(Type<Emojis>& type);

  std::string VratiEmotikonePreNotifikacije(int set) const;
  std::string VratiEmotikonePosleNotifikacije(int set) const;
  static std::string VratiEmoji(EmojiType type);

  static inline Ref<Emojis> emojisInstance;

 private:
  void OnCreate() override { emojisInstance = this; }

  List<Emotikoni> notifEmotikoni;
};

}  // namespace game::services
