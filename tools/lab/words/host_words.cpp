// The words for everything outside the game: the save, the calendar, the device and the services.
#include "engine/host/configuration.h"
#include "engine/host/stored_settings.h"
#include "lab/vocabulary.h"
#include "platform/headless/scripted_ads.h"
#include "platform/headless/scripted_calendar.h"
#include "platform/headless/scripted_device.h"
#include "platform/headless/scripted_packs.h"
#include "platform/headless/scripted_services.h"
#include "platform/panels/panels.h"
#include "platform/services/data_folder.h"

namespace lab {
namespace {

using namespace platform;
using Commands = Table<Vocabulary::Command>;

template <NamedEnum E>
E TakeEnum(Line& line) {
  const std::string word = line.Word();
  if (const auto value = ParseEnum<E>(word)) return *value;
  throw Fault(fmt::format("\"{}\" is none of {}", word, Join(TableOf<E>().names, ", ")));
}

std::string TakeFileText(Line& line) {
  const std::filesystem::path file = line.File();
  if (auto text = ReadWholeFile(file)) return *text;
  throw Fault("cannot read " + file.string());
}

// What looks like a number is stored as one, unless the word `text` comes first.
StoredSettings::Value TakeValue(Line& line) {
  // Lets a script store digits as text: `text 12` gives the string and `12` the integer.
  if (line.Accept("text")) return line.Rest();
  const std::string text = line.Rest();
  if (const auto integer = ParseInt(text)) return *integer;
  // The point is required so that a word which merely parses as a float stays text. `1.5` becomes
  // a float.
  if (const auto real = ParseFloat(text); real && Contains(text, ".")) return *real;
  return text;
}

std::string Printed(const StoredSettings::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// The tolerance applies only when the stored value is a float and the wanted text is a number.
// Anything else is compared as printed, so a stored integer 5 does not match `5.0`.
bool Fits(const StoredSettings::Value& value, const std::string& wanted) {
  constexpr float kNear = 1e-4f;
  const float* real = std::get_if<float>(&value);
  const std::optional<float> number = ParseFloat(wanted);
  return real && number ? std::abs(*real - *number) < kNear : Printed(value) == wanted;
}

Finding FindStored(Player& player, Line& line) {
  const auto& values = player.host.Get<StoredSettings>().All();
  const auto entry = values.find(line.Word());
  const bool partly = line.Accept("contains");
  const std::optional<std::string> wanted =
      line.AtEnd() ? std::nullopt : std::optional(line.Rest());
  // Answered only after the whole line is taken. Leaving earlier would leave the wanted value
  // behind, and the walk would complain of words too many instead of a missing key.
  if (entry == values.end()) return {false, "no such key"};
  const std::string found = Printed(entry->second);
  // With no value given, it is enough that the key exists.
  return {!wanted || (partly ? Contains(found, *wanted) : Fits(entry->second, *wanted)), found};
}

void AddSave(Vocabulary& words) {
  words.commands["store"] = [](Player& player, Line& line) {
    const std::string key = line.Word();
    player.host.Get<StoredSettings>().Set(key, TakeValue(line));
  };
  words.commands["unstore"] = [](Player& player, Line& line) {
    player.host.Get<StoredSettings>().Delete(line.Word());
  };
  words.conditions["stored"] = FindStored;
}

// The unit is optional and seconds are the default: `2 hours` gives 2 * 60 * 60 = 7200, and a bare
// `90` gives 90.
float TakeSeconds(Line& line) {
  const float count = line.Number();
  if (line.Accept("minutes")) return count * 60;
  if (line.Accept("hours")) return count * 60 * 60;
  return line.Accept("days") ? count * 24 * 60 * 60 : count;
}

void AddDevice(Commands& commands) {
  commands["skiptime"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedCalendar>().Skip(TakeSeconds(line));
  };
  commands["locale"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedDevice>().locale = line.Word();
  };
  commands["network"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedDevice>().reachability = TakeEnum<Reachability>(line);
  };
  // Short for `network None`, as `online` is for `network WifiOrWired`.
  commands["offline"] = [](Player& player, Line&) {
    player.host.Get<ScriptedDevice>().reachability = Reachability::None;
  };
  commands["online"] = [](Player& player, Line&) {
    player.host.Get<ScriptedDevice>().reachability = Reachability::WifiOrWired;
  };
  commands["space"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedDevice>().freeMegabytes = RoundToInt(line.Number());
  };
  commands["message"] = [](Player& player, Line& line) {
    // Braces evaluate from left to right, so the first word is taken before the rest. As arguments
    // of a plain function call, the two could be taken in either order.
    player.host.Get<ScriptedDevice>().messages.Add({line.Word(), line.Rest()});
  };
  commands["notification"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedNotifications>().tappedPayload = line.Rest();
  };
}

// Changes one member through a JSON object that holds nothing else. The value is passed as text
// whatever the member's type, and a refusal by Merge fails the command. It is a single word, so a
// value with spaces needs quotes.
void Configure(Player& player, Line& line) {
  const std::string member = line.Word();
  const TypeInfo& type = TypeOf<Configuration>();
  if (!type.FindField(member)) throw Fault("the configuration has no " + member);
  Json change = Json::Object();
  change.Set(member, line.Word());
  const Result<> merged = type.Merge(&player.host.Get<Configuration>(), change);
  if (!merged) throw Fault(merged.Error());
}

void AddServices(Commands& commands) {
  commands["configure"] = Configure;
  commands["service"] = [](Player& player, Line& line) {
    // Taken in a statement of its own, because the order of two takers among the arguments of one
    // call is not fixed.
    const auto service = TakeEnum<Service>(line);
    player.host.Get<Switchboard>().Set(service, TakeEnum<Conduct>(line));
  };
  commands["answer"] = [](Player& player, Line& line) {
    const auto service = TakeEnum<Service>(line);
    // Scripts count from 1: `1` is passed on as 0.
    player.host.Get<Switchboard>().Release(service, RoundToInt(line.Number()) - 1);
  };
  commands["remote"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedRemoteConfig>().Publish(TakeFileText(line));
  };
  commands["ads"] = [](Player& player, Line& line) {
    player.host.Get<ScriptedAds>().viewing = TakeEnum<ScriptedAds::Viewing>(line);
  };
  commands["panels"] = [](Player& player, Line&) { ProvidePanels(player.host); };
  commands["withhold"] = [](Player& player, Line& line) {
    // The body runs before the test, so a line without a name throws in Word instead of doing
    // nothing.
    do {
      player.host.Get<ScriptedPacks>().Withhold(line.Word());
    } while (!line.AtEnd());
  };
}

void AddServiceConditions(Vocabulary& words) {
  // Connects each new player's Switchboard to Note, which fills the history that the conditions
  // below search. Without this subscription they would find nothing that the Switchboard reports.
  words.observers.Add(
      [](Player& player) { player.host.Get<Switchboard>().happened.Add(&player, &Player::Note); });
  // Each kind becomes a condition of the same name, so `link TEXT times 2` asks for exactly two.
  for (const char* kind : {"event", "ad", "link", "panel", "fetched"}) {
    words.AddHistoryCondition(kind);
  }
  words.conditions["banner"] = [](Player& player, Line&) {
    const bool shown = player.host.Get<ScriptedAds>().IsBannerShown();
    return Finding{shown, shown ? "a banner" : "no banner"};
  };
  words.conditions["scheduled"] = [](Player& player, Line& line) {
    List<std::string> payloads;
    for (const auto& notification : player.host.Get<ScriptedNotifications>().scheduled) {
      payloads.Add(notification.payload);
    }
    // The whole payload must equal one word of the script, so a payload with spaces has to be
    // quoted.
    return Finding{payloads.Contains(line.Word()), "[" + Join(payloads, ", ") + "]"};
  };
}

}  // namespace

void AddHostWords(Vocabulary& words) {
  AddSave(words);
  AddDevice(words.commands);
  AddServices(words.commands);
  AddServiceConditions(words);
}

}  // namespace lab
