#pragma once

#include "game/prelude.h"

namespace game::level {

// Why a reaction id is raised: its step was done, is about to be hinted at, or was taken back.
ENUM(CompletionType, Normal, BeforeHint, Undone);

// The reaction ids that code and content agree on.
inline constexpr const char* kLevelLoaded = "Level Loaded";
inline constexpr const char* kFinishLevel = "Finish level";
inline constexpr const char* kLevelSkipped = "Level Skipped";
inline constexpr const char* kMiniGameSkipped = "MiniGame Skipped";
inline constexpr const char* kWinDialogClosed = "win_dialog_cl";
// What a reaction id is to the lint, which checks that each one raised is listened for, and the
// other way round. Raisers Offer it and listeners Use it; see Expectations.
inline constexpr std::string_view kReactionIds = "reaction id";

// The bus on which everything that happens in a level is announced by name.
class ReactionController : public Component {
 public:
  static void Describe(Type<ReactionController>& type);

  // Raises `hint`, and has the next hint chosen once the id's reactions have played.
  void InvokeReaction(std::string reactionId,
                      CompletionType completionType = CompletionType::Normal);
  // Attaches every reaction component of the loaded level.
  void FindInInteractables();
  bool CheckForHint() const;

  static inline Ref<ReactionController> instance;

  Signal<const std::string&, CompletionType> hint;

 private:
  void OnCreate() override { instance = this; }
  void CalculateAndInvokeTaskChanged(const std::string& reactionId);
  void ScheduleHint();

  float nextHintTime = 0;  // real time
};

// InvokeReaction on the bus, if there is one.
void RaiseReaction(const std::string& reactionId,
                   CompletionType completionType = CompletionType::Normal);

}  // namespace game::level
