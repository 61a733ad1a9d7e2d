/*
 * Runs a game world by hand, one frame at a time, and turns gestures into finger input. All the
 * gestures end up in Frames, which steps the world and then raises stepped. The world is made by
 * the first call that needs it and again after Quit, while the seed, screen size, history and
 * errors stay with the Player. Log lines reach the listener, which keeps them in the history and
 * decides which count as errors.
 */
#include "lab/player.h"

#include "app/build_info.h"
#include "app/start.h"
#include "lab/hint_follower.h"
#include "lab/vocabulary.h"
#include "platform/desktop/mounted_files.h"
#include "platform/headless/headless_host.h"

namespace lab {
namespace {

// Compares from the last name upwards. For "Safe/Key1" the node must be called Key1 and its parent
// Safe; a path longer than the chain of parents does not match.
bool PathEndsWith(const Node& node, const List<std::string>& names) {
  Ref<Node> at = const_cast<Node*>(&node);
  for (int i = names.Count() - 1; i >= 0; --i, at = at->Parent()) {
    if (!at || at->name != names[i]) return false;
  }
  return true;
}

}  // namespace

Player::Player(const PlayerOptions& options)
    : mainScene(app::kMainScene), listener([this](LogLevel level, std::string_view text) {
        // A detour is not an error by its level alone. The next step judges hint lines by where
        // they lead, whatever their level, and an empty answer means all is well.
        if (level >= failsFrom && !IsHintDetour(text)) errors.emplace_back(text);
        if (IsHintDetour(text) || IsHintShown(text)) {
          if (const std::string astray = WhyHintIsAstray(IsHintDetour(text)); !astray.empty()) {
            errors.push_back(fmt::format("{}: {}", text, astray));
          }
        }
        if (level == LogLevel::Fault) Note("fault", std::string(text));
        Note("log", std::string(text));
      }) {
  // Must come before the mounts, which ask the host for these files.
  host.Provide<ContentFiles, platform::MountedFiles>();
  if (options.contentFolders.empty()) Mount(app::SourceFolder() + "/content");
  for (const std::string& folder : options.contentFolders) Mount(folder);
  platform::ProvideHeadless(host, {options.dataFolder, options.readOnly});
  for (const auto& observe : Words().observers) observe(*this);
}

// Ends the world while the host, the listener and the histories that it may still use are alive.
Player::~Player() { Quit(); }

void Player::Mount(const std::string& folder) {
  const Result<> mounted = host.Get<platform::MountedFiles>().Mount(folder);
  if (!mounted) throw Fault(mounted.Error());
}

World& Player::Game() {
  if (world) return *world;
  world = std::make_unique<World>(app::GameRegistry(), host, seed);
  world->screen.size = screenSize;
  if (!mainScene.empty()) {
    const Result<> running = app::StartGame(mainScene);
    if (!running) throw Fault(running.Error());
  }
  // The world is already set, so a handler that calls Game() gets this one and does not start
  // another.
  started();
  return *world;
}

void Player::Quit() {
  if (world) world->Quit();
  world.reset();
}

void Player::Resize(IVec2 size) {
  screenSize = size;
  if (world) world->screen.size = size;
}

void Player::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    Game().Step(frameSeconds);
    stepped();
  }
}

// Rounds up to whole frames, but forgives a thousandth of one. At 60 frames a second, half a
// second may come out as 30.000001 frames, and that should give 30, not 31.
void Player::Wait(float seconds) { Frames(CeilToInt(seconds / frameSeconds - 1e-3f)); }

bool Player::WaitUntil(const std::function<bool()>& condition, float patience) {
  // Starts the game first, so that the condition never looks at a player without a world.
  Game();
  // The condition is tested before the patience, so one that comes true in the last frame still
  // counts, and a patience of 0 tests once without running a frame.
  for (float waited = 0; !condition(); waited += frameSeconds) {
    if (waited >= patience) return false;
    Frames(1);
  }
  return true;
}

void Player::Press(Vec2 point, int finger) {
  // Remembers the point, because Release lifts the finger where it was last put. Only fingers 0
  // and 1 exist; at() throws for others.
  Game().input.Press(finger, fingers.at(finger) = point);
  Frames(1);
}

// Moves finger 0 in equal steps, one a frame. At 60 frames a second 0.2 seconds make 12 steps; 0
// seconds still make one, straight to the point.
void Player::MoveTo(Vec2 point, float seconds) {
  const Vec2 from = fingers[0];
  const int steps = std::max(1, RoundToInt(seconds / frameSeconds));
  for (int step = 1; step <= steps; ++step) {
    Game().input.Move(0, fingers[0] = Lerp(from, point, float(step) / float(steps)));
    Frames(1);
  }
}

void Player::Release(int finger) {
  Game().input.Release(finger, fingers.at(finger));
  Frames(1);
}

void Player::Tap(Vec2 point) {
  Press(point);
  Frames(2);
  Release();
  Frames(1);
}

// The finger rests before it lifts, so that contacts catch up and nothing is flung.
void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  Frames(2);
  MoveTo(to, seconds);
  Frames(4);
  Release();
  Frames(1);
}

void Player::Pinch(Vec2 centre, float factor) {
  constexpr int kSteps = 20;
  const Vec2 reach{screenSize.y / 8.0f, 0};
  // The second finger goes down without a frame of its own, so both land in the frame that Press
  // runs. They are lifted together in the same way below. On a screen 720 high each starts 90 from
  // the centre, and a factor of 2.5 takes them to 225.
  Game().input.Press(1, centre + reach);
  Press(centre - reach);
  for (int step = 1; step <= kSteps; ++step) {
    const Vec2 now = reach * Lerp(1, factor, float(step) / kSteps);
    Game().input.Move(1, fingers[1] = centre + now);
    MoveTo(centre - now);
  }
  Game().input.Release(1, fingers[1]);
  Release();
  Frames(1);
}

void Player::Back() {
  Game().input.SetBackKey(true);
  Game().input.SetBackKey(false);
  Frames(3);
}

Ref<Node> Player::Find(std::string_view path) {
  const auto names = Split(path, '/');
  const auto matches = [&](const Node& node) { return PathEndsWith(node, names); };
  // Two searches, because a single one over all nodes could meet an inactive namesake first.
  Node* active = Game().Root().Search(Inactive::Skip, matches);
  return active ? active : Game().Root().Search(Inactive::Include, matches);
}

Ref<Node> Player::Require(std::string_view path) {
  if (const Ref<Node> node = Find(path)) return node;
  List<std::string> names;
  // The test always says no, so the search goes through the whole tree and gathers every name for
  // the suggestion.
  Game().Root().Search(Inactive::Include, [&](const Node& node) {
    names.Add(node.name);
    return false;
  });
  throw Fault(fmt::format("no node \"{}\"{}", path, DidYouMean(Split(path, '/').back(), names)));
}

}  // namespace lab
