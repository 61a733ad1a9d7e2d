#pragma once

#include "engine/animation/ease.h"
#include "engine/prelude.h"

namespace engine {

class Body;

// Names a change that runs by itself in game time, and is harmless once that has ended:
//   TweenScale(node, Vec3(0.6f), 1).With(Ease::Linear).OnDone(this, &Disc::Land);
// A tween takes its start value when it first moves. It survives deactivation, and ends without a
// callback when it is killed or its target is destroyed.
class Tween {
 public:
  static constexpr int kForever = -1;
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

  // The default is EaseOutQuad.
  Tween With(Ease ease) const;
  Tween With(Curve curve) const;
  // Waits once, before the first loop; no effect on a tween that has begun to move.
  Tween Delayed(float seconds) const;
  // Plays `count` times in all, each time from the same start.
  Tween Looped(int count = kForever) const;

  // Handlers are as for a Signal. They run after every step, every loop, and the last loop.
  template <class Owner, class Handler>
  Tween OnStep(Owner* owner, Handler handler) const {
    return Listen(Moment::Step, owner, std::move(handler));
  }
  template <class Owner, class Handler>
  Tween OnLoop(Owner* owner, Handler handler) const {
    return Listen(Moment::Loop, owner, std::move(handler));
  }
  template <class Owner, class Handler>
  Tween OnDone(Owner* owner, Handler handler) const {
    return Listen(Moment::Done, owner, std::move(handler));
  }

  bool IsRunning() const;
  // The elapsed share of the current loop; 1 once it has ended.
  float Progress() const;
  // Leaves the target as it is now.
  void Kill() const;

 private:
  friend Tween TweenSequence(const List<Tween>& parts);
  enum class Moment { Step, Loop, Done };

  Signal<>* SignalFor(Moment moment) const;
  template <class Owner, class Handler>
  Tween Listen(Moment moment, Owner* owner, Handler handler) const {
    if (Signal<>* signal = SignalFor(moment)) signal->Add(owner, std::move(handler));
    return *this;
  }

  std::weak_ptr<State> state;
};

Tween TweenMove(const Ref<Node>& node, Vec3 to, float seconds);
// Changes the world y alone.
Tween TweenMoveY(const Ref<Node>& node, float to, float seconds);
Tween TweenLocalMove(const Ref<Node>& node, Vec3 to, float seconds);
Tween TweenScale(const Ref<Node>& node, Vec3 to, float seconds);
// These turn about z, the shorter way.
Tween TweenAngle(const Ref<Node>& node, float degrees, float seconds);
Tween TweenLocalAngle(const Ref<Node>& node, float degrees, float seconds);
// `color` is a member of `owner`: TweenColor(*sprite, sprite->color, Color::Clear(), 1).
Tween TweenColor(Object& owner, Color& color, Color to, float seconds);

// Shakes the local position, ever less, and ends where it began. It changes direction `vibrato`
// times a second, by half a turn give or take `randomness` degrees.
Tween TweenShake(const Ref<Node>& node, float seconds, float strength = 1, int vibrato = 10,
                 float randomness = 90);

Tween TweenBodyMove(const Ref<Body>& body, Vec2 to, float seconds);
// One parabola that rises `height` above the straight way, at an even pace.
Tween TweenBodyJump(const Ref<Body>& body, Vec2 to, float height, float seconds);

// Takes over tweens that were just made and plays each once, in turn.
Tween TweenSequence(const List<Tween>& parts);

}  // namespace engine
