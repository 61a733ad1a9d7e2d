#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/ticker.h"

namespace engine {

class Assets;
class Host;
class Registry;
class Scheduler;

inline constexpr float kFrameSeconds = 1.0f / 60;

struct Clock {
  std::int64_t frame = 0;
  double gameTime = 0;  // seconds, following the time scale
  double realTime = 0;  // seconds since the World was made
  float deltaTime = 0;
  float realDeltaTime = 0;
  float timeScale = 1;
};

struct Screen {
  IVec2 size{1280, 720};  // pixels

  float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
};

// The places in a frame where the engine's systems do their work, in order.
enum class Phase {
  Physics,  // not while the time scale is 0
  InterfacePointer,
  ColliderPointer,
  Tweens,
  Animators,
  Skeletons,
  Particles,
  Sound,
  Layout,
  Draw,
  Commit,  // also when the game pauses or quits
};

// One run of the game: the scene, its time, its random numbers and its frame loop.
// There is one at a time.
class World {
 public:
  World(const Registry& registry, Host& host, std::uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Delivers no callbacks; Quit first for an orderly end.
  ~World();

  static World& Current();
  static bool Exists();

  Node& Root() { return *root; }
  // The first node that is active in the hierarchy and has that name or tag.
  Ref<Node> FindNamed(std::string_view name) const;
  Ref<Node> FindTagged(std::string_view tag) const;

  // Runs one frame that took `seconds` of real time.
  void Step(float seconds = kFrameSeconds);
  // Until the next delayed call, timed wait or outside answer is due, in seconds of real time;
  // infinity if none is. What waits for a frame or a condition is not counted.
  double SecondsToNextDue() const;
  // Until the game has work of its own while no input comes, in seconds of real time: what is due,
  // a routine that waits for a frame or a condition, a component's per-frame work, or a system's
  // (a tween, an animator, physics, ...). 0 when the next frame has some.
  double SecondsToNextWork() const;
  // Runs a frame after a wait in which SecondsToNextWork said that nothing was to be done: game
  // time then keeps pace in full, since nothing moved in between.
  void CatchUp(float seconds);
  void SetPaused(bool value);
  void SetFocused(bool value);
  // The game's wish to end; whoever runs the loop then calls Quit.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  void Quit();
  bool IsQuitting() const { return quitting; }

  // An engine system (physics, tweens, ...), made from the World on first use. It outlives every
  // node, and its constructor hooks it into the frame with During.
  template <class System>
  System& Get() {
    static const std::size_t slot = NextSystemSlot();
    if (slot >= systems.size() || !systems[slot]) AddSystem(slot, std::make_shared<System>(*this));
    return *static_cast<System*>(systems[slot]);
  }
  void During(Phase phase, std::function<void()> work);
  // A system's part in SecondsToNextWork. One whose work goes on by itself over time (tweens,
  // animators, sounds that end) tells here how soon it has some; one that only answers what a frame
  // has changed needs none.
  void Awaits(std::function<double()> secondsToWork);

  Assets& GetAssets() { return *assets; }
  Scheduler& GetScheduler() { return *scheduler; }

  const Registry& registry;
  Host& host;
  Clock clock;
  Screen screen;
  Input input;
  RandomSource random;

 private:
  friend class Component;
  friend class Node;
  struct Doomed {
    WeakRef object;
    double due;
  };

  static std::size_t NextSystemSlot();
  void AddSystem(std::size_t slot, std::shared_ptr<void> system);

  std::uint64_t NextSerial() { return ++lastSerial; }
  void Enlist(Component& component);
  void Delist(const Component& component);
  void DestroyLater(Object& object, float delay);
  void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

  void RunFrame(float seconds, float longest);
  void AdvanceClock(float seconds, float longest);
  void RunStarts();
  void RunPhysics();
  void Run(Phase first, Phase last);
  void DestroyDoomed();
  void FreeDestroyed();
  void Broadcast(void (Component::*callback)(bool), bool value);

  std::unique_ptr<Scheduler> scheduler;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<Node> root;
  std::vector<void*> systems;
  std::vector<std::shared_ptr<void>> ownedSystems;
  std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Commit) + 1> work;
  std::vector<std::function<double()>> awaits;

  Ticker physicsTicker{TypeInfo::kPhysicsStep};
  Ticker frameTicker{TypeInfo::kFrame};
  Ticker lateTicker{TypeInfo::kLateFrame};
  std::vector<Ref<Component>> unstarted;
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::uint64_t lastSerial = 0;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  bool quitting = false;
};

// Shorthands for the running World. Times are seconds.
inline float DeltaTime() { return World::Current().clock.deltaTime; }
inline float RealDeltaTime() { return World::Current().clock.realDeltaTime; }
inline float GameTime() { return static_cast<float>(World::Current().clock.gameTime); }
inline float RealTime() { return static_cast<float>(World::Current().clock.realTime); }
inline RandomSource& Random() { return World::Current().random; }
inline const Input& CurrentInput() { return World::Current().input; }
inline const Screen& CurrentScreen() { return World::Current().screen; }

}  // namespace engine
