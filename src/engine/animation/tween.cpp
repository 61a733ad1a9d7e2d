/*
 * Changes values over time: a Tween is a weak handle to a State, which the World's Tweens list
 * advances once a frame. Launch stores a `begin` that reads the start value and returns the
 * setter, and the tween functions differ mainly in these two. A sequence has parts instead, which
 * leave the list and are driven by the sequence. Time flows from State::Advance, which handles
 * delay and loops, to ShowAt, which applies the ease or passes it on to ShowPartsAt. Callbacks may
 * end a tween midway, so `ended` is checked again after them.
 */
#include "engine/animation/tween.h"

#include "engine/physics/body.h"

namespace engine {

// One change of one target, or a sequence of such.
struct Tween::State {
  // Sets the target to that share of the way, which some eases take beyond 0 to 1.
  using Setter = std::function<void(float share)>;

  void Advance(float seconds);
  void ShowAt(float time);
  void ShowPartsAt(float time);
  void Rewind();
  bool HasLostTarget() const;

  WeakRef target;
  // Empty for a sequence, which is how ShowAt and HasLostTarget tell the two apart.
  std::function<Setter()> begin;  // reads the start value
  Setter set;
  List<std::shared_ptr<State>> parts;

  float duration = 0;
  Ease ease = Ease::EaseOutQuad;
  std::optional<Curve> curve;
  float delay = 0;
  int loops = 1;
  Signal<> stepped, looped, done;

