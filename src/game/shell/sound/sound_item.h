#pragma once

#include <string_view>

namespace game::shell {

// The catalogue of sounds. Each is named exactly as its clip's file.
enum class SoundItem {
#define SOUND_ITEM(name) name,
#include "game/shell/sound/sound_items.inc"
#undef SOUND_ITEM
};

std::string_view Enumerators(SoundItem);

}  // namespace game::shell
