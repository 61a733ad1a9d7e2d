/*
 * Joins the catalogue's names into one string, a comma after each.
 */
#include "game/shell/sound/sound_item.h"

namespace game::shell {

std::string_view Enumerators(SoundItem) {
#define SOUND_ITEM(name) #name ","
  return
#include "game/shell/sound/sound_items.inc"
      ;
#undef SOUND_ITEM
}

}  // namespace game::shell
