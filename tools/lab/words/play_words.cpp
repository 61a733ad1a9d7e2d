// The words for what a player does: gestures, waiting, leaving and coming back.
#include <fstream>

#include "app/start.h"
#include "lab/aim.h"
#include "lab/vocabulary.h"

namespace lab {
namespace {

// Fills the command and condition tables with lambdas that read their arguments from the line,
// left to right, and then drive the player. Gestures resolve a place on the screen first, time
// words step the game, and session words change the game's state or what the player keeps about
// it. Recording works differently: it leaves a callback behind that goes on writing while later
// words run.
void AddGestures(Table<Vocabulary::Command>& commands) {
  commands["tap"] = [](Player& player, Line& line) { player.Tap(TakePlace(player, line)); };
  commands["press"] = [](Player& player, Line& line) { player.Press(TakePlace(player, line)); };
  commands["move"] = [](Player& player, Line& line) {
    const Vec2 to = TakePlace(player, line, Aim::ToDrop);
    // The place has to be read before this, since "in" and its number follow it on the line.
    // Without them the move is given 0 seconds.
    player.MoveTo(to, line.Accept("in") ? line.Number() : 0);
  };
  commands["release"] = [](Player& player, Line&) { player.Release(); };
  commands["drag"] = [](Player& player, Line& line) {
    const Vec2 from = TakePlace(player, line);
    if (!line.Accept("to")) throw Fault("\"to\" is missing");
    const Vec2 to = TakePlace(player, line, Aim::ToDrop);
    // Without "in", Drag falls back on its own default duration.
    line.Accept("in") ? player.Drag(from, to, line.Number()) : player.Drag(from, to);
  };
  commands["pinch"] = [](Player& player, Line& line) {
    const Vec2 centre = TakePlace(player, line);
    player.Pinch(centre, line.Number());
  };
  commands["back"] = [](Player& player, Line&) { player.Back(); };
}

void AddTime(Table<Vocabulary::Command>& commands) {
  commands["wait"] = [](Player& player, Line& line) { player.Wait(line.Number()); };
  commands["frames"] = [](Player& player, Line& line) { player.Frames(RoundToInt(line.Number())); };
  commands["dt"] = [](Player& player, Line& line) {
    player.frameSeconds = line.Number();
    if (player.frameSeconds <= 0) throw Fault("a frame must take some time");
  };
}

// Writes a line for each frame in which the finger does something: "SECONDS down|move|up X Y", in
// window pixels from the top left, for a replay in a real window.
void Record(Player& player, Line& line) {
  // Shared with the callback below, which outlives this function and keeps the stream open for as
  // long as it stays registered.
  const auto file = std::make_shared<std::ofstream>(line.File());
  player.stepped.Add(&player, [&player, file] {
    const World& game = player.Game();
    const Input& input = game.input;
    const bool changed = input.PointerWentDown() || input.PointerWentUp();
    // A still finger writes nothing, so gaps between the recorded times are pauses.
    if (!changed && input.PointerMovement() == Vec2()) return;
    // The y here counts up from the bottom, so it is flipped on writing: on a screen 600 high, 450
    // comes out as 150.
    const Vec2 at = input.PointerPosition();
    *file << fmt::format("{:.3f} {} {:.0f} {:.0f}", game.clock.realTime,
                         !changed                  ? "move"
                         : input.PointerWentDown() ? "down"
                                                   : "up",
                         at.x, game.screen.size.y - at.y)
          << std::endl;
  });
}

void AddSession(Table<Vocabulary::Command>& commands) {
  commands["pause"] = [](Player& player, Line&) {
    player.Game().SetFocused(false);
    player.Game().SetPaused(true);
  };
  commands["resume"] = [](Player& player, Line&) {
    // Undoes "pause" in reverse order: running again first, then focused.
    player.Game().SetPaused(false);
    player.Game().SetFocused(true);
  };
  commands["restart"] = [](Player& player, Line&) {
    player.Game();
    player.Quit();
  };
  commands["seed"] = [](Player& player, Line& line) {
    player.seed = ParseInt64(line.Word()).value();
    // The stored seed is all that changes before the game has started. In a running game the
    // random source is replaced as well, so its sequence begins anew from this seed.
    if (player.HasStarted()) player.Game().random = RandomSource(player.seed);
  };
  commands["size"] = [](Player& player, Line& line) {
    const std::optional<IVec2> size = app::ParseScreenSize(line.Word());
    if (!size) throw Fault("a size is WIDTHxHEIGHT");
    player.Resize(*size);
  };
  commands["mount"] = [](Player& player, Line& line) { player.Mount(line.File()); };
  commands["main"] = [](Player& player, Line& line) {
    player.mainScene = line.Accept("none") ? "" : line.Word();
  };
  commands["record"] = Record;
  // Clears the noted log lines too, so a later "log" condition sees just what came after this
  // word.
  commands["forget"] = [](Player& player, Line&) { player.history.clear(); };
}

}  // namespace

void AddPlayWords(Vocabulary& words) {
  AddGestures(words.commands);
  AddTime(words.commands);
  AddSession(words.commands);
  words.conditions["quit"] = [](Player& player, Line&) {
    const bool asked = player.Game().IsQuitRequested();
    return Finding{asked, asked ? "a game that has quit" : "a running game"};
  };
}

}  // namespace lab
