#pragma once
// Pieces shared by the offer popups' looks: a content tile (icon, amount, caption), the countdown row and the
// price with the buy button.
#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace engine {
class Text;
}
class OfferPopupCountdown;

namespace offerlook {

// A tinted tile with an icon, a big amount and a caption term under it; returns the amount label.
engine::Text& AddContentTile(engine::GameObject& parent, const std::string& name, const char* icon,
                             const std::string& captionTerm, engine::Vec2 position, engine::Vec2 size,
                             bool doubled = false);
// "Ends in" with a clock and the countdown label.
void AddCountdownRow(engine::GameObject& parent, float y, OfferPopupCountdown& countdown);
// The price label (filled by the popup) and the buy button, which runs onBuy.
engine::Text& AddPriceAndBuyButton(engine::GameObject& parent, float y, std::function<void()> onBuy);

}  // namespace offerlook
