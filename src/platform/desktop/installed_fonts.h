#pragma once

#include "engine/host/font_files.h"

namespace platform {

// The system's fonts, found through Fontconfig, which starts only when the first one is asked for.
class InstalledFonts : public engine::FontFiles {
 public:
  std::optional<File> FindFamily(const std::string& family, bool bold) override;
  std::optional<File> FindCovering(char32_t character, bool bold) override;
};

}  // namespace platform
