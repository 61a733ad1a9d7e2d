/*
 * Turns a remote text into a switch; a text that is not one of four accepted words, such as "2",
 * is false.
 */
#include "engine/host/remote_config.h"

#include <cctype>

#include "engine/core/strings.h"

namespace engine {

bool RemoteConfig::GetBool(const std::string& key) const {
  std::string text(Trim(GetText(key)));
  // std::tolower is undefined for a negative char, hence the cast.
  for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return text == "true" || text == "yes" || text == "on" || text == "1";
}

}  // namespace engine
