#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace engine {

// A text with its tags taken out. The one tag is <color=red> or <color=#rrggbb[aa]>, which nests
// and ends at </color>; whatever is not such a tag is ordinary text.
struct RichText {
  struct Mark {
    std::optional<Color> color;
    int offset = 0;  // of the character's first byte in the source
  };

  static RichText Parse(std::string_view source);
  std::string WithTags() const;

  std::u32string characters;
  List<Mark> marks;  // one for each character
};

}  // namespace engine
