#pragma once

#include <future>

#include "engine/host/font_files.h"

namespace platform {

// The system's fonts, found through Fontconfig. It reads its settings and its list of fonts on a
// thread of its own from the start, so that the first text drawn does not wait for them.
class InstalledFonts : public engine::FontFiles {
 public:
  InstalledFonts();

  std::optional<File> FindFamily(const std::string& family, bool bold) override;
  std::optional<File> FindCovering(char32_t character, bool bold) override;

 private:
  std::shared_future<void> started;
};

}  // namespace platform
