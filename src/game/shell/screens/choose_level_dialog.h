#pragma once

#include "game/level/progress/single_level.h"
#include "game/shell/dialogs/back_key_dialog.h"

namespace engine {
class Label;
}

namespace game::shell {

class ScriptableText;

// One level's tile in the level choice.
class ChooseLevelButton : public Component {
 public:
  static void Describe(Type<ChooseLevelButton>& type);

  void SetupLevelButton(int levelIndex, const level::SingleLevel& singleLevel);
  void SetState(int index);
  void Select();
  void Deselect() { selectedState->SetActive(false); }
  void ClickedOnLevel();

 private:
  void OnCreate() override;

  int level = 0;  // counted from 1
  level::LevelState levelState = level::LevelState::Locked;
  List<Ref<Node>> buttonStates;  // the looks: locked, active, skipped, completed
  Ref<Node> selectedState;
};

// Shows every level of the play list, and starts the unlocked one that the player picks.
class ChooseLevelDialog : public BackKeyDialog {
 public:
  ChooseLevelDialog() : BackKeyDialog(DialogIDs::ChooseLevel) {}
  static void Describe(Type<ChooseLevelDialog>& type);

  void LevelClicked(level::LevelState levelState, int index);
  void PlayButtonClicked();
  void BackButton() override;

  static inline Ref<ChooseLevelDialog> instance;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void SpawnLevelButtons();
  void RefreshButtons();
  void SelectLevel(int index);

  Ref<Node> buttonsHolder;
  Ref<Node> levelButtonTamplate;
  Ref<Label> selectedLevel;
  Ref<ScriptableText> levelTextSC;
  Callbacks onLevelStarted;  // not raised where the level has yet to be downloaded

  List<Ref<ChooseLevelButton>> levelButtons;  // by place in the play list
  int currentlySelected = 0;
};

}  // namespace game::shell
