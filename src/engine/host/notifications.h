#pragma once

#include <string>

#include "engine/core/maths.h"

namespace engine {

struct Notification {
  std::string payload;  // handed back when the player taps it
  std::string title;
  std::string body;
  int id = 0;  // replaces a scheduled notification of the same id
  int delaySeconds = 0;
  int icon = 0;
  int picture = -1;
  int sound = 0;
  Color color;
};

// Reminders that the system posts while the game is not running.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
  // The payload of the notification that opened the game, once; empty if there is none.
  virtual std::string TakeTappedPayload() = 0;
};

}  // namespace engine
