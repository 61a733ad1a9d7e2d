#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// Files that the game keeps beside its save, by paths relative to the data folder, as in
// "IconImages/owl.png". A path that would leave the folder names no file.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  virtual bool Exists(const std::string& path) const = 0;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // Makes the folders on the way. The file is replaced whole or not at all.
  virtual Result<> Write(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace engine
