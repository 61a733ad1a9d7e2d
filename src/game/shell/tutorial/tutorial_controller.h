#pragma once

#include "game/prelude.h"

namespace game::shell {

// Teaches a new player the hints and the skip, over three levels that are otherwise played as
// usual.
class TutorialController : public Component {
 public:
  // The levels that teach asking for help, using an item and skipping a minigame.
  static constexpr const char* kHelpLevel = "Level_C_3";
  static constexpr const char* kItemLevel = "Level_G_1";
  static constexpr const char* kSkipLevel = "Level_F_2";
  // The reaction on which those levels put their tutorial props away.
  static constexpr const char* kDisabledReaction = "TutorialDisabled";

  static void Describe(Type<TutorialController>& type);

  // On a tutorial level until the tutorial is completed, even if the player has switched it off.
  bool IsTutorialActive() const;
  static bool IsTutorialDisabled();
  // Tells the level's content about the tutorial, without making the hints look for a next step.
  static void Announce(const std::string& reactionId);

  void LevelLoaded(std::string lvlName);
  void ShowTutorial();
  void LevelFinished();
  void TutorialCompleted();
  void CancelTutorial();

  void ShowHintForC3();
  void ShowTutForLevel_G_1();
  void ShowTutForLevel_F_2_Part2();
  void ShowTutStep(int step);
  int ShownStep() const { return shownStep; }
  void ShowTutorialDialog();

  std::string ReturnLevelName() const { return levelName; }
  void SetLevelName(std::string name) { levelName = std::move(name); }

  static inline Ref<TutorialController> instance;

  std::string levelName;  // of the level that started last

 private:
  void OnCreate() override;
  void OnStart() override;
  bool IsOnTutorialLevel() const;
  bool IsStillToTeach(std::string_view level) const;
  void ShowTutForLevel_C_3();
  void ShowTutForLevel_F_2();
  void ShowTutStepFromReaction(const std::string& reactionId);
  void ShowFreeHint();
  Routine PointAtSkipButton();

  List<Ref<Node>> tutSteps;  // the dialog's panels
  Ref<Node> SkipMgButton;
  bool skipTutorial = false;
  int shownStep = 0;
  bool callOnce = true;  // the step about skipping comes once in a run
};

// False where there is no tutorial controller.
inline bool IsTutorialActive() {
  return TutorialController::instance && TutorialController::instance->IsTutorialActive();
}

// Active, and not switched off by the player.
inline bool IsTutorialTeaching() {
  return IsTutorialActive() && !TutorialController::IsTutorialDisabled();
}

}  // namespace game::shell
