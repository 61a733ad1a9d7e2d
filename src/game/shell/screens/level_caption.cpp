/*
 * Builds a level caption by putting the number after the pattern's words, wherever "[x]" stood in
 * them.
 */
#include "game/shell/screens/level_caption.h"

#include "game/shell/localization/localize_me.h"

namespace game::shell {

void ShowLevelCaption(Label& label, const ScriptableText& pattern, int levelIndex) {
  ShowText(label, fmt::format("{} {}", ReplaceAll(pattern.textData, "[x]", ""), levelIndex + 1));
}

}  // namespace game::shell
