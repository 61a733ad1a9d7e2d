#pragma once

#include "game/level/minigames/minigame_object.h"

namespace game::level {

// Knows the current minigame, and tells the level when it is solved or skipped.
class MinigameController : public Component {
 public:
  static void Describe(Type<MinigameController>& type);

  // Reports the minigame again if it was already finished; IsMiniGameActive tells beforehand.
  void Finish();
  void SetEndFinish(Ref<MinigameObject> minigameObject);
  void Skip();
  void SetMinigame(Ref<MinigameObject> mgo) { currentMinigame = mgo; }

  bool IsMiniGameOpened() const { return bool(currentMinigame); }
  bool IsMiniGameActive() const { return currentMinigame && currentMinigame->isActive; }
  bool IsInScene() const { return currentMinigame && currentMinigame->isInScene; }

  static inline Ref<MinigameController> instance;

  Ref<MinigameObject> currentMinigame;

 private:
  void OnCreate() override { instance = this; }
  bool RequireMinigame() const;
};

// Looks a minigame up by its name.
class MiniGameFinisher : public Component {
 public:
  static void Describe(Type<MiniGameFinisher>& type);

  void Finish() {}

  std::string minigameName;
  Ref<MinigameObject> minigame;

 private:
  void OnStart() override;
};

}  // namespace game::level
