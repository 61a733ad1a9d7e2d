/*
 * Ties a written clip to live objects and plays it. The constructor finds the target and type of
 * each track and reads the events, reporting what it cannot resolve. Advance moves the play head,
 * Show writes the values of that moment, and CallEvents then makes the calls that were passed. A
 * track or call may rewind or halt the clip from inside a step, so these methods remember `run`
 * and stop once it has changed.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

// Frame times that add up to a key's time may fall short of it by rounding.
constexpr double kTimeTolerance = 1e-5;
// However short a loop is, its events are not called more often than this in one step.
constexpr int kMostLoopsPerStep = 8;

// The node and its components; or, when `property` starts with a type, those of that type alone.
List<Object*> Candidates(Node& node, std::string_view& property) {
  List<Object*> all{&node};
  for (const auto& component : node.Components()) all.Add(component.get());
  const std::size_t dot = property.find('.');
  const std::string_view type = property.substr(0, dot);
  const auto isOfOtherType = [&](Object* object) { return !object->GetType().IsNamed(type); };
  // For "Lamp.colour" on a node with a Lamp, only the Lamp stays and `property` becomes "colour".
  // In "position.x", where no type is called position, the dot belongs to the field and everything
  // stays.
  if (dot != std::string_view::npos && !all.All(isOfOtherType)) {
    all.RemoveIf(isOfOtherType);
    property.remove_prefix(dot + 1);
  }
  return all;
}

// The object that has the field which `property` names; the type is taken off `property`.
Object* FindOwner(Node& node, std::string_view& property, const Json& at, Reader& reader) {
  const List<Object*> candidates = Candidates(node, property);
  const std::string_view name = property.substr(0, property.find('.'));
  // The node comes before its components, so it wins when both have the field.
  for (Object* candidate : candidates) {
    if (candidate->GetType().FindField(name)) return candidate;
  }
  List<std::string> known;
  for (const Object* candidate : candidates) {
    known.Add(candidate->GetType().name);
    for (const std::string& field : Track::FieldNames(candidate->GetType())) known.Add(field);
  }
  reader.Report(at, fmt::format("{} has no \"{}\"{}", node.Path(), name, DidYouMean(name, known)));
  return nullptr;
}

}  // namespace

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Fields(FIELD(tracks), FIELD(events), FIELD(length), FIELD(loop), FIELD(speed),
              FIELD(speedParameter), FIELD(blend));
}

float AnimationClip::Length() const {
  float last = 0;
  for (const auto& [name, keys] : tracks) last = std::max(last, Track::LengthOf(keys));
  for (const Json& event : events) last = std::max(last, static_cast<float>(event["at"].Number()));
  // A given length wins even over later keys. Otherwise a last key at 1.5 and an event at 2 give
  // 2.
  return std::max(length.value_or(last), 0.0f);
}

// Show and CallEvents divide by the length, so a clip of length 0 never loops. `loop` reads the
// member `length`, which must stay declared before it.
BoundClip::BoundClip(const AnimationClip& clip, Reader& reader)
    : length(clip.Length()), speed(clip.speed), blend(clip.blend), loop(clip.loop && length > 0) {
  for (const auto& [name, keys] : clip.tracks) BindTrack(name, keys, reader);
  for (const Json& event : clip.events) BindEvent(event, reader);
  // CallEvents stops at the first event that is not yet due, which needs rising times; events at
  // the same time keep their written order.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
}

void BoundClip::BindTrack(const std::string& name, const Json& keys, Reader& reader) {
  const Reader::Step step(reader, name);
  // The last colon separates node from property: "Lamp:Light.strength" looks for "Light.strength"
  // at the path "Lamp".
  const std::size_t colon = name.rfind(':');
  const bool hasPath = colon != std::string::npos;
  Node* node = hasPath ? reader.FindNode(keys, name.substr(0, colon)) : reader.node;
  if (!node) return;
  std::string_view property = std::string_view(name).substr(hasPath ? colon + 1 : 0);
  Object* owner = FindOwner(*node, property, keys, reader);
  if (!owner) return;
  if (auto track = Track::Read(owner->GetType(), property, keys, reader)) {
    tracks.Add({owner, std::move(*track)});
  }
}

void BoundClip::BindEvent(Json json, Reader& reader) {
  const Reader::Step step(reader, "events");
  const Json at = json.Take("at");
  if (!reader.Expect(at.IsNumber(), json, "a call with a time \"at\"")) return;
  Event event{static_cast<float>(at.Number())};
  reader.Expect(event.time >= 0 && event.time <= length, at, "a time within the clip");
  event.call.Read(json, reader);
  events.Add(std::move(event));
}

void BoundClip::Rewind(float normalizedTime) {
  time = static_cast<double>(normalizedTime) * length;
  age = 0;
  begun = false;
  Halt();
}

void BoundClip::Advance(float seconds) {
  const double from = time;
  const bool isFirst = !std::exchange(begun, true);
  const bool wasBlending = age < blend;
  if (isFirst) {
    for (BoundTrack& bound : tracks) {
      // The first step after a rewind does not move the head. It notes the values to blend from
      // now, rather than in Rewind, so they are those in place when the clip takes over.
      if (bound.target && blend > 0) bound.found = bound.track.Capture(bound.target.Get());
    }
  } else {
    time += static_cast<double>(seconds) * speed;
    // The blend goes by the size of the step, so it also progresses while the clip runs backwards.
    age += std::abs(seconds);
  }
  // With a length of 1, a time of 0.999995 becomes exactly 1, so HasReachedEnd can hold.
  if (!loop) time = time > length - kTimeTolerance ? length : std::max(time, 0.0);
  // `wasBlending` was read before `age` grew, so the step that completes the blend is still shown.
  // After that, an unmoved clip writes nothing and other code may change the fields.
  if (time == from && !isFirst && !wasBlending) return;

  const int thisRun = run;
  Show();
  if (run == thisRun) CallEvents(from, isFirst);
}

void BoundClip::Show() {
  // With a length of 2, time 5 shows moment 1, and time -0.5 shows 1.5.
  const double moment = loop ? time - std::floor(time / length) * length : time;
  const float weight = blend > 0 ? age / blend : 1;
  const int thisRun = run;
  for (const BoundTrack& bound : tracks) {
    if (!bound.target) continue;
    bound.track.Blend(bound.target.Get(), static_cast<float>(moment), bound.found, weight);
    if (run != thisRun) return;
  }
}

// Those after `from` and up to now; none while the clip runs backwards.
void BoundClip::CallEvents(double from, bool includeFrom) {
  if (events.empty() || time < from) return;
  const int thisRun = run;
  const double firstLoop = loop ? std::floor(from / length) : 0;
  for (int i = 0; i < (loop ? kMostLoopsPerStep : 1); ++i) {
    for (const Event& event : events) {
      // With a length of 2 and an event at 0.5, a step from 1.8 to 2.6 skips 0.5, calls at 2.5 and
      // returns at 4.5.
      const double due = (firstLoop + i) * length + event.time;
      if (due > time) return;
      // An event exactly at the start belongs to the first step only; later steps leave out
      // `from`, which the step before has covered.
      if (due > from || (includeFrom && due == from)) event.call.Run();
      if (run != thisRun) return;
    }
  }
}

}  // namespace engine
