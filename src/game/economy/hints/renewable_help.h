#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game::economy {

// The face of a button for free help: dimmed, with a rising fill, while that help refills.
class TimedHelpButton : public Component {
 public:
  NESTED_ENUM(HelpType, HintHelp, SkipHelp);

  static void Describe(Type<TimedHelpButton>& type);

  void EnableFill() { ShowFill(true); }
  void DisableFill() { ShowFill(false); }
  void RefreshFill();

 private:
  void OnEnable() override;
  void OnFrame() override;
  double SecondsToFrameWork() const override { return lastFill < 1 ? 0 : kNever; }
  void ShowFill(bool shown);

  HelpType helpType = HelpType::HintHelp;
  Ref<Picture> leftFillImage;
  Ref<Picture> iconImage;
  Ref<Label> helpText;
  float currentFill = 1;
  float lastFill = 1;
  bool fillEnabled = false;
};

// One free hint and one free skip, which come back after a while. Every run starts with both.
class RenewableHintsSkipsController : public Component {
 public:
  using HelpType = TimedHelpButton::HelpType;

  static void Describe(Type<RenewableHintsSkipsController>& type);

  bool HasHelpAvailable(HelpType helpType) const;
  float GetHelpPercentageFilled(HelpType helpType) const { return Of(helpType).percentageFilled; }
  void HintUsed() { Use(hint, "hint_used"); }
  void SkipUsed();

  static inline Ref<RenewableHintsSkipsController> instance;

 private:
  // A use within two periods of the previous one takes two periods to come back.
  struct Help {
    void Refill();

    float period;  // seconds
    bool isReady = true;
    float percentageFilled = 1;
    float timeOfLastUse = -60;  // real time
    float refillSeconds = 0;
    float elapsed = 0;
  };

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  double SecondsToFrameWork() const override { return hint.isReady && skip.isReady ? kNever : 0; }
  const Help& Of(HelpType helpType) const { return helpType == HelpType::SkipHelp ? skip : hint; }
  static void Use(Help& help, const std::string& eventName);

  Help hint{.period = 30};
  Help skip{.period = 60};
};

}  // namespace game::economy