  float waited = 0;
  float elapsed = 0;  // in this loop
  int partsDone = 0;  // in this loop
  int loopsDone = 0;
  bool moving = false;
  bool ended = false;
  bool isPart = false;
};

namespace {

using State = Tween::State;

// Frame times that add up to a duration may fall short of it by rounding.
constexpr float kTimeTolerance = 1e-4f;

// The World's tweens, in the order of their making.
class Tweens {
 public:
  explicit Tweens(World& world) {
    world.During(Phase::Tweens, [this] { Advance(DeltaTime()); });
    world.Awaits([this] { return all.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
  }

  Tween Add(State state) {
    return Tween(all.emplace_back(std::make_shared<State>(std::move(state))));
  }

 private:
  // Those that a callback makes on the way begin in the next frame.
  void Advance(float seconds) {
    // Goes by index up to a count taken beforehand, because a callback may add to `all` while this
    // runs.
    for (int i = 0, count = all.Count(); i < count && seconds > 0; ++i) {
      State& state = *all[i];
      if (!state.ended && !state.isPart) state.Advance(seconds);
    }
    // Parts live on through the pointers in their sequence.
    all.RemoveIf([](const auto& state) { return state->ended || state->isPart; });
  }

  List<std::shared_ptr<State>> all;
};

Tween Launch(Object& target, float seconds, std::function<State::Setter()> begin) {
  State state;
  state.target = WeakRef(&target);
  state.begin = std::move(begin);
  state.duration = std::max(seconds, 0.0f);
  return World::Current().Get<Tweens>().Add(std::move(state));
}

template <class T>
T Between(T from, T to, float share) {
  // Gives `to` itself at the end, free of rounding. Other shares may lie outside 0 to 1.
  return share == 1 ? to : LerpUnclamped(from, to, share);
}

// From the value that `get` gives at the start to `to`.
template <class Target, class T, class Get, class Set>
Tween TweenValue(Target& target, Get get, Set set, T to, float seconds) {
  return Launch(target, seconds, [=, &target] {
    // Runs at the first step and not at the call, so a delayed tween starts from where its target
    // is by then. ShowAt checks the WeakRef before this plain reference is used.
    const T from = std::invoke(get, target);
    return [=, &target](float share) { std::invoke(set, target, Between(from, to, share)); };
  });
}

template <class Get, class Set>
Tween TweenTurn(Node& node, Get get, Set set, float to, float seconds) {
  return Launch(node, seconds, [=, &node] {
    // Shifts the start by full turns so that the way is short: from 350 to 10 it runs from -10.
    const float from = to - DeltaAngle((node.*get)(), to);
    return [=, &node](float share) { (node.*set)(Between(from, to, share)); };
  });
}

// The offsets that a shake goes through, from rest to rest.
List<Vec2> ShakeOffsets(int count, float strength, float randomness) {
  // A shake of `count` legs needs count + 1 offsets. With 4 legs, the three between the rests have
  // 1, 0.75 and 0.5 of the strength.
  List<Vec2> offsets{Vec2()};
  float angle = Random().Float(0, 360);
  for (int i = 0; i + 1 < count; ++i) {
    offsets.Add(DirectionOf(angle) * strength * (1 - static_cast<float>(i) / count));
    angle += 180 + Random().Float(-randomness, randomness);
  }
  offsets.Add(Vec2());
  return offsets;
}

}  // namespace

void Tween::State::Advance(float seconds) {
  if (!moving) {
    waited += seconds;
    if (waited < delay) return;
    // Only what the frame has left after the delay counts: with a delay of 0.25 and frames of 0.1,
    // the third passes on 0.05. The minimum matters if the delay was shortened during the wait.
    seconds = std::min(seconds, waited - delay);
    moving = true;
  }
  elapsed += seconds;
  // A long frame may end several loops: with a duration of 1, an `elapsed` of 2.2 shows the end
  // twice and then 0.2.
  while (!ended) {
    const bool loopEnds = elapsed >= duration - kTimeTolerance;
    ShowAt(loopEnds ? duration : elapsed);
    if (ended || !loopEnds) return;
    looped();
    if (ended) return;
    if (++loopsDone == loops) {
      // Set first, so that IsRunning is already false inside `done`.
      ended = true;
      return done();
    }
    Rewind();
    // A loop that takes no time plays once a frame.
    if (elapsed <= 0 || duration <= kTimeTolerance) return;
  }
}

void Tween::State::ShowAt(float time) {
  if (HasLostTarget()) ended = true;
  if (ended) return;
  if (begin) {
    // Kept from the first step on, so later loops start from the same value.
    if (!set) set = begin();
    const float t = duration > 0 ? time / duration : 1;
    set(curve ? curve->Evaluate(t) : Eased(ease, t));
  } else {
    ShowPartsAt(time);
  }
  if (!ended) stepped();
}

// Finds the current part by adding up delays and durations. A part that ends hands over within the
// same call: with two parts of 1 s, a time of 1.5 shows the first at its end, fires its `done` and
// shows the second at 0.5.
void Tween::State::ShowPartsAt(float time) {
  float start = 0;
  for (int i = 0; i < parts.Count() && !ended; ++i) {
    State& part = *parts[i];
    start += part.delay;
    const float end = start + part.duration;
    if (i == partsDone && time >= start) {
      part.elapsed = time >= end ? part.duration : time - start;
      part.ShowAt(part.elapsed);
      if (time < end) return;
      ++partsDone;
      if (!part.ended) part.done();
      // Readies a part that is itself a sequence for the next loop of this one.
      part.Rewind();
    }
    start = end;
  }
}

void Tween::State::Rewind() {
  // Carries what ran past the end into the next loop. A loop that ended early within the tolerance
  // would leave less than 0, hence the maximum.
  elapsed = duration > kTimeTolerance ? std::max(elapsed - duration, 0.0f) : 0;
  partsDone = 0;
}

// One lost part is enough to end the whole sequence.
bool Tween::State::HasLostTarget() const {
  return begin ? !target : parts.Any([](const auto& part) { return part->HasLostTarget(); });
}

Tween Tween::With(Ease ease) const {
  if (const auto live = state.lock()) {
    live->ease = ease;
    // ShowAt prefers a curve, so an old one would hide the new ease.
    live->curve.reset();
  }
  return *this;
}

Tween Tween::With(Curve curve) const {
  if (const auto live = state.lock()) live->curve = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (const auto live = state.lock()) live->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::Looped(int count) const {
  // A negative count means for ever, and 0 still plays once.
  if (const auto live = state.lock()) live->loops = count < 0 ? kForever : std::max(count, 1);
  return *this;
}

bool Tween::IsRunning() const {
  const auto live = state.lock();
  return live && !live->ended && !live->HasLostTarget();
}

float Tween::Progress() const {
  const auto live = state.lock();
  // Counts within the current loop. IsRunning comes first because `live` may be null, and a tween
  // that is over counts as complete.
  return IsRunning() && live->duration > 0 ? Clamp01(live->elapsed / live->duration) : 1;
}

// Only marks the tween: the value stays where it is and `done` does not fire.
void Tween::Kill() const {
  if (const auto live = state.lock()) live->ended = true;
}

Signal<>* Tween::SignalFor(Moment moment) const {
  const auto live = state.lock();
  if (!live) return nullptr;
  return moment == Moment::Step   ? &live->stepped
         : moment == Moment::Loop ? &live->looped
                                  : &live->done;
}

Tween TweenMove(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenValue(*node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenMoveY(const Ref<Node>& node, float to, float seconds) {
  const auto get = [](const Node& moved) { return moved.Position().y; };
  // Reads x anew at each step, so that something else can move the node sideways meanwhile.
  const auto set = [](Node& moved, float y) { moved.SetPositionXY({moved.Position().x, y}); };
  return TweenValue(*node, get, set, to, seconds);
}

Tween TweenLocalMove(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenValue(*node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenScale(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenValue(*node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenAngle(const Ref<Node>& node, float degrees, float seconds) {
  return TweenTurn(*node, &Node::Angle, &Node::SetAngle, degrees, seconds);
}

Tween TweenLocalAngle(const Ref<Node>& node, float degrees, float seconds) {
  return TweenTurn(*node, &Node::LocalAngle, &Node::SetLocalAngle, degrees, seconds);
}

// Holds `color` by reference but watches only `owner`, so the colour must live as long as the
// owner does.
Tween TweenColor(Object& owner, Color& color, Color to, float seconds) {
  const auto get = [&color](Object&) { return Vec4(color.r, color.g, color.b, color.a); };
  const auto set = [&color](Object&, Vec4 v) { color = {v.x, v.y, v.z, v.w}; };
  return TweenValue(owner, get, set, Vec4(to.r, to.g, to.b, to.a), seconds);
}

Tween TweenShake(const Ref<Node>& node, float seconds, float strength, int vibrato,
                 float randomness) {
  // A `vibrato` of 10 for 0.5 s makes 5 legs. Fewer than 2 would leave no offset away from rest.
  const int legs = std::max(TruncateToInt(vibrato * seconds), 2);
  const auto begin = [=, shaken = &*node] {
    return [shaken, legs, rest = shaken->LocalPosition(),
            offsets = ShakeOffsets(legs, strength, randomness)](float share) {
      const float place = share * static_cast<float>(legs);
      // At a share of 1 `place` equals `legs`, and the clamp keeps to the last leg with `along` at
      // 1. With 5 legs, a share of 0.5 is leg 2, three quarters along.
      const int leg = ClampInt(FloorToInt(place), 0, legs - 1);
      const float along = Eased(Ease::EaseOutQuad, place - static_cast<float>(leg));
      shaken->SetLocalPosition(rest + WithZ(Lerp(offsets[leg], offsets[leg + 1], along), 0));
    };
  };
  // Each leg has its own ease, so the share itself must run evenly.
  return Launch(*node, seconds, begin).With(Ease::Linear);
}

Tween TweenBodyMove(const Ref<Body>& body, Vec2 to, float seconds) {
  const auto get = [](const Body& moved) { return Vec2(moved.node->Position()); };
  return TweenValue(*body, get, &Body::MoveTo, to, seconds);
}

Tween TweenBodyJump(const Ref<Body>& body, Vec2 to, float height, float seconds) {
  const auto begin = [=, thrown = &*body] {
    return [=, from = Vec2(thrown->node->Position())](float share) {
      // The arc adds nothing at either end and the full `height` at a share of 0.5, as 4 * 0.5 *
      // 0.5 is 1.
      thrown->MoveTo(Between(from, to, share) + Vec2(0, 4 * height * share * (1 - share)));
    };
  };
  return Launch(*body, seconds, begin).With(Ease::Linear);
}

// The length is fixed here while ShowPartsAt reads each part's delay anew, so delays must be set
// before a part joins.
Tween TweenSequence(const List<Tween>& parts) {
  State sequence;
  for (const Tween& handle : parts) {
    const auto part = handle.state.lock();
    // A part that already has a sequence is skipped, as two would drive one state. This also
    // catches a tween listed twice.
    if (!part || part->ended || part->isPart) continue;
    part->isPart = true;
    // Summed as ShowPartsAt does, so that the last part ends exactly with the sequence.
    sequence.duration = sequence.duration + part->delay + part->duration;
    sequence.parts.Add(part);
  }
  return World::Current().Get<Tweens>().Add(std::move(sequence));
}

}  // namespace engine
