/*
 * Runs the store's review flow as a routine and decides afterwards whether the store page must
 * stand in for it. CallAppRate starts the routine, which prepares and then shows the prompt;
 * RateFunct is its fallback for a request from the settings.
 */
#include "game/services/promotion/gplay_app_review.h"

#include "engine/host/configuration.h"
#include "engine/host/device.h"
#include "engine/host/game_services.h"
#include "game/services/analytics/event_logging_controller.h"

namespace game::services {

void GPlayAppReview::Describe(Type<GPlayAppReview>& type) {
  type.Operations(OPERATION(CallAppRate), OPERATION(RateFunct), OPERATION(LogRateImpression));
}

void GPlayAppReview::CallAppRate(bool fromSettings) {
  // Ends a flow still under way, so that two of them do not both reach the fallback.
  review.Stop();
  review = Start(CallAppRateCor(fromSettings));
}

Routine GPlayAppReview::CallAppRateCor(bool isFromSettings) {
  // A flow that ends sooner has shown no card.
  constexpr float kShortestReviewSeconds = 1.5f;
  Log("CallAppRateCor called");
  const float rateTime = RealTime();

  const Result<> prepared = co_await Outside<ReviewPrompt>().Prepare();
  // Starts as the outcome of Prepare, so a failure there skips Show and still reaches the checks
  // below.
  Result<> shown = prepared;
  if (prepared) shown = co_await Outside<ReviewPrompt>().Show();
  const float seconds = RealTime() - rateTime;
  if (shown) {
    if (!isFromSettings) LogRateImpression();
    Log("CallAppRateCor finished :  : {}", seconds);
  } else {
    Log("{}FlowOperation error : {}", prepared ? "launch" : "request", shown.Error());
  }
  // From the settings, a flow that succeeds after 0.4 seconds opens the store page, and one that
  // takes 5 does not. Without that request nothing opens, even on failure.
  if (isFromSettings && (!shown || seconds < kShortestReviewSeconds)) RateFunct();
}

void GPlayAppReview::RateFunct() {
  const Configuration& configuration = Outside<Configuration>();
  const std::string page = configuration.storePage + configuration.appId;
  const Result<> opened = Outside<Device>().OpenInStore(page);
  if (opened) return;
  Log("EXCEPTION IN RATE: {}", opened.Error());
  Outside<Device>().OpenLink(page);
}

void GPlayAppReview::LogRateImpression() {
  if (const auto logger = EventLoggingController::instance)
    logger->LogujFirebase("rate_dialog_impr");
}

}  // namespace game::services
