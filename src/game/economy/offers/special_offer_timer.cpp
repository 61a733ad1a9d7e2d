/*
 * Writes an offer's time left, either inside a localized sentence or alone on a label.
 * ShowOfferCountdown has no timer of its own and relies on its callers' ticks, while the component
 * ticks for itself.
 */
#include "game/economy/offers/special_offer_timer.h"

#include "engine/text/right_to_left.h"
#include "engine/ui/label.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/localization/scriptable_text_container.h"

namespace game::economy {

void ShowOfferCountdown(Label& label, SpecialOfferController::SpecialOfferType type) {
  const std::string left = SpecialOfferController::instance->GetDurationOfSpecialOffer(type);
  const Ref<shell::LocalizeMe> localized = label.node->Get<shell::LocalizeMe>();
  localized->RefreshMe();
  // The sentence is read from the container and not from the label, whose "#" is gone after the
  // first call.
  const std::string& text = localized->textContainer->textData;

  const auto& texts = shell::ScriptableTextContainer::instance;
  if (texts && texts->currentLanguage == "Arabic") {
    // The mark ends the sentence, which on screen is its left end.
    label.SetText(left + ShapeRightToLeft(ReplaceAll(text, "#", "")));
  } else {
    // "Ends in #" with "5h" left becomes "Ends in 5h".
    label.SetText(ReplaceAll(text, "#", left));
  }
}

void SpecialOfferTimer::Tick() {
  const auto& offers = SpecialOfferController::instance;
  if (!offers || !offers->standard_pack->active) return node->Parent()->SetActive(false);
  node->Get<Label>()->SetText(
      offers->GetDurationOfSpecialOffer(SpecialOfferController::SpecialOfferType::StandardPack));
}

}  // namespace game::economy
