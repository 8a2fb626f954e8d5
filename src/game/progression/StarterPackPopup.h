#pragma once
// The starter pack's popup (dialog StarterPack): title, contents, price, countdown and the buy button. A
// completed purchase closes it. A second instance replaces the first; the live one is kept across scenes.
#include <optional>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"
#include "game/progression/OfferPopupCountdown.h"
#include "rules/progression/OfferType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class OfferManager;
class StarterPackPreset;

class StarterPackPopup : public SingleInstanceDialog<StarterPackPopup> {
public:
    // Scene data: the labels the popup fills.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> profitText;
    engine::Ref<engine::Text> hintsText;
    engine::Ref<engine::Text> x2ExpaText;
    engine::Ref<engine::Text> x2KeysText;
    engine::Ref<engine::Text> keysText;
    engine::Ref<engine::Text> priceText;
    OfferPopupCountdown countdown;

    void Show() override;
    // Fills the texts from the running starter pack; without one it logs why and closes.
    void Refresh();
    // The buy button: the store is asked for the active offer's product.
    void OnBuyClicked();
    // The offer shown (after a successful Refresh).
    std::optional<OfferType> ShownOfferType() const { return _offerType; }

    void OnEnable() override;
    void OnDisable() override;

    // Builds the popup under a dialog root canvas.
    static StarterPackPopup* Build(engine::GameObject& root);

protected:
    void OnDialogUpdate() override;

private:
    void OnOfferDeactivated() { Close(); }
    const StarterPackPreset* FindPreset() const;

    // A popup with nothing to show closes on its next frame, once the dialog stack has settled.
    bool _closeRequested = false;
    engine::Ref<OfferManager> _subscribedTo;
    std::optional<OfferType> _offerType;
};
