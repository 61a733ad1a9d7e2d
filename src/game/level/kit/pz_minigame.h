#pragma once

#include "game/level/minigames/minigame_object.h"

namespace game::level {

// A minigame without rules of its own, which scene calls complete. Its first child is its board.
class PzScriptedMinigame : public InteractableObject {
 public:
  static void Describe(Type<PzScriptedMinigame>& type);

  void ActivateThisMG(Ref<MinigameObject> mgo);
  void FinishMinigame(bool includeEvents);

 protected:
  void Complete();

 private:
  void OnEnable() override { node->Child(0)->SetActive(true); }
  void OnDisable() override { node->Child(0)->SetActive(false); }
};

class PzMinigameBlue : public PzScriptedMinigame {
 public:
  static void Describe(Type<PzMinigameBlue>& type);

  void CompleteBlue() { Complete(); }
};

class PzMinigameRed : public PzScriptedMinigame {
 public:
  static void Describe(Type<PzMinigameRed>& type);

  void CompleteRed() { Complete(); }
};

}  // namespace game::level
