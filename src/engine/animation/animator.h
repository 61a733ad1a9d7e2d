#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/content/linker.h"

namespace engine {

// Plays the states of a controller on its node and the nodes around it. Parameters may be set at
// any time, also while it is off; an unknown parameter or state is a logged error. Without a
// controller it does nothing.
class Animator : public Component, public Linker {
 public:
  static void Describe(Type<Animator>& type);

  Ref<AnimatorController> Controller() const { return controller; }
  void SetController(Ref<AnimatorController> value);

  // A trigger stays set until a transition uses it. Triggers are used in the order of setting.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // Goes to a state, or starts the current one again.
  void Play(std::string_view state) { PlayFrom(state, 0); }
  void PlayFrom(std::string_view state, float normalizedTime);
  std::string StateName() const;
  // How far the current state has played; it counts on past 1 in a loop.
  float NormalizedTime() const;
  // The seconds of a state's clip; 0 when there is no such state.
  float ClipLength(std::string_view state) const;

  // The engine calls this once a frame.
  void Advance(float seconds);
  // Its state has played to the end and no transition is open.
  bool IsStill() const;

  float speed = 1;
  // Without it, being switched off puts the state and the parameters back to their start.
  bool keepState = false;

 private:
  void Link(Reader& reader, const Json& source) override;
  void OnEnable() override;
  void OnDisable() override;

  bool EnsureLinked();
  void ResetState();
  void Halt();
  int ParameterPlace(std::string_view name) const;
  bool IsOpen(const AnimatorController::Transition& transition) const;
  int TriggerPlace(const AnimatorController::Transition& transition) const;
  const AnimatorController::Transition* NextTransition() const;
  void Take(const AnimatorController::Transition& transition);
  void Enter(int state, float normalizedTime);

  Ref<AnimatorController> controller;
  // One for each state. Shared, as a clip's own call may replace the controller.
  std::shared_ptr<List<BoundClip>> clips;
  int current = 0;
  List<float> values;  // one for each parameter
  List<int> triggers;  // the parameters that were set as triggers, oldest first
};

// Plays one clip, by default whenever it is switched on.
class ClipPlayer : public Component, public Linker {
 public:
  static void Describe(Type<ClipPlayer>& type);

  // Starts the clip, unless it is playing already.
  void Play();
  void StopClip();
  bool IsPlaying() const { return playing && (clip.loop || !bound->HasReachedEnd()); }

  // The engine calls this once a frame.
  void Advance(float seconds);
  bool IsStill() const { return !playing || bound->IsOver(); }

 private:
  void Link(Reader& reader, const Json&) override { bound.emplace(clip, reader); }
  void OnEnable() override;
  void OnDisable() override { StopClip(); }

  AnimationClip clip;
  bool autoPlay = true;
  std::optional<BoundClip> bound;
  bool playing = false;
};

}  // namespace engine
