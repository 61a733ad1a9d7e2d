#pragma once

#include "game/economy/navigation.h"

namespace engine {
class Label;
}

namespace game::economy {

// Offers some hours without the banner in return for watching a video.
class RemoveBannerOfferDialog : public BackKeyDialog {
 public:
  static void Describe(Type<RemoveBannerOfferDialog>& type);

  void WatchVideoButtonClicked();
  void BackButton() override { CloseDialog(DialogIDs::OfferRemoveBanner); }
  // Puts the number of hours in place of "[x]...[y]", once the label has its localized text.
  void LocalizedText();

 private:
  Ref<Label> dialog_text;
};

// Shows the button that opens that offer only while there is a banner to be rid of.
class RemoveBannerOfferButton : public Component {
 public:
  static void Describe(Type<RemoveBannerOfferButton>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Ref<Node> button;
};

}  // namespace game::economy
