#pragma once

#include "game/level/progress/fetchables_holder.h"
#include "game/level/progress/single_level.h"

namespace engine {
class Label;
}

namespace game::level {

// Loads a level's content into the holders, and connects it to every other manager.
class LevelManager : public Component {
 public:
  static void Describe(Type<LevelManager>& type);

  // Loads `singleLevel`, giving up any load that is under way.
  void LoadLevel();
  // From LoadLevel until the content is set up, retries included.
  bool IsLoading() const;
  void DestroyCurrent();
  void DestroyCurrentImmediate();
  // Starts the tutorial and the banner, once per level, when nothing covers the room any more.
  void LevelFinalyStarted(std::string_view arg = {});
  void ResetLevelTasks() { singleLevel->SetAllNotCompleted(); }

  static Ref<SingleLevel> GetLevelFromRecources(std::string_view world, std::string_view levelName);
  // Creates every item of a label at the top level of the scene.
  Routine InitAndWaitUntilLoaded(std::string label);

  static inline Ref<LevelManager> instance;
  static inline PerWorld<Signal<>> levelStarted;
  static inline PerWorld<Signal<>> levelFinished;

  Ref<Label> levelInfoText;
  Ref<SingleLevel> singleLevel;
  bool levelFinalyStartedCallOncePerLevel = true;
  List<Ref<FetchablesHolder>> holders;  // in the order in which they are filled
  List<std::string> AssetLocations;
  List<Ref<Node>> Assets;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  Routine LoadUntilComplete();
  Routine FillHolders();
  Routine Fill(Ref<FetchablesHolder> holder);
  void ShowNoInternet();
  void HideNoInternet();
  List<Ref<Node>> TakeLoadedItems();

  void LoadingFinished();
  void ConnectContent();
  void OpenRoom();
  Routine WelcomePlayer();

  RoutineHandle loading;
  bool allLoaded = true;
  bool didShowNoInternet = false;
};

}  // namespace game::level
