/*
 * Works out the player's language from the platform's locale text, and supplies the defaults that
 * a platform may override. It also carries the platform's start messages into the scene:
 * AnnounceStart posts them to the host's inbox, and on delivery each is sent to the active nodes.
 */
#include "engine/host/device.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/web.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The usual codes of each language, in the order of SystemLanguage.
constexpr std::string_view kLanguageCodes =
    "af ar eu be bg ca zh cs da nl en et fo fi fr de el he/iw hu is id/in it ja ko lv lt no/nb/nn "
    "pl pt ro ru sr/hr/bs/sh sk sl es sv th tr uk vi";

// "zh_TW.UTF-8" gives zh, TW, UTF and 8.
List<std::string> PartsOf(std::string locale) {
  std::replace_if(
      locale.begin(), locale.end(), [](char c) { return c == '-' || c == '.' || c == '@'; }, '_');
  return Split(locale, '_');
}

// "Hans" outweighs a region: "zh-Hans-HK" is simplified although it names HK. A bare "zh" is
// simplified too.
SystemLanguage ChineseOf(const List<std::string>& parts) {
  const auto isTraditional = [](const std::string& part) {
    return part == "Hant" || part == "TW" || part == "HK" || part == "MO";
  };
  return parts.Any(isTraditional) && !parts.Contains("Hans") ? SystemLanguage::ChineseTraditional
                                                             : SystemLanguage::ChineseSimplified;
}

void Broadcast(const Device::Message& message) {
  // Gathers the nodes before sending, since a handler may change the tree that the search walks.
  // The check below skips nodes that are gone by their turn.
  List<Ref<Node>> nodes;
  World::Current().Root().Search(Inactive::Skip, [&](Node& node) {
    nodes.Add(&node);
    return false;
  });
  for (const Ref<Node>& node : nodes) {
    if (node) node->Send(message.operation, {Value::Of(message.text)});
  }
}

}  // namespace

std::string Device::LanguageCode() const { return PartsOf(Locale()).front(); }

SystemLanguage Device::Language() const {
  const std::string code = LanguageCode();
  if (code == "zh") return ChineseOf(PartsOf(Locale()));
  const List<std::string> languages = Split(kLanguageCodes, ' ');
  for (int i = 0; i < languages.Count(); ++i) {
    // The position in the code list is the enum's value, so both must keep the same order. "iw" is
    // in entry 17, which is Hebrew.
    if (Split(languages[i], '/').Contains(code)) return static_cast<SystemLanguage>(i);
  }
  return SystemLanguage::Unknown;
}

Rect Device::SafeArea() const { return {{0, 0}, Vec2(CurrentScreen().size)}; }

void Device::OpenLink(const std::string& address) {
  if (IsWebAddress(address)) return Browse(address);
  LogWarning("Not a web link, so it is not opened: \"{}\"", address);
}

void Device::Leave() { World::Current().RequestQuit(); }

void Device::AnnounceStart() const {
  for (const Message& message : StartMessages()) {
    // The message is captured by value, because it runs after this loop and its list have ended.
    CurrentHost().inbox->Post([message] { Broadcast(message); });
  }
}

}  // namespace engine
