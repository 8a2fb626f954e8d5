#pragma once
// The starter pack's popup (dialog StarterPack): title, contents, price, countdown and the buy button. A
// completed purchase closes it.
#include "engine/Ref.h"
#include "game/progression/OfferPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class StarterPackPreset;

class StarterPackPopup : public OfferPopup<StarterPackPopup> {
public:
    // Scene data: the labels the popup fills.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> profitText;
    engine::Ref<engine::Text> hintsText;
    engine::Ref<engine::Text> x2ExpaText;
    engine::Ref<engine::Text> x2KeysText;
    engine::Ref<engine::Text> keysText;

    // Fills the texts from the running starter pack; without one it logs why and closes.
    void Refresh();
    // The buy button: the store is asked for the active offer's product.
    void OnBuyClicked();

    // Builds the popup under a dialog root canvas.
    static StarterPackPopup* Build(engine::GameObject& root);

private:
    const StarterPackPreset* FindPreset() const;
};
