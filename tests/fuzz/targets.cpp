#include "fuzz/targets.h"

#include "app/start.h"
#include "engine/content/assets.h"
#include "engine/content/xml.h"
#include "engine/host/stored_settings.h"
#include "engine/text/right_to_left.h"
#include "engine/ui/label.h"
#include "lab/player.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"
#include "platform/headless/scripted_services.h"
#include "platform/services/pack_format.h"

namespace tests {
namespace {

using namespace engine;

// The main scene with its templates expanded. That expansion is most of the cost of a start, and it
// does not depend on any input, so a process does it once.
const Template& ExpandedMainScene() {
  static const std::unique_ptr<const Template> scene = [] {
    lab::Player player;
    player.mainScene.clear();
    player.Game();
    Result<Json> expanded = CurrentAssets().Expanded(app::kMainScene);
    if (!expanded) throw Fault(expanded.Error());
    auto pattern = std::make_unique<Template>();
    pattern->node = std::move(*expanded);
    return pattern;
  }();
  return *scene;
}

// Starts the whole game on a fresh save, once `prepare` has planted the bytes, plays a few seconds,
// then `then`, and leaves it again. Only the main scene's expansion is shared between inputs.
void PlayAfter(const std::function<void(Host&)>& prepare,
               const std::function<void(lab::Player&)>& then = {}) {
  const Template& scene = ExpandedMainScene();
  lab::Player player;
  for (const char* marker : {"introShown", "FirstEntryWentToGameplay", "TutorialCompleted"}) {
    player.host.Get<StoredSettings>().SetString(marker, "yes");
  }
  prepare(player.host);
  player.mainScene.clear();
  player.Game();
  scene.Instantiate();
  player.frameSeconds = 0.2f;
  player.Frames(30);
  if (then) then(player);
  player.Quit();
  if (!player.history["fault"].empty()) throw Fault(player.history["fault"].front());
}

// An empty world whose only content file is "input.json".
void InEmptyWorld(const std::string& file, const std::function<void(World&)>& use) {
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files["input.json"] = file;
  platform::ProvideHeadless(host);
  World world(app::GameRegistry(), host);
  use(world);
}

// Built as the lint builds it: content that is loaded but never run.
void Scene(const std::string& bytes) {
  InEmptyWorld(bytes, [](World& world) {
    world.Root().SetActive(false);
    const auto pattern = LoadAsset<Asset>("input.json").As<Template>();
    if (pattern) pattern->Instantiate()->Clone();
  });
}

// A line for each setting: its key, a space, and its value.
void StoredValues(const std::string& bytes) {
  PlayAfter([&](Host& host) {
    StoredSettings& save = host.Get<StoredSettings>();
    for (const std::string& line : Split(bytes, '\n')) {
      const std::string key = line.substr(0, line.find(' '));
      const std::string value(Trim(std::string_view(line).substr(key.size())));
      // As the save reads them: integers of any width, clamped to what the field holds.
      const std::optional<std::int64_t> integer = ParseInt64(value);
      if (!integer) {
        save.SetString(key, value);
      } else {
        save.SetInt(
            key, static_cast<int>(std::clamp<std::int64_t>(
                     *integer, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
      }
    }
  });
}

void RemoteSettings(const std::string& bytes) {
  PlayAfter([&](Host& host) { host.Get<platform::ScriptedRemoteConfig>().Publish(bytes); });
}

// The menu takes the payload as it opens. Each reward in it waits for the dialog of the one before
// to close, and a second tap arrives as the game comes back from a pause.
void Payload(const std::string& bytes) {
  const auto tap = [&](Host& host) {
    host.Get<platform::ScriptedNotifications>().tappedPayload = bytes;
  };
  PlayAfter(tap, [&](lab::Player& player) {
    for (int reward = 0; reward < 3; ++reward) player.Back();
    player.Game().SetPaused(true);
    tap(player.host);
    player.Game().SetPaused(false);
    for (int reward = 0; reward < 3; ++reward) player.Back();
  });
}

void RichText(const std::string& bytes) {
  InEmptyWorld("", [&](World& world) {
    const Ref<Label> label = world.Root().AddChild("Label")->Add<Label>();
    for (const std::string& text : {bytes, ShapeRightToLeft(bytes)}) {
      label->SetText(text);
      label->Measure(300);
    }
  });
}

}  // namespace

const Table<FuzzTarget>& FuzzTargets() {
  static const Table<FuzzTarget> targets{
      {"catalogue", [](const std::string& bytes) { (void)platform::ParseCatalogue(bytes); }},
      {"language", [](const std::string& bytes) { (void)ParseXmlEntries(bytes); }},
      {"payload", Payload},
      {"remote", RemoteSettings},
      {"rich_text", RichText},
      {"scene", Scene},
      {"stored", StoredValues}};
  return targets;
}

}  // namespace tests
