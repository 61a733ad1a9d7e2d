#pragma once

#include "game/prelude.h"

namespace game::services {

// Shows the store's review card. A player who asked for it gets the store page if no card comes.
class GPlayAppReview : public Component {
 public:
  static void Describe(Type<GPlayAppReview>& type);

  void CallAppRate(bool fromSettings);
  // Opens the game's page in the store.
  void RateFunct();
  void LogRateImpression();

  static inline Ref<GPlayAppReview> instance;

 private:
  void OnCreate() override { instance = this; }
  Routine CallAppRateCor(bool isFromSettings);

  RoutineHandle review;
};

}  // namespace game::services
