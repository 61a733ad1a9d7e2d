/*
 * Plays the game at random from a seed and records everything it does as a walk, so that a failure
 * can be played again. RunMonkey asks the Monkey for one group of lines at a time, adds the group
 * to the walk and only then runs it, so the lines that fail are in the walk too. The Monkey reads
 * the state of the game to choose its targets and takes every choice from its one dice. The order
 * in which the dice are drawn is therefore part of what a seed means.
 */
#include "lab/monkey.h"

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "lab/aim.h"
#include "lab/walk.h"

namespace lab {
namespace {

// Thinks up lines of a walk. It looks at the game but changes nothing, so the walk alone repeats
// it.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player(player), dice(seed) {}

  // Once the game has asked to quit, the answer is a restart and no dice are drawn.
  std::string NextLines() {
    if (player.Game().IsQuitRequested()) return "restart";
    // The weights are parts of a thousand and add up to exactly 1000, matching the roll below.
    // Keep that sum when a habit is added, or Idle takes the missing share or the last habits are
    // cut short.
    const std::pair<int, std::string (Monkey::*)()> habits[] = {
        {500, &Monkey::Tap},  {150, &Monkey::Drag}, {150, &Monkey::Idle},
        {60, &Monkey::Back},  {40, &Monkey::Hint},  {40, &Monkey::InterruptedTouch},
        {20, &Monkey::Pinch}, {20, &Monkey::Upset}, {15, &Monkey::BreakService},
        {5, &Monkey::Restart}};
    // Each weight is taken off the roll until it drops below zero. A roll of 660 goes to 160 after
    // Tap, to 10 after Drag and to -140 at Idle, which is chosen.
    for (int roll = dice.Below(1000); const auto& [weight, habit] : habits) {
      if ((roll -= weight) < 0) return (this->*habit)();
    }
    return Idle();
  }

 private:
  std::string Tap() { return "tap " + Place(); }
  std::string Back() { return "back"; }
  std::string Hint() { return "follow hint"; }
  std::string Restart() { return "restart\nframes 1"; }
  std::string Idle() { return "wait " + OneOf({"0.05", "0.2", "0.5", "1", "2"}); }
  std::string Pinch() { return "pinch " + Anywhere() + OneOf({" 0.4", " 2.5"}); }

  std::string Drag() {
    // Two declarations fix the order of the draws. As arguments of one call they could be
    // evaluated in either order, and a seed would then depend on the compiler.
    const std::string from = Place(), to = Place();
    return fmt::format("drag {} to {} in {}", from, to, OneOf({"0.02", "0.15", "0.5"}));
  }

  // The upset comes between the move and the release, while the finger is still down, and all of
  // it is one group of lines.
  std::string InterruptedTouch() {
    const std::string from = Place(), to = Place();
    return fmt::format("press {}\nmove {} in 0.2\n{}\nrelease", from, to, Upset());
  }

  // A choice that pauses or slows the game also undoes that within its own lines. A new screen
  // size stays until another is chosen.
  std::string Upset() {
    return OneOf({"back", "pause\nresume", "pause\nskiptime 13 hours\nresume",
                  "dt 0.4\nframes 2\ndt 0.0166667", "size 1024x768\nframes 1",
                  "size 1280x720\nframes 1", "size 1680x720\nframes 1"});
  }

  std::string BreakService() {
    const std::string service =
        OneOf({"Web", "RemoteFetch", "AdLoad", "AdShow", "SignIn", "Report", "Review"});
    return OneOf({"service " + service + " Fails", "service " + service + " Works", "offline",
                  "online", "ads Watched", "ads ClosedEarly", "ads RewardedAfterClosing"});
  }

  std::string OneOf(const List<std::string>& choices) { return dice.Pick(choices); }

  static std::string Written(Vec2 fraction) {
    return fmt::format("screen ({:.4f}, {:.4f})", fraction.x, fraction.y);
  }

  std::string Anywhere() { return Written({dice.Float(), dice.Float()}); }

  // Behind a dialog only its buttons are worth trying; in a room, mostly the things.
  std::string Place() {
    const List<Vec2> buttons = Reachable<Button>(), things = Reachable<Collider>();
    // With things in reach, roughly one pick in eight goes to the buttons instead. If there are
    // none, the next line falls back to any point.
    const List<Vec2>& targets = things.empty() || dice.Below(8) == 0 ? buttons : things;
    if (targets.empty() || dice.Below(10) == 0) return Anywhere();
    // Points are written as fractions of the screen, so (640, 360) on 1280x720 becomes "screen
    // (0.5000, 0.5000)".
    return Written(dice.Pick(targets) / Vec2(player.Game().screen.size));
  }

  // Gives the screen points of the running targets that a finger could hit now: on the screen, and
  // not covered by interface that belongs to something else.
  template <class Target>
  List<Vec2> Reachable() {
    const Rect screen{{0, 0}, player.Game().screen.size};
    List<Vec2> points;
    for (const Ref<Target>& target : player.Game().Root().GetAllBelow<Target>()) {
      if (!target->IsRunning()) continue;
      const Vec2 point = ScreenPointOf(*target->node, Aim::ToDrop);
      if (!screen.Contains(point)) continue;
      const Ref<Node> front = InterfaceAt(point);
      // A button finds itself in front and counts. A thing in the room behind a dialog finds the
      // dialog there and is left out.
      if (!front || front->IsWithin(*target->node)) points.Add(point);
    }
    return points;
  }

  Player& player;
  RandomSource dice;
};

}  // namespace

Result<std::string> RunMonkey(Player& player, const MonkeyOrder& order) {
  std::string walk;
  // The lines are recorded and announced before they run, since a run that fails or crashes could
  // not add them afterwards.
  const auto play = [&](const std::string& lines) {
    walk += lines + "\n";
    if (order.aboutToPlay) order.aboutToPlay(lines);
    return RunWalk(player, lines, "monkey");
  };
  Monkey monkey(player, order.seed);
  Result<> played = play(fmt::format("seed {}\nwatch\n{}", order.seed,
                                     order.level.empty() ? "frames 1" : "level " + order.level));
  for (int step = 0; played && step < order.steps; ++step) played = play(monkey.NextLines());
  // The walk may have gone offline on the way, so it goes online again before it finishes the
  // room.
  if (played) played = play("online\nfinish");
  if (played) return walk;
  // The walk already ends in a line break, so the cause starts a line of its own. Each further
  // line of the cause gets its own "# ", which keeps the whole text playable as a walk.
  return Failure{walk + "# " + ReplaceAll(played.Error(), "\n", "\n# ")};
}

}  // namespace lab
