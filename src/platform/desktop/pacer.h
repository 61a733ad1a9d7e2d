#pragma once

namespace platform {

// Decides how often the game loop steps. While the picture changes it steps sixty times a second.
// Once it has stood still for half a second, the loop rests: it steps when the next delayed call or
// answer is due, when an event comes, and at least ten times a second for what the game checks in
// every frame. Whatever then changes the picture brings back the full rate.
class Pacer {
 public:
  static constexpr int kStillFramesBeforeRest = 30;
  static constexpr double kLongestRestSeconds = 0.1;

  // After each frame that was shown: whether it changed the picture or still waits for an image.
  void Shown(bool moving) { stillFrames = moving ? 0 : stillFrames + 1; }
  // An event from the window or the player.
  void Disturbed() { stillFrames = 0; }
  bool AtRest() const { return stillFrames >= kStillFramesBeforeRest; }
  // At rest, the seconds from the last step to the next one.
  static double RestingSeconds(double secondsToNextDue);
  // The frames that the next step makes up: one, or at rest those until it.
  int FramesOfNextStep(double secondsToNextDue) const;

 private:
  int stillFrames = 0;
};

}  // namespace platform
