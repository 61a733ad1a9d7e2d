/*
 * Owns one run of the game and drives its frames. RunFrame advances the clock, delivers outside
 * answers and starts new components, then runs the ticker callbacks, the systems' jobs and the
 * scheduler in a fixed order. Near the end of the frame DestroyDoomed destroys what is due, and
 * FreeDestroyed releases the graveyard once the scheduler and tickers have let go of it.
 * SecondsToNextWork tells how long frames can be left out, and CatchUp then makes up the time.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <limits>

#include "engine/content/assets.h"
#include "engine/core/per_world.h"
#include "engine/host/host.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

World* current = nullptr;

// After a stall the game runs slow for a frame instead of jumping.
constexpr float kLongestFrame = 1.0f / 3;

}  // namespace

Host& CurrentHost() { return World::Current().host; }

World::World(const Registry& registry, Host& host, std::uint64_t seed)
    : registry(registry),
      host(host),
      random(seed),
      scheduler(std::make_unique<Scheduler>(clock)),
      assets(std::make_unique<Assets>(registry, host)),
      root(New<Node>()) {
  // A throw here leaves the existing World current, as no destructor runs for an object whose
  // constructor fails.
  if (current) throw Fault("there is already a World");
  current = this;
  ResetPerWorldState();
  root->SetActive(true);
}

// The order matters: routines go first, while the nodes still exist, and the systems outlive both,
// the last one completed going first. Clearing current comes at the end, so that destructors can
// still reach the World.
World::~World() {
  quitting = true;
  scheduler->Clear();
  graveyard.clear();
  root.reset();
  assets.reset();
  while (!ownedSystems.empty()) ownedSystems.pop_back();
  host.inbox->Clear();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Fault("there is no World");
  return *current;
}

bool World::Exists() { return current != nullptr; }

Ref<Node> World::FindNamed(std::string_view name) const {
  return root->Search(Inactive::Skip, [&](Node& node) { return node.parent && node.name == name; });
}

Ref<Node> World::FindTagged(std::string_view tag) const {
  return root->Search(Inactive::Skip, [&](Node& node) { return node.parent && node.tag == tag; });
}

void World::Step(float seconds) { RunFrame(seconds, kLongestFrame); }

void World::CatchUp(float seconds) { RunFrame(seconds, std::numeric_limits<float>::infinity()); }

void World::RunFrame(float seconds, float longest) {
  AdvanceClock(seconds, longest);
  host.inbox->Deliver(seconds);
  input.BeginFrame();
  RunStarts();
  RunPhysics();
  Run(Phase::InterfacePointer, Phase::ColliderPointer);
  frameTicker.Run<&Component::OnFrame>();
  scheduler->RunDueCalls();
  scheduler->ResumeDue();
  // Once more, so that what this frame has switched on is not drawn before it has started.
  RunStarts();
  Run(Phase::Tweens, Phase::Sound);
  lateTicker.Run<&Component::OnLateFrame>();
  Run(Phase::Layout, Phase::Draw);
  scheduler->ResumeAtEndOfFrame();
  DestroyDoomed();
  FreeDestroyed();
  Run(Phase::Commit, Phase::Commit);
}

double World::SecondsToNextDue() const {
  return std::min(scheduler->SecondsToNextDue(), host.inbox->SecondsToNextLetter());
}

double World::SecondsToNextWork() const {
  if (!unstarted.empty() || scheduler->HasFrameWaits()) return 0;
  double soonest = SecondsToNextDue();
  for (const Doomed& entry : doomed) {
    if (!entry.object) continue;
    soonest = clock.timeScale > 0
                  ? std::min(soonest, (entry.due - clock.gameTime) / clock.timeScale)
                  : soonest;
  }
  for (const Ticker* ticker : {&physicsTicker, &frameTicker, &lateTicker}) {
    soonest = std::min(soonest, ticker->SecondsToWork());
  }
  for (const auto& secondsToWork : awaits) soonest = std::min(soonest, secondsToWork());
  return std::max(0.0, soonest);
}

void World::AdvanceClock(float seconds, float longest) {
  ++clock.frame;
  clock.realDeltaTime = seconds;
  clock.realTime += seconds;
  // Only game time is capped: Step(2) at a time scale of 0.5 adds 2 s of real time but about 0.17
  // s of game time.
  clock.deltaTime = std::min(seconds, longest) * clock.timeScale;
  clock.gameTime += clock.deltaTime;
}

// Starting a component may enlist others, hence the outer loop. Dead references go before the
// sort, which reads serials through them, and are tested again because one start may destroy a
// component later in the batch.
void World::RunStarts() {
  while (!unstarted.empty()) {
    auto batch = std::exchange(unstarted, {});
    std::erase_if(batch, [](const auto& component) { return !component; });
    std::sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
      return a->lifeCycle.serial < b->lifeCycle.serial;
    });
    for (const auto& component : batch) {
      if (component) component->StartIfOwed();
    }
  }
}

void World::RunPhysics() {
  // While no game time passes, the physics pass does not advance either, and routines waiting for
  // a step keep waiting.
  if (clock.deltaTime <= 0) return;
  physicsTicker.Run<&Component::OnPhysicsStep>();
  Run(Phase::Physics, Phase::Physics);
  scheduler->ResumeAfterPhysics();
}

void World::Run(Phase first, Phase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    // The size is read anew each time, since a job may make a system whose constructor adds jobs;
    // the deque keeps the running job in place meanwhile.
    for (std::size_t i = 0; i < work[phase].size(); ++i) Guarded(nullptr, work[phase][i]);
  }
}

void World::During(Phase phase, std::function<void()> job) {
  work[static_cast<int>(phase)].push_back(std::move(job));
}

void World::Awaits(std::function<double()> secondsToWork) {
  awaits.push_back(std::move(secondsToWork));
}

// Slots belong to system types, not to a World, and last for the whole process. A new World may
// thus be asked for slot 4 while its table is empty; AddSystem then grows it to 5 entries, the
// others null.
std::size_t World::NextSystemSlot() {
  static std::size_t next = 0;
  return next++;
}

void World::AddSystem(std::size_t slot, std::shared_ptr<void> system) {
  systems.resize(std::max(systems.size(), slot + 1));
  systems[slot] = system.get();
  ownedSystems.push_back(std::move(system));
}

void World::Enlist(Component& component) {
  if (!component.lifeCycle.started) unstarted.push_back(&component);
  for (Ticker* ticker : {&physicsTicker, &frameTicker, &lateTicker}) ticker->Add(component);
}

void World::Delist(const Component& component) {
  for (Ticker* ticker : {&physicsTicker, &frameTicker, &lateTicker}) ticker->Remove(component);
}

// With a delay of 0 the object goes at the next DestroyDoomed, even while the time scale is 0.
void World::DestroyLater(Object& object, float delay) {
  doomed.push_back({WeakRef(&object), clock.gameTime + delay});
}

void World::DestroyDoomed() {
  // By index: what these destructions doom goes in the same pass.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].due > clock.gameTime) continue;
    Object* object = doomed[i].object.Target();
    if (auto* node = dynamic_cast<Node*>(object)) node->DestroyNow();
    if (auto* component = dynamic_cast<Component*>(object)) component->DestroyNow();
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

// Sweep runs the destructors of routines' locals, and Settle reads the removed components, so both
// must come before the graveyard is cleared.
void World::FreeDestroyed() {
  scheduler->Sweep();
  if (graveyard.empty()) return;
  for (Ticker* ticker : {&physicsTicker, &frameTicker, &lateTicker}) ticker->Settle();
  graveyard.clear();
}

void World::SetPaused(bool value) {
  if (std::exchange(paused, value) != value) Broadcast(&Component::OnPause, value);
}

void World::SetFocused(bool value) {
  if (std::exchange(focused, value) != value) Broadcast(&Component::OnFocus, value);
}

// No frame may follow a pause, so what its listeners store is committed at once.
void World::Broadcast(void (Component::*callback)(bool), bool value) {
  for (const auto& listener : root->GetAllBelow<Component>()) {
    Component* component = listener.Get();
    if (component && component->lifeCycle.running)
      Guarded(component, [&] { (component->*callback)(value); });
  }
  Run(Phase::Commit, Phase::Commit);
}

// Since quitting is set first, a second call returns at once. Deactivating the root may give the
// Commit jobs more to do after those of the broadcasts, hence the last run.
void World::Quit() {
  if (std::exchange(quitting, true)) return;
  SetFocused(false);
  SetPaused(true);
  root->SetActive(false);
  Run(Phase::Commit, Phase::Commit);
}

}  // namespace engine
