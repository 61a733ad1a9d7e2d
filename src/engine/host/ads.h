#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/enums.h"
#include "engine/core/maths.h"
#include "engine/host/request.h"
#include "engine/scene/component.h"

namespace engine {

ENUM(AdFormat, Interstitial, Rewarded, RewardedInterstitial, Banner);
ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);
ENUM(AdPrecision, Unknown, Estimated, PublisherProvided, Precise);
ENUM(AdEvent, Loaded, FailedToLoad, Opened, FailedToShow, Rewarded, Closed, Paid);

struct AdReport {
  AdEvent event = AdEvent::Loaded;
  std::string error = {};  // of the two failures
  // Of Paid:
  std::int64_t micros = 0;  // millionths of the currency
  std::string currency = {};
  AdPrecision precision = AdPrecision::Unknown;
};

// One requested ad. A full-screen one can be shown once; Rewarded and Closed may come in either
// order. A banner is hidden until it is shown, and goes away with its last owner.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The network that filled the request.
  virtual std::string Network() const = 0;

  Signal<const AdReport&> reported;  // at the start of a frame
};

// The service for ads that lie over the game.
class Ads {
 public:
  struct Adapter {
    std::string name;
    bool ready = false;
  };

  virtual ~Ads() = default;

  virtual void SetTestDevices(const List<std::string>&) {}
  virtual Request<List<Adapter>> Start() = 0;
  // The ad later reports Loaded or FailedToLoad.
  virtual std::shared_ptr<Ad> Load(AdFormat format, const std::string& unitId,
                                   BannerPosition position = BannerPosition::Top) = 0;
};

ENUM(InSceneAdEvent, Loaded, Visible, Viewable, Clicked, Failed, NoAd);

// A rectangle in a room, such as a poster, that the in-scene ad service fills.
class AdSurface : public Component {
 public:
  static void Describe(Type<AdSurface>& type);

  std::string placementId;
  Vec2 size{3, 2};  // world units
  int order = 0;    // among the room's sprites

 private:
  void OnEnable() override;
};

// The service for ads inside the rooms.
class InSceneAds {
 public:
  virtual ~InSceneAds() = default;

  virtual void Start(const Ref<Component>& camera) = 0;
  virtual bool IsStarted() const = 0;
  // Each surface asks when it is enabled; the report comes once the service is started.
  virtual void Fill(AdSurface& surface) = 0;

  Signal<InSceneAdEvent, const std::string&> reported;  // with the placement's id
};

}  // namespace engine
