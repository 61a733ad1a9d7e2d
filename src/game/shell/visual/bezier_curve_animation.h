#pragma once

#include "game/prelude.h"

namespace game::shell {

// One timed stretch of a path.
class BezierCurveAnimationSegment {
 public:
  static void Describe(Type<BezierCurveAnimationSegment>& type);

  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = std::max(seconds, 0.0f); }

  Curve curve = Curve::Linear();  // from the share of the time to the progress

 private:
  float duration = 1;
};

// Plays the segments of a path one after another. It keeps the time; a subclass does the moving.
class BezierCurveAnimation : public Component {
 public:
  NESTED_ENUM(Status, Idle, Running, Paused, Stopped);
  // Once through; round and round; pausing after each segment; one segment for ever.
  NESTED_ENUM(LoopMode, Default, LoopAnimation, Discrete, LoopSegment);
  NESTED_ENUM(UpdateMode, GameTime, PhysicsStep, RealTime);

  static void Describe(Type<BezierCurveAnimation>& type);

  // Starts the current segment from its beginning.
  void Play() { StartSegment(segmentIndex); }
  void Pause();
  void Resume();
  // Rewinds without moving the target or reporting the end.
  void Stop();
  void StartSegment(int index);
  // Jumps to a time on the path, and pauses there.
  void Process(float seconds);
  bool IsRunning() const { return status == Status::Running && HasSegment(segmentIndex); }
  const BezierCurveAnimationSegment& ActiveSegment() const { return Segment(segmentIndex); }

  Status status = Status::Idle;
  float time = 0;  // seconds along the whole path
  LoopMode loopMode = LoopMode::Default;
  bool playOnAwake = false;
  bool restartOnEnable = false;
  UpdateMode updateMode = UpdateMode::GameTime;
  int segmentIndex = 0;
  float segmentTime = 0;
  float segmentProcess = 0;  // the value of the segment's curve
  Signal<> onAnimationEndEvent;

 protected:
  virtual int SegmentCount() const = 0;
  virtual const BezierCurveAnimationSegment& Segment(int index) const = 0;
  virtual void OnSegmentUpdate() = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  bool HasSegment(int index) const { return index >= 0 && index < SegmentCount(); }
  float StartTimeOf(int index) const;
  float WithinOneRound(float seconds) const;
  void ProcessSegment(float deltaTime);
  void StopSegment();
};

}  // namespace game::shell
