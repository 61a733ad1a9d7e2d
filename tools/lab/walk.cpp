/*
 * Plays a script against a Player and turns the first failure into one message with its place. Run
 * catches whatever is thrown below it. Play cuts the text into lines, and PlayLine sends each one
 * to a condition, a command or, for `include`, back into PlayFile. `place` follows the current
 * line throughout, so that Run can name it without help from whoever threw.
 */
#include "lab/walk.h"

#include <fstream>
#include <sstream>

#include "lab/vocabulary.h"

namespace lab {
namespace {

constexpr int kDeepestInclude = 16;

template <class Entry>
const Entry& LookUp(const Table<Entry>& table, const std::string& word) {
  if (const auto found = table.find(word); found != table.end()) return found->second;
  List<std::string> known;
  for (const auto& entry : table) known.Add(entry.first);
  throw Fault(fmt::format("unknown word \"{}\"{}", word, DidYouMean(word, known)));
}

void RequireEnd(Line& line) {
  if (!line.AtEnd()) throw Fault(fmt::format("\"{}\" is too much", line.Rest()));
}

class Walker {
 public:
  explicit Walker(Player& player) : player(player) {}

  Result<> Run(const std::function<void()>& script) {
    try {
      script();
      // Errors from the last line have no later command to fail on, so they are checked for here.
      FailOnUnclaimedErrors();
      return Done();
    } catch (const std::exception& error) {
      // Takes the errors out of the player, so they are not reported again by a later walk.
      const std::string logged = Join(std::exchange(player.errors, {}), "\n  logged: ");
      return Failure{fmt::format("{}: {}{}{}", place, error.what(),
                                 logged.empty() ? "" : "\n  logged: ", logged)};
    }
  }

  void PlayFile(const std::filesystem::path& file) {
    // Gives a place to a first file that cannot be read. For an included file, the line that
    // includes it stays the place.
    if (place.empty()) place = file.string();
    std::ifstream stream(file);
    if (!stream) throw Fault("cannot read " + file.string());
    // A script started by file counts as depth 1, so the limit of 16 leaves room for 15 nested
    // includes.
    if (++depth > kDeepestInclude) throw Fault("includes nest too deeply");
    std::ostringstream text;
    text << stream.rdbuf();
    Play(text.str(), file);
    --depth;
  }

  void Play(std::string_view script, const std::filesystem::path& file) {
    int number = 0;
    for (const std::string& text : Split(script, '\n')) {
      // Set before the line is split, so that an unclosed quote is reported where it stands.
      place = fmt::format("{}:{}", file.string(), ++number);
      Line line(text, file.parent_path());
      if (line.AtEnd()) continue;
      const bool hadErrors = !player.errors.empty();
      PlayLine(line);
      if (!hadErrors) errorPlace = place;
    }
  }

 private:
  void PlayLine(Line& line) {
    const std::string word = line.Word();
    // Conditions come before the check for errors, since they are what may claim them.
    if (word == "expect" || word == "until") return Check(line, word == "until");
    FailOnUnclaimedErrors();
    if (word == "include") return PlayFile(line.File());
    LookUp(Words().commands, word)(player, line);
    RequireEnd(line);
  }

  // Conditions joined by "and" must hold at the same moment.
  void Check(Line& line, bool waits) {
    Finding finding;
    const List<Line> parts = line.Parts("and");
    const auto holds = [&] {
      // Each part is copied, because a condition uses up its line and WaitUntil may ask again.
      for (Line part : parts) {
        const bool wanted = !part.Accept("not");
        const auto& condition = LookUp(Words().conditions, part.Word());
        // Stays at the first part that fails, so the message tells about that one.
        finding = condition(player, part);
        RequireEnd(part);
        if (finding.holds != wanted) return false;
      }
      return true;
    };
    if (waits ? player.WaitUntil(holds) : holds()) return;
    throw Fault(
        fmt::format("{}; found {}", waits ? "waited in vain" : "not as expected", finding.found));
  }

  void FailOnUnclaimedErrors() {
    if (player.errors.empty()) return;
    if (!errorPlace.empty()) place = errorPlace;
    throw Fault("unexpected error");
  }

  Player& player;
  std::string place;
  std::string errorPlace;  // of the line during which the unclaimed errors began
  int depth = 0;
};

}  // namespace

Result<> RunWalk(Player& player, std::string_view script, const std::filesystem::path& file) {
  Walker walker(player);
  return walker.Run([&] { walker.Play(script, file); });
}

Result<> RunWalkFile(Player& player, const std::filesystem::path& file) {
  Walker walker(player);
  return walker.Run([&] { walker.PlayFile(file); });
}

}  // namespace lab
