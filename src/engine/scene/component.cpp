/*
 * Drives a component through its life-cycle callbacks and passes its routines and delayed calls to
 * the current World's Scheduler. The life-cycle helpers compare the flags in lifeCycle with
 * ShouldRun and record the new state before they call out, so a helper entered again from inside a
 * callback does not deliver that callback twice. Node calls them across a subtree, SetEnabled and
 * DestroyNow for a single component.
 */
#include "engine/scene/component.h"

#include "engine/reflect/type.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Scheduler& TheScheduler() { return World::Current().GetScheduler(); }

}  // namespace

void Component::Describe(Type<Component>& type) {
  type.Fields(PROPERTY("enabled", IsEnabled, SetEnabled)).Operations(OPERATION(SetEnabled));
}

// All three steps are called for either value, and the flags pick what happens: switching off a
// running component passes through EnableIfOwed untouched, then gets OnBeforeDisable and
// OnDisable.
void Component::SetEnabled(bool value) {
  lifeCycle.enabled = value;
  EnableIfOwed();
  WarnIfStopping();
  DisableIfOwed();
}

std::string Component::Where() const { return node->Path() + ":" + GetType().name; }

void Component::Destroy() { World::Current().DestroyLater(*this, 0); }

void Component::DestroyNow() {
  if (lifeCycle.doomed) return;
  // From here ShouldRun is false, which is what lets the next two calls stop a component that is
  // still enabled.
  lifeCycle.doomed = true;
  WarnIfStopping();
  DisableIfOwed();
  Finish();
  node->Detach(*this);
}

RoutineHandle Component::Start(std::string_view name, Routine routine) {
  return TheScheduler().Start(*this, name, std::move(routine));
}

void Component::Stop(std::string_view name) {
  // An empty name means every routine to the Scheduler, as StopAllRoutines uses it, so it must not
  // get through here.
  if (!name.empty()) TheScheduler().Stop(*this, name);
}

void Component::StopAllRoutines() { TheScheduler().Stop(*this, {}); }

void Component::After(float seconds, std::function<void()> call) {
  TheScheduler().Schedule(*this, MemberKey(), seconds, 0, std::move(call));
}

void Component::Schedule(float delay, float interval, Method method) {
  TheScheduler().Schedule(*this, MemberKey::Of(method), delay, interval,
                          [this, method] { (this->*method)(); });
}

void Component::CancelCall(Method method) {
  const MemberKey key = MemberKey::Of(method);
  TheScheduler().Cancel(*this, &key);
}

void Component::CancelAll() { TheScheduler().Cancel(*this, nullptr); }

bool Component::IsCallPending(Method method) const {
  return TheScheduler().IsPending(*this, MemberKey::Of(method));
}

bool Component::ShouldRun() const {
  return lifeCycle.enabled && !lifeCycle.doomed && node->IsActiveInHierarchy();
}

void Component::CreateIfOwed() {
  if (lifeCycle.created || lifeCycle.doomed || !node->IsActiveInHierarchy()) return;
  lifeCycle.created = true;
  lifeCycle.creating = true;
  Guarded(this, [this] { OnCreate(); });
  lifeCycle.creating = false;
}

void Component::EnableIfOwed() {
  CreateIfOwed();
  // While OnCreate is still executing, OnEnable is held back, even if OnCreate calls SetEnabled.
  if (lifeCycle.running || lifeCycle.creating || !ShouldRun()) return;
  lifeCycle.running = true;
  // On the first enabling this is false until StartIfOwed has run; later enablings tick at once,
  // since OnStart is not repeated.
  lifeCycle.ticking = lifeCycle.started;
  World::Current().Enlist(*this);
  Guarded(this, [this] { OnEnable(); });
}

void Component::WarnIfStopping() {
  if (!lifeCycle.running || lifeCycle.warned || ShouldRun()) return;
  lifeCycle.warned = true;
  Guarded(this, [this] { OnBeforeDisable(); });
}

void Component::DisableIfOwed() {
  // Cleared even if the component keeps running after all, so that the next stop warns again.
  lifeCycle.warned = false;
  if (!lifeCycle.running || ShouldRun()) return;
  lifeCycle.running = lifeCycle.ticking = false;
  World::Current().Delist(*this);
  Guarded(this, [this] { OnDisable(); });
}

void Component::StartIfOwed() {
  if (lifeCycle.started || !lifeCycle.running) return;
  lifeCycle.started = lifeCycle.ticking = true;
  Guarded(this, [this] { OnStart(); });
}

void Component::Finish() {
  // A component whose node was never active got no OnCreate and so gets no OnDestroy.
  if (std::exchange(lifeCycle.created, false)) Guarded(this, [this] { OnDestroy(); });
  StopAllRoutines();
  Expire();
}

}  // namespace engine
