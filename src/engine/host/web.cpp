/*
 * Reduces a web answer to its body or a failure, and judges an address by its scheme and
 * characters alone.
 */
#include "engine/host/web.h"

#include <fmt/core.h>

namespace engine {

Result<std::string> BodyOf(const Result<WebResponse>& answer) {
  if (!answer) return Failure{answer.Error()};
  if (!answer->IsSuccess()) return Failure{fmt::format("HTTP status {}", answer->status)};
  return answer->body;
}

bool IsWebAddress(std::string_view address) {
  // Unsigned, because UTF-8 bytes from 0x80 up could otherwise be negative and pass for control
  // characters.
  const auto isControl = [](unsigned char letter) { return letter < ' '; };
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::none_of(address.begin(), address.end(), isControl);
}

}  // namespace engine
