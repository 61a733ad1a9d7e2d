/*
 * The command line of the lab: it parses one subcommand, runs it and returns its exit status. Each
 * subcommand in main binds its options to local variables, and its callback calls a function
 * above, most of which make a Player, do the work, print the outcome and return 0 or 1. The
 * callbacks run inside cli.parse, so the variables that they capture must outlive that call, and
 * what they throw ends in the handlers around it.
 */
#include <CLI/CLI.hpp>

#include "app/start.h"
#include "lab/hint_follower.h"
#include "lab/lint.h"
#include "lab/monkey.h"
#include "lab/new_room.h"
#include "lab/pack.h"
#include "lab/save_check.h"
#include "lab/type_report.h"
#include "lab/walk.h"

namespace {

using namespace lab;

int Walk(const PlayerOptions& options, const std::vector<std::string>& files,
         const std::string& size) {
  int failed = 0;
  for (const std::string& file : files) {
    // Each file gets a Player of its own, though with --data they all share one save folder.
    Player player(options);
    // The size is played as a script of one line, or an empty one if none was given. If it fails,
    // the file is not played and this error is printed in its place.
    Result<> result = RunWalk(player, size.empty() ? "" : "size " + size, "--size");
    if (result) result = RunWalkFile(player, file);
    fmt::print("{}\n", result ? file + ": ok" : result.Error());
    // Adds 1 for a failure and goes on, so one bad walk does not keep the others from being
    // played.
    failed += !result;
  }
  return failed > 0;
}

// The player leaves after a few hints, and comes back to the room from the menu on a later run:
// one more hint in each level of the list than in the one before, round six.
std::string LeaveAndComeBack(const std::string& level, int index) {
  constexpr int kMostHintsBeforeLeaving = 6;
  std::string script;
  // The <= gives at least one hint: index 0 makes one, index 5 makes six, and index 6 starts again
  // with one.
  for (int hint = 0; hint <= index % kMostHintsBeforeLeaving; ++hint) script += "follow hint\n";
  // The script must end with a line break, as the caller puts "follow hints" right behind it.
  return script + fmt::format(
                      "restart\nforget\nuntil dialog MainMenu\nwait 2\ntap PlayButton\n"
                      "until playing {}\n",
                      level);
}

// Without names, every level of the list.
int PlayByHints(const PlayerOptions& options, std::vector<std::string> levels,
                const std::string& size, bool relaunch) {
  if (levels.empty()) levels = LevelNames(options);
  int failed = 0;
  for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
    const std::string& level = levels[index];
    Player player(options);
    // For a level L with neither a size nor a relaunch, the script is an empty line, "store
    // TutorialCompleted yes", "level L" and "follow hints".
    const std::string script = fmt::format(
        "{}\nstore TutorialCompleted yes\nlevel {}\n{}follow hints",
        size.empty() ? "" : "size " + size, level, relaunch ? LeaveAndComeBack(level, index) : "");
    const Result<> result = RunWalk(player, script, level);
    fmt::print("{}\n", result ? level + ": ok" : result.Error());
    failed += !result;
  }
  return failed > 0;
}

// Prints the walk as it plays, so that even a crash leaves one that repeats it.
int PlayAtRandom(const PlayerOptions& options, MonkeyOrder order) {
  std::size_t printed = 0;
  // Captures a local by reference, so it is set on this function's own copy of the order, which
  // ends along with that local.
  order.aboutToPlay = [&](const std::string& lines) {
    fmt::print("{}\n", lines);
    // Without the flush, lines still in the buffer would be lost in a crash.
    std::fflush(stdout);
    // Counts the line break that print adds as well, to stay in step with the text of the error.
    printed += lines.size() + 1;
  };
  Player player(options);
  const Result<std::string> walk = RunMonkey(player, order);
  // On failure the error begins with the lines that are already out, and substr leaves only the
  // rest to print. The count must not exceed the error's length, or substr throws.
  fmt::print("{}\n",
             walk ? fmt::format("# seed {}: ok", order.seed) : walk.Error().substr(printed));
  return !walk;
}

// A check changes nothing of what it checks.
int ReportProgress(PlayerOptions options) {
  // Must be set before the Player is made from the options.
  options.readOnly = true;
  Player player(options);
  const Result<SaveProgress> progress = CheckSave(player);
  fmt::print("{}\n",
             progress ? progress->Describe() : "the save is not whole: " + progress.Error());
  return !progress;
}

int LintFolders(const PlayerOptions& options) {
  Player player(options);
  // Only the host is taken from the Player; Lint builds its own World on it.
  const auto mistakes = Lint(app::GameRegistry(), player.host);
  for (const std::string& mistake : mistakes) fmt::print("{}\n", mistake);
  return !mistakes.empty();
}

int PackLevels(const PlayerOptions& options, const PackOrder& order) {
  Player player(options);
  for (const ContentPack& pack : MakePacks(player.host, order)) {
    fmt::print("{}: {} bytes\n", pack.FileName(), pack.size);
  }
  return 0;
}

int StartRoom(const std::string& root, const std::string& code) {
  const auto written = MakeRoom(root, code);
  if (!written) {
    fmt::print(stderr, "{}\n", written.Error());
    return 1;
  }
  for (const auto& path : *written) fmt::print("wrote {}\n", path.string());
  return 0;
}

