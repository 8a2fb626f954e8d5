#pragma once
// The keys offer's popup (dialog KeysOffer): the keys, price, countdown and the buy button. A completed
// purchase closes it.
#include "engine/Ref.h"
#include "game/progression/OfferPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class KeysOfferPopup : public OfferPopup<KeysOfferPopup> {
public:
    engine::Ref<engine::Text> keysText;

    void Refresh();
    void OnBuyClicked();
    bool IsFilled() const { return ShownOfferType().has_value(); }

    static KeysOfferPopup* Build(engine::GameObject& root);
};
