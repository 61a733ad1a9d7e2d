/*
 * Refills one free hint and one free skip over time and shows the progress on their buttons. Using
 * a help clears its ready flag and picks a refill time; the controller's frame step then raises
 * its percentage from 0 until the help is ready again. A button reads that percentage each frame
 * while its last drawn fill is below 1, and otherwise asks for no frame work.
 */
#include "game/economy/hints/renewable_help.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {

void RenewableHintsSkipsController::Describe(Type<RenewableHintsSkipsController>& type) {
  type.Operations(OPERATION(HintUsed), OPERATION(SkipUsed));
}

bool RenewableHintsSkipsController::HasHelpAvailable(HelpType helpType) const {
  return shell::IsTutorialActive() || Of(helpType).isReady;
}

void RenewableHintsSkipsController::SkipUsed() {
  // During the tutorial a skip is available whatever its state, so taking one then does not start
  // a refill.
  if (!shell::IsTutorialActive()) Use(skip, "skip_used");
}

void RenewableHintsSkipsController::Use(Help& help, const std::string& eventName) {
  // Reads and clears the flag in one step: a use during a refill is logged and leaves the running
  // refill as it was.
  if (!std::exchange(help.isReady, false))
    return Log("RenewableHintsSkipsController, ne radi nista");
  // For a hint with a period of 30, a use 45 seconds after the last one is within 60, so it
  // refills in 60 seconds; after 70 seconds it takes 30.
  const float doubled = 2 * help.period;
  const float sinceLastUse = RealTime() - std::exchange(help.timeOfLastUse, RealTime());
  help.refillSeconds = sinceLastUse < doubled ? doubled : help.period;
  // A percentage left at 1 would make the next Refill call the help ready at once.
  help.percentageFilled = help.elapsed = 0;
  if (const auto logger = services::EventLoggingController::instance)
    logger->LogSteamEvent(eventName);
}

void RenewableHintsSkipsController::OnFrame() {
  hint.Refill();
  skip.Refill();
}

void RenewableHintsSkipsController::Help::Refill() {
  // Tests the percentage worked out on an earlier frame, so the help turns ready one frame after
  // reaching 1.
  isReady = percentageFilled >= 1;
  if (isReady) return;
  percentageFilled = elapsed / refillSeconds;
  elapsed += DeltaTime();
}

void TimedHelpButton::Describe(Type<TimedHelpButton>& type) {
  type.Fields(FIELD(helpType), FIELD(leftFillImage), FIELD(iconImage), FIELD(helpText))
      .Operations(OPERATION(EnableFill), OPERATION(DisableFill), OPERATION(RefreshFill));
}

void TimedHelpButton::OnEnable() {
  const RenewableHintsSkipsController& store = *RenewableHintsSkipsController::instance;
  const bool isReady = store.HasHelpAvailable(helpType);
  Log("RenewableHintsSkipsController, isHelpReady: {} helpType: {}", BoolText(isReady),
      NameOf(helpType));
  currentFill = isReady ? 1 : store.GetHelpPercentageFilled(helpType);
  // No percentage equals -1, so the first frame counts as a change and draws the fill. A ready
  // help starts at 1, which asks for no frames.
  lastFill = isReady ? 1 : -1;
  ShowFill(!isReady);
}

void TimedHelpButton::OnFrame() {
  currentFill = RenewableHintsSkipsController::instance->GetHelpPercentageFilled(helpType);
  if (std::exchange(lastFill, currentFill) == currentFill) return;
  const bool isRefilling = currentFill < 1;
  // Switches the look when refilling starts or ends, not on each step of the fill.
  if (fillEnabled != isRefilling) ShowFill(isRefilling);
  if (isRefilling) RefreshFill();
}

void TimedHelpButton::RefreshFill() { leftFillImage->fillAmount = currentFill; }

void TimedHelpButton::ShowFill(bool shown) {
  fillEnabled = shown;
  leftFillImage->node->SetActive(shown);
  const float alpha = shown ? 0.5f : 1;
  iconImage->color = Color::White().WithAlpha(alpha);
  helpText->color.a = alpha;
}

}  // namespace game::economy