Json Types() {
  Player player;
  // Must come before Game(), so that the game comes up with no main scene named; the registry is
  // all that is needed here.
  player.mainScene.clear();
  return DescribeTypes(player.Game().registry);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Plays and checks Latchkey's content without a window.");
  // Exactly one subcommand must be given. With fallthrough, --verbose may also stand after the
  // subcommand's name. Subcommands inherit this setting when they are added, so it has to be made
  // first.
  cli.require_subcommand(1)->fallthrough();
  // Lives as long as main, so the listener stays in place while a command runs; empty without
  // --verbose.
  std::optional<LogListener> console;
  cli.add_flag_callback(
      "--verbose", [&] { console.emplace(ConsoleLog(LogLevel::Info)); }, "Print the game's log");

  PlayerOptions options;
  // A second name for the options' own list, so that what a subcommand parses into it reaches the
  // Player.
  std::vector<std::string>& content = options.contentFolders;
  std::vector<std::string> files;
  std::string size;
  int status = 0;

  CLI::App* walk = cli.add_subcommand("walk", "Play scripts");
  // An option bound to a vector would otherwise take the words that follow it too, and "walk
  // --content a play.txt" would lose its FILE. With extra arguments off, each --content takes one
  // folder.
  walk->add_option("--content", content, "Content folder; give several to lay them over each other")
      ->allow_extra_args(false);
  walk->add_option("--data", options.dataFolder, "Keep the save in this folder");
  walk->add_option("--size", size, "Screen size, as WIDTHxHEIGHT");
  walk->add_option("FILE", files)->required();
  // Captured by reference: the values are read when the callback runs, after parsing has filled
  // them in.
  walk->callback([&] { status = Walk(options, files, size); });

  std::vector<std::string> hintedLevels;
  CLI::App* hints = cli.add_subcommand("hints", "Finish levels by following the hint hand alone");
  hints->add_option("--content", content, "Content folder")->allow_extra_args(false);
  hints->add_option("--size", size, "Screen size, as WIDTHxHEIGHT");
  bool relaunch = false;
  hints->add_flag("--relaunch", relaunch,
                  "Leave each level after a few hints, and finish it on a later run");
  hints->add_option("LEVEL", hintedLevels, "A level's name; without any, all of them");
  hints->callback([&] { status = PlayByHints(options, hintedLevels, size, relaunch); });

  MonkeyOrder mischief;
  // The seed and the step count keep the defaults of MonkeyOrder unless they are given, and the
  // help shows those defaults.
  CLI::App* monkey = cli.add_subcommand("monkey", "Play at random; a failure prints its walk");
  monkey->add_option("--content", content, "Content folder")->allow_extra_args(false);
  monkey->add_option("--seed", mischief.seed)->capture_default_str();
  monkey->add_option("--steps", mischief.steps)->capture_default_str();
  monkey->add_option("--level", mischief.level, "Start in this level, not at the very beginning");
  monkey->callback([&] { status = PlayAtRandom(options, mischief); });

  CLI::App* progress =
      cli.add_subcommand("progress", "Say how far a save has come, if it is whole");
  progress->add_option("--data", options.dataFolder, "The save's folder")->required();
  progress->callback([&] { status = ReportProgress(options); });

  CLI::App* lint = cli.add_subcommand("lint", "Report the mistakes in content");
  lint->add_option("DIR", content)->required();
  lint->callback([&] { status = LintFolders(options); });

  PackOrder order;
  std::vector<std::string>& levels = order.levels;
  CLI::App* pack = cli.add_subcommand("pack", "Turn levels into packs for download");
  pack->add_option("--content", content, "Content folder")->allow_extra_args(false);
  pack->add_option("--out", order.packsFolder, "Write the packs and their catalogue here")
      ->required();
  pack->add_option("--slim", order.slimFolder, "Write the content without them to this new folder");
  pack->add_option("LEVEL", levels, "A level's name, such as Level_F_2")->required();
  pack->callback([&] { status = PackLevels(options, order); });

  std::string roomCode;
  std::string root = ".";
  CLI::App* newRoom =
      cli.add_subcommand("new-room", "Start a room: its folder, art module, walk and level entry");
  newRoom->add_option("CODE", roomCode, "Such as g_7: a wing's letter and a number")->required();
  newRoom->add_option("--root", root, "The source tree")->capture_default_str();
  newRoom->callback([&] { status = StartRoom(root, roomCode); });

  // This command and the next leave `status` at 0; they can fail only by throwing.
  cli.add_subcommand("types", "Describe every registered type, as JSON")->callback([] {
    fmt::print("{}\n", Types().Dump(2));
  });
  cli.add_subcommand("reference", "The same, as Markdown")->callback([] {
    fmt::print("{}", WriteReference(Types()));
  });

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A call for help arrives here as well: exit prints the text and returns 0 for it, and another
    // code for a real mistake. This handler has to stand first, because ParseError is itself a
    // std::exception.
    return cli.exit(error);
  } catch (const std::exception& error) {
    // Whatever a command throws comes out through parse and ends as one line on stderr with status
    // 1.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return status;
}
