#pragma once

#include "engine/core/enums.h"

namespace game::shell {

// Every screen and dialog. Content may name them by number, so new ones go last.
ENUM(DialogIDs, PauseDialog, SettingsDialog, ChooseLevel, LevelDone, MainMenu, GamePlayMenu,
     HelpDialog, MainShopDialog, CoinsShopDialog, HintsShopDialog, SkipsShopDialog,
     NoInternetDialog, RewardDialog, UnsuccessfulPurchaseDialog, CongratulationsDialog,
     SpecialOfferDialog, ConfirmRestartDialog, PrivacyPolicyDialog, ChooseLanguageDialog,
     CreditsInfoDialog, SaveLoadDialog, ResetProgressDialog, SpinTheWheelDialog,
     SpinCollectRewardDialog, QuitGameDialog, MainSettings, ResetLevelDialog,
     TutorialCompleteDialog, TutorialDialog, AdditionalContentConnectToInternetDialog,
     AdditionalContentWifiDialog, AdditionalContentMobileDataDialog,
     AdditionalContentClearSpaceDialog, AllLevelsCompletedDialog, NoInternetLevelDialog,
     Rate1Dialog, Rate2Dialog, Intro, DisableTutorialDialog, OfferRemoveBanner, IntroDialog,
     SpecialOfferRewardedVideo, SteamLeaderboard, SkipPuzzleDialog);

}  // namespace game::shell
