#pragma once

#include "engine/animation/track.h"
#include "engine/reflect/named_list.h"

namespace engine {

// Keyframes and timed calls, as docs/animation.md describes them. They stay as they were written
// until the clip is bound, since only the target says of what type a track is.
struct AnimationClip {
  static void Describe(Type<AnimationClip>& type);

  // Seconds: `length` if that is given, or else up to the last key or event.
  float Length() const;

  NamedList<Json> tracks;
  List<Json> events;
  std::optional<float> length;
  bool loop = false;
  float speed = 1;
  std::string speedParameter;  // a parameter of the animator that multiplies the speed
  float blend = 0;             // seconds in which it takes over from the values that it finds
};

// A clip tied to the nodes around one node, with its own play head.
class BoundClip {
 public:
  // Paths start from the reader's node. What is wrong is reported and left out.
  BoundClip(const AnimationClip& clip, Reader& reader);

  // Puts the play head somewhere; the next Advance shows just that moment.
  void Rewind(float normalizedTime = 0);
  // Moves on, shows the new moment and makes the calls on the way. A clip that has ended lets go
  // of its targets. A call or a track may rewind or halt the clip, which ends this step.
  void Advance(float seconds);
  void Halt() { ++run; }

  // Counts on past 1 in a loop.
  float NormalizedTime() const { return length > 0 ? static_cast<float>(time / length) : 1; }
  bool HasReachedEnd() const { return begun && time >= length; }
  // Has shown its last moment, and Advance changes nothing more.
  bool IsOver() const { return !loop && HasReachedEnd() && age >= blend; }

 private:
  struct BoundTrack {
    Ref<Object> target;
    Track track;
    Vec4 found;
  };
  struct Event {
    float time = 0;
    BoundCall call;
  };

  void BindTrack(const std::string& name, const Json& keys, Reader& reader);
  void BindEvent(Json json, Reader& reader);
  void Show();
  void CallEvents(double from, bool includeFrom);

  List<BoundTrack> tracks;
  List<Event> events;  // by rising time
  float length, speed, blend;
  bool loop;

  double time = 0;
  float age = 0;  // seconds since it was rewound
  bool begun = false;
  int run = 0;  // changes whenever the step in progress must stop
};

}  // namespace engine
