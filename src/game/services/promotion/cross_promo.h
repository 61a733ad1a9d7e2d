#pragma once

#include "game/economy/items/tunable_asset.h"

namespace engine {
class Button;
class Image;
class Label;
class Picture;
}  // namespace engine

namespace game::services {

// The maker's other games. Remote settings may replace the list, so none of it is trusted.
class CrossPromoItem : public economy::JsonAsset {
 public:
  struct CrossData {
    static void Describe(Type<CrossData>& type);

    std::string gameName, iconUrl, linkUrl_gplay, linkUrl_appstore, appstoreSchemes, linkUrl_steam;
    std::string fileName;  // of the cached icon, without its ending
  };

  static void Describe(Type<CrossPromoItem>& type);

  List<CrossData> crossDatas;
};

// Fetches the promoted games' icons into the data folder.
class CrossPromoController : public Component {
 public:
  static void Describe(Type<CrossPromoController>& type);

  void SetUpCrossPromo() { Start(LoadCrossPromoData()); }

  static inline Ref<CrossPromoController> instance;
  Ref<CrossPromoItem> crossPromoData;

 private:
  void OnCreate() override { instance = this; }
  Routine LoadCrossPromoData();
};

// One promoted game's tile. It hides itself unless it has an icon and a web or store link.
class CrossPromoSingleField : public Component {
 public:
  static void Describe(Type<CrossPromoSingleField>& type);

  void SetUpGameName(const std::string& name);
  // Set the link first.
  void SetUpFileName(const std::string& name);
  void SetUpUrlForButton(const std::string& url) { urlButton = url; }
  void ClickButton();

  std::string urlButton;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Label> gameName;
  Ref<Picture> icon;
  Ref<Button> button;
  std::string fileName;
  std::shared_ptr<Image> iconImage;
};

}  // namespace game::services
