#pragma once

#include "game/prelude.h"

namespace game::services {
class CrossPromoItem;
class CrossPromoSingleField;
class GameDetails;
}  // namespace game::services

namespace game::shell {

// Asks whether to leave the game.
class PzQuitDialog : public Component {
 public:
  static void Describe(Type<PzQuitDialog>& type);

  void ApplicationQuit();
};

// Asks before a skip is spent on the open puzzle.
class SkipPuzzleDialog : public Component {
 public:
  static void Describe(Type<SkipPuzzleDialog>& type);

  void SpendSkip();
};

// Makes sure that the game ends once its scene is gone.
class QuitTempFix : public Component {
 public:
  static inline Ref<QuitTempFix> instance;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool isFirst = false;
};

// Follows the last level, with tiles for the maker's other games.
class NoMoreLevelsDialog : public Component {
 public:
  static void Describe(Type<NoMoreLevelsDialog>& type);

 private:
  void OnStart() override;

  Ref<services::CrossPromoItem> crossPromoData;
  List<Ref<services::CrossPromoSingleField>> crossPromoSingleFields;
};

// Asks for a review in the store.
class Rate2Dialog : public Component {
 public:
  static void Describe(Type<Rate2Dialog>& type);

  void RateGame();

 private:
  Ref<services::GameDetails> gameDetails;
};

// Dialogs whose buttons do all that there is to do.
class Rate1Dialog : public Component {};
class CreditsDialog : public Component {};
class PauseDialog : public Component {};

}  // namespace game::shell
