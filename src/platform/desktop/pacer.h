#pragma once

#include <cstdint>

namespace platform {

// Decides how often the game loop steps. While the picture changes it steps sixty times a second.
// Once it has stood still for half a second, the loop rests: it steps when an event comes or the
// game's next work is due, and, while something has work in every frame that leaves the picture as
// it is, ten times a second. Whatever then changes the picture brings back the full rate.
class Pacer {
 public:
  static constexpr int kStillFramesBeforeRest = 30;
  static constexpr double kLongestRestSeconds = 0.1;

  // After each frame that was shown: whether it changed the picture or still waits for an image.
  void Shown(bool moving) { stillFrames = moving ? 0 : stillFrames + 1; }
  // An event from the window or the player.
  void Disturbed() { stillFrames = 0; }
  bool AtRest() const { return stillFrames >= kStillFramesBeforeRest; }
  // At rest, the seconds from the last step to the next one, given the World's SecondsToNextDue
  // and SecondsToNextWork; infinity to wait for an event.
  static double RestingSeconds(double secondsToNextDue, double secondsToNextWork);
  // Of the frames missed in a rest, those that one frame showing nothing can make up: all, or
  // those before the game's next work, which then runs in a frame of the usual length.
  static std::int64_t FramesToCatchUp(std::int64_t missed, double secondsToNextWork);

 private:
  int stillFrames = 0;
};

}  // namespace platform
