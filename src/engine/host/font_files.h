#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The typefaces that are installed on the device.
class FontFiles {
 public:
  struct File {
    std::string_view bytes;  // stay in place until the process ends
    int index = 0;           // which of the file's faces
  };

  virtual ~FontFiles() = default;

  // Exactly that family, in the nearest weight that it has.
  virtual std::optional<File> FindFamily(const std::string& family, bool bold) = 0;
  // Any face that has this character.
  virtual std::optional<File> FindCovering(char32_t character, bool bold) = 0;
};

}  // namespace engine
