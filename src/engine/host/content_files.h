#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace engine {

// The game's read-only files, by paths relative to the content root.
class ContentFiles {
 public:
  virtual ~ContentFiles() = default;

  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // Every file below `folder` ("" for the root), by full path, sorted.
  virtual List<std::string> ListFiles(const std::string& folder) const = 0;
};

// Whether a path is relative and stays below the folder that it is joined to.
bool StaysBelowRoot(std::string_view path);

}  // namespace engine
