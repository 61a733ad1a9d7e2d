/*
 * Checks path text alone, without touching the file system.
 */
#include "engine/host/content_files.h"

#include "engine/core/strings.h"

namespace engine {

bool StaysBelowRoot(std::string_view path) {
  // The length is explicit because the literal would otherwise end at its NUL.
  constexpr std::string_view kForbidden("\\:\0", 3);
  // A leading slash or a double one gives an empty step, so "/a" and "a//b" are refused.
  return path.find_first_of(kForbidden) == std::string_view::npos &&
         Split(path, '/').All(
             [](const std::string& step) { return !step.empty() && step != "." && step != ".."; });
}

}  // namespace engine
