/*
 * Keeps the clock of a segmented path and leaves the moving to a subclass. OnFrame or
 * OnPhysicsStep, whichever fits updateMode, calls ProcessSegment, which advances the time,
 * evaluates the segment's curve, has OnSegmentUpdate show the result, and calls StopSegment once
 * the segment is over. StopSegment then picks what follows from loopMode.
 */
#include "game/shell/visual/bezier_curve_animation.h"

namespace game::shell {

void BezierCurveAnimationSegment::Describe(Type<BezierCurveAnimationSegment>& type) {
  type.Fields(PROPERTY("duration", Duration, SetDuration), FIELD(curve));
}

void BezierCurveAnimation::Describe(Type<BezierCurveAnimation>& type) {
  type.Fields(FIELD(status), FIELD(time), FIELD(loopMode), FIELD(playOnAwake),
              FIELD(restartOnEnable), FIELD(updateMode), FIELD(segmentIndex))
      .Operations(OPERATION(Play), OPERATION(Pause), OPERATION(Resume), OPERATION(Stop),
                  OPERATION(StartSegment), OPERATION(Process));
}

void BezierCurveAnimation::OnCreate() {
  if (playOnAwake) Play();
}

void BezierCurveAnimation::OnEnable() {
  // Restarts the current segment, which need not be the path's first.
  if (restartOnEnable) Play();
}

void BezierCurveAnimation::OnFrame() {
  if (!IsRunning()) return;
  if (updateMode == UpdateMode::GameTime) ProcessSegment(DeltaTime());
  if (updateMode == UpdateMode::RealTime) ProcessSegment(RealDeltaTime());
}

void BezierCurveAnimation::OnPhysicsStep() {
  if (IsRunning() && updateMode == UpdateMode::PhysicsStep) ProcessSegment(DeltaTime());
}

void BezierCurveAnimation::Pause() {
  if (status == Status::Running) status = Status::Paused;
}

void BezierCurveAnimation::Resume() {
  if (status == Status::Paused) status = Status::Running;
}

void BezierCurveAnimation::Stop() {
  status = Status::Stopped;
  time = segmentTime = segmentProcess = 0;
  segmentIndex = 0;
}

void BezierCurveAnimation::StartSegment(int index) {
  if (!HasSegment(index)) return;
  time = StartTimeOf(index);
  segmentIndex = index;
  segmentTime = 0;
  status = Status::Running;
  // Shows the first pose at once instead of a step later. With no time passed the segment cannot
  // end here, so this does not recurse.
  ProcessSegment(0);
}

void BezierCurveAnimation::Process(float seconds) {
  time = seconds;
  if (SegmentCount() == 0) return;
  float remaining = loopMode == LoopMode::LoopAnimation ? WithinOneRound(seconds) : seconds;
  segmentIndex = 0;
  // With segments of 1, 2 and 1 seconds, a time of 2.5 leaves 1.5 in segment 1. A time exactly on
  // a joint stays at the end of the earlier segment.
  while (remaining > ActiveSegment().Duration() && HasSegment(segmentIndex + 1)) {
    remaining -= ActiveSegment().Duration();
    ++segmentIndex;
  }
  segmentTime = std::min(remaining, ActiveSegment().Duration());
  ProcessSegment(0);
  status = Status::Paused;
}

float BezierCurveAnimation::StartTimeOf(int index) const {
  float sum = 0;
  for (int i = 0; i < index; ++i) sum += Segment(i).Duration();
  return sum;
}

// A whole number of rounds lands on the end of the path, not on its start.
float BezierCurveAnimation::WithinOneRound(float seconds) const {
  const float round = StartTimeOf(SegmentCount());
  if (seconds <= round) return seconds;
  // The remainder of a division by zero would be NaN.
  if (round <= 0) return 0;
  // With rounds of 4 seconds, 9 gives 1, while 8 leaves no rest and gives 4.
  const float rest = std::fmod(seconds, round);
  return rest > 0 ? rest : round;
}

// Time beyond a segment's end is dropped: the next one starts at its own beginning.
void BezierCurveAnimation::ProcessSegment(float deltaTime) {
  time += deltaTime;
  segmentTime += deltaTime;
  const float duration = ActiveSegment().Duration();
  // A segment without length has no share of time to evaluate, and counts as complete.
  segmentProcess = duration > 0 ? ActiveSegment().curve.Evaluate(segmentTime / duration) : 1;
  OnSegmentUpdate();
  if (segmentTime > duration) StopSegment();
}

void BezierCurveAnimation::StopSegment() {
  if (loopMode == LoopMode::LoopSegment) {
    Play();
  } else if (!HasSegment(segmentIndex + 1)) {
    const bool again = loopMode == LoopMode::LoopAnimation;
    // Raised before the rewind, so listeners still see the last segment's index and time.
    // LoopAnimation raises it after each round.
    onAnimationEndEvent();
    again ? StartSegment(0) : Stop();
  } else if (loopMode == LoopMode::Discrete) {
    // Moves on before pausing, so that Resume plays the next segment.
    ++segmentIndex;
    Pause();
    segmentTime = segmentProcess = 0;
  } else {
    StartSegment(segmentIndex + 1);
  }
}

}  // namespace game::shell
