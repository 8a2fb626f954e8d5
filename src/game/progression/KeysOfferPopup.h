#pragma once
// The keys offer's popup (dialog KeysOffer): the keys, price, countdown and the buy button. A completed
// purchase closes it. A second instance replaces the first; the live one is kept across scenes.
#include <optional>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"
#include "game/progression/OfferPopupCountdown.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class OfferManager;

class KeysOfferPopup : public SingleInstanceDialog<KeysOfferPopup> {
public:
    engine::Ref<engine::Text> keysText;
    engine::Ref<engine::Text> priceText;
    OfferPopupCountdown countdown;

    void Show() override;
    void Refresh();
    void OnBuyClicked();
    bool IsFilled() const { return _isFilled; }

    void OnEnable() override;
    void OnDisable() override;

    static KeysOfferPopup* Build(engine::GameObject& root);

protected:
    void OnDialogUpdate() override;

private:
    void OnOfferDeactivated() { Close(); }

    // A popup with nothing to show closes on its next frame, once the dialog stack has settled.
    bool _closeRequested = false;
    engine::Ref<OfferManager> _subscribedTo;
    bool _isFilled = false;
};
