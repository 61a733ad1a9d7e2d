/*
 * Holds the small dialogs that need little more than one action each: quitting, spending a skip,
 * rating the game and showing tiles for other games. It also has a guard object that asks the
 * world to quit when it is destroyed. The dialogs keep no state of their own and pass the work to
 * the hub, the gameplay screen or the game details.
 */
#include "game/shell/dialogs/small_dialogs.h"

#include "game/services/promotion/cross_promo.h"
#include "game/services/promotion/game_details.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/screens/gameplay_screen.h"

namespace game::shell {

void PzQuitDialog::Describe(Type<PzQuitDialog>& type) {
  type.Operations(OPERATION(ApplicationQuit));
}

void PzQuitDialog::ApplicationQuit() {
  UIManager::instance->closeDialog(DialogIDs::QuitGameDialog);
  Outside<Device>().Leave();
}

void SkipPuzzleDialog::Describe(Type<SkipPuzzleDialog>& type) {
  type.Operations(OPERATION(SpendSkip));
}

// The puzzle may have been won or shut while the question was open; then nothing is spent.
void SkipPuzzleDialog::SpendSkip() {
  const Ref<GameplayScreen> overlay = GameplayScreen::instance;
  if (overlay && overlay->IsPaidSkipShown()) overlay->SkipMiniGameButtonCliced();
}

void QuitTempFix::OnCreate() {
  // A duplicate destroys its own node and keeps isFirst false, so that its OnDestroy does not end
  // the game. Only the first instance may do that.
  isFirst = !instance;
  if (!isFirst) return node->Destroy();
  instance = this;
}

void QuitTempFix::OnDestroy() {
  if (isFirst) World::Current().RequestQuit();
}

void NoMoreLevelsDialog::Describe(Type<NoMoreLevelsDialog>& type) {
  type.Fields(FIELD(crossPromoData), FIELD(crossPromoSingleFields));
}

void NoMoreLevelsDialog::OnStart() {
  const auto& games = crossPromoData->crossDatas;
  for (int i = 0; i < crossPromoSingleFields.Count(); ++i) {
    services::CrossPromoSingleField& tile = *crossPromoSingleFields[i];
    // Tiles and games are matched by position. With three tiles and two games, index 2 has no game
    // and the third tile is hidden; games beyond the last tile are not shown.
    if (!games.HasIndex(i)) {
      tile.node->SetActive(false);
      continue;
    }
    tile.urlButton = games[i].linkUrl_gplay;
    tile.SetUpGameName(games[i].gameName);
    tile.SetUpFileName(games[i].fileName);
  }
}

void Rate2Dialog::Describe(Type<Rate2Dialog>& type) {
  type.Fields(FIELD(gameDetails)).Operations(OPERATION(RateGame));
}

void Rate2Dialog::RateGame() { gameDetails->RateTheGame(true); }

}  // namespace game::shell
