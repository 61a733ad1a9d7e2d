/*
 * Reads the command line into Options, fills a Host with content, services and sound, and runs the
 * game in a window until its loop returns. The scene is built on a second thread while this one
 * opens the window, so the Host must be filled before that thread starts. Failures travel back as
 * a Result to main, which prints the reason and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/build_info.h"
#include "app/start.h"
#include "engine/graphics/image.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/drawing/image_files.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/mounted_files.h"
#include "platform/services/data_folder.h"

namespace {

using namespace engine;

constexpr const char* kIcon = "ui/art/app_icon.svg";
constexpr IVec2 kIconSize{96, 96};

struct Options {
  platform::Window::Options window{.title = "Latchkey"};
  std::string content = app::SourceFolder() + "/content";
  platform::DesktopOptions services;
  bool verbose = false;
};

// What a phone's side of the app would tell the game.
void AddMessageOptions(CLI::App& cli, platform::DesktopOptions& services) {
  // CLI11 runs the callback while parsing, after `add` has returned, so it holds its own copy of
  // the message; the services are held by reference and must outlive the parse.
  const auto add = [&](const char* flag, const Device::Message& message, const char* help) {
    cli.add_flag_callback(
        flag, [&services, message] { services.messages.Add(message); }, help);
  };
  add("--skip-intro", {"IntroSettings", "skip"}, "Leave out the first run's intro");
  add("--test-notifications", {"SetTestNotification", "test"}, "Schedule the test notifications");
  add("--test-button", {"SetTestButton", "test"}, "Show the test button in the settings");
  cli.add_option("--notification", services.notificationPayload, "Start as from this notification")
      ->type_name("PAYLOAD");
}

void AddOptions(CLI::App& cli, Options& options) {
  const auto setSize = [&](const std::string& text) {
    const std::optional<IVec2> size = app::ParseScreenSize(text);
    // CLI11 reports this exception as a usage error, so a size such as 0x720 ends the program
    // before a window opens.
    if (!size) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    options.window.size = *size;
  };
  cli.set_version_flag("--version", "Latchkey " + app::VersionName());
  cli.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  cli.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  cli.add_option("--content", options.content, "Take the content from here")->type_name("DIR");
  cli.add_option("--data", options.services.dataFolder, "Keep the save here")->type_name("DIR");
  cli.add_flag("--verbose", options.verbose,
               "Print the diagnostic log, which is always kept in latchkey.log beside the save");
  AddMessageOptions(cli, options.services);
}

// A failed mount returns before the services are tried. Their exceptions become a Failure, so that
// Play has one kind of error to pass on.
Result<> ProvideHost(Host& host, const Options& options) {
  const Result<> mounted =
      host.Provide<ContentFiles, platform::MountedFiles>().Mount(options.content);
  if (!mounted) return mounted;
  try {
    platform::ProvideDesktopServices(host, options.services);
  } catch (const std::exception& refusal) {
    return Failure{refusal.what()};
  }
  return Done();
}

// An icon that cannot be loaded or drawn is passed over, since the game can run without it.
void ShowIcon(platform::Window& window) {
  const Result<Asset*> icon = CurrentAssets().Load(kIcon, TypeOf<Image>());
  if (!icon) return;
  const Texture& drawing = *static_cast<Image*>(*icon)->GetTexture();
  const auto bitmap = platform::RasteriseSvg(*drawing.file, drawing.bitmap.size, kIconSize);
  if (bitmap) window.SetIcon(*bitmap);
}

Result<> Play(const Options& options) {
  Host host;
  if (Result<> provided = ProvideHost(host, options); !provided) return provided;
  platform::ProvideDesktopSound(host, platform::SoundOpening::AtFirstPicture);
  // The main scene is built while the window opens.
  auto starting = app::StartGameAside(host, options.window.size, std::random_device()());
  const auto window = platform::Window::Open(options.window);
  // Waits for the builder even if the window failed, because that thread still uses the local
  // host.
  app::StartedGame game = starting.get();
  if (!window) return Failure{window.Error()};
  if (!game.started) return game.started;

  World& world = *game.world;
  // The scene was built for the requested size; the opened window may have another, which must be
  // in place before the first frame.
  world.screen.size = (*window)->SizeInPixels();
  ShowIcon(**window);
  platform::RunGameLoop(**window, world);
  world.Quit();
  return Done();
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetUpHeap();
  Options options;
  options.services.versionName = app::VersionName();
  options.services.keepLog = true;
  CLI::App cli("Latchkey, an escape-room game.");
  AddOptions(cli, options);
  // Returns from main by itself after --help, --version or a wrong option.
  CLI11_PARSE(cli, argc, argv);

  // Without --verbose the terminal hears only why the game cannot start.
  std::optional<LogListener> console;
  if (options.verbose) console.emplace(ConsoleLog(LogLevel::Info));
  const Result<> played = Play(options);
  if (!played) fmt::print(stderr, "Latchkey cannot start: {}\n", played.Error());
  return played ? 0 : 1;
}
