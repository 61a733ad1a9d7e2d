/*
 * Serves content from a public map of full paths to bytes, with folders existing only as prefixes
 * of those paths.
 */
#pragma once

#include <map>

#include "engine/host/content_files.h"

namespace platform {

// Content that a test writes in place.
class MemoryFiles : public engine::ContentFiles {
 public:
  std::optional<std::string> Read(const std::string& path) const override {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }

  engine::List<std::string> ListFiles(const std::string& folder) const override {
    engine::List<std::string> paths;
    for (const auto& [path, bytes] : files) {
      // The added slash makes "art" match "art/a.png" but not "artwork/a.png".
      if (folder.empty() || path.starts_with(folder + "/")) paths.Add(path);
    }
    return paths;
  }

  std::map<std::string, std::string> files;
};

}  // namespace platform
