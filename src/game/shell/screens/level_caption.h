#pragma once

namespace engine {
class Label;
}

namespace game::shell {

class ScriptableText;

// Writes "Level 5" for index 4, in the words of `pattern`, whose "[x]" is dropped.
void ShowLevelCaption(engine::Label& label, const ScriptableText& pattern, int levelIndex);

}  // namespace game::shell
