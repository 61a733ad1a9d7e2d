#pragma once

#include <map>
#include <memory>

#include "engine/host/ads.h"
#include "game/economy/ads/ad_unit_id.h"

namespace game::economy {

// Stands between one ad unit and the ad service. Each ad format has its own subclass.
class CustomAdInstance : public Component {
 public:
  virtual void Load(const Ref<AdUnitId>& unit);
  virtual void Show() {}
  virtual void Hide() {}

  void AdLoaded();
  void AdShown() { adUnit->AdShown(); }
  void AdClosed() { adUnit->AdClosed(); }
  void AdClicked() { adUnit->AdClicked(); }

 protected:
  Ref<AdUnitId> adUnit;
};

// A format that really requests ads. It gathers the service's reports and acts on them once a
// frame, in the order of AdEvent, however they arrived.
class RequestingAdInstance : public CustomAdInstance {
 public:
  void Load(const Ref<AdUnitId>& unit) override;
  void Show() override;

 protected:
  static constexpr float kReloadDelay = 1;  // seconds after an ad closes

  explicit RequestingAdInstance(AdFormat format) : format(format) {}

  // Follows the usual cycle of loaded, shown, closed and requested again, and reports revenue.
  virtual void Handle(const AdReport& report);
  virtual std::string_view LogLineFor(AdEvent event) const = 0;

  std::shared_ptr<Ad> ad;

 private:
  void OnFrame() override;
  double SecondsToFrameWork() const override { return unhandled.empty() ? kNever : 0; }
  void Reload() { Load(adUnit); }
  void ReportRevenue(const AdReport& paid) const;

  AdFormat format;
  std::shared_ptr<Ad> shownAd;  // may still owe its reward when the next one is requested
  std::map<AdEvent, AdReport> unhandled;
};

}  // namespace game::economy
