#pragma once

#include "game/prelude.h"

namespace game::level {

// Raises a reaction each time it is enabled.
class CustomReaction : public Component {
 public:
  static void Describe(Type<CustomReaction>& type);

 private:
  void OnEnable() override;

  std::string reactionID;
};

// Raises reactions in an endless round, with a random pause after each.
class ReactionSimulator : public Component {
 public:
  struct ReactionSession {
    static void Describe(Type<ReactionSession>& type);

    std::string reactionId;
    float minPause = 0, maxPause = 0;  // seconds
  };

  static void Describe(Type<ReactionSimulator>& type);

 private:
  void OnStart() override { Start(Simulate()); }
  Routine Simulate();

  float initialDelay = 0.1f;  // seconds
  List<ReactionSession> sessions;
};

}  // namespace game::level
