#pragma once

#include "game/economy/ads/custom_ad_instance.h"

namespace game::economy {

// A full-screen ad between two screens.
class CustomAdMobInterstitialInstance : public RequestingAdInstance {
 public:
  CustomAdMobInterstitialInstance() : RequestingAdInstance(AdFormat::Interstitial) {}

 private:
  std::string_view LogLineFor(AdEvent event) const override;
};

// A strip at the screen's edge; it stays hidden until it is shown.
class CustomAdMobBannerInstance : public RequestingAdInstance {
 public:
  CustomAdMobBannerInstance() : RequestingAdInstance(AdFormat::Banner) {}

  void Show() override;
  void Hide() override;

 private:
  std::string_view LogLineFor(AdEvent event) const override;
};

// A video that the player chooses to watch, and that pays once if watched to its end.
class CustomAdMobRewardedInstance : public RequestingAdInstance {
 public:
  CustomAdMobRewardedInstance() : RequestingAdInstance(AdFormat::Rewarded) {}

  void Show() override;

 private:
  void Handle(const AdReport& report) override;
  std::string_view LogLineFor(AdEvent event) const override;
  void PayReward();
  void CheckIfEarnedReward();

  bool isRewardOwed = false;
  bool didEarnReward = false;
};

// A full-screen ad with a reward of the service's own. It is requested once in a run.
class CustomAdMobRewardedInterstitialInstance : public RequestingAdInstance {
 public:
  CustomAdMobRewardedInterstitialInstance()
      : RequestingAdInstance(AdFormat::RewardedInterstitial) {}

 private:
  void Handle(const AdReport& report) override;
  std::string_view LogLineFor(AdEvent event) const override;
};

// An ad for the game's opening. It requests nothing; only the platform's messages can ready it.
class CustomAdMobAppOpenInstance : public CustomAdInstance {
 public:
  static void Describe(Type<CustomAdMobAppOpenInstance>& type);

  void AdDidLoad(std::string_view) { AdLoaded(); }
  void AdWasShown(std::string_view) { AdShown(); }
  void AdWasClosed(std::string_view) { AdClosed(); }
};

}  // namespace game::economy
