#pragma once
// What the offer popups share: the price and the countdown, closing when their offer ends, and a Refresh that
// starts over and either shows an offer or asks to close (logged) on the next frame, once the dialog stack has
// settled. A second instance replaces the first; the live one is kept across scenes.
#include <optional>
#include <string>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "game/progression/OfferManager.h"
#include "game/progression/OfferPopupCountdown.h"
#include "rules/progression/OfferType.h"

namespace engine {
class Text;
}

template <typename Derived>
class OfferPopup : public SingleInstanceDialog<Derived> {
public:
    engine::Ref<engine::Text> priceText;
    OfferPopupCountdown countdown;

    void Show() override {
        Dialog::Show();
        static_cast<Derived*>(this)->Refresh();
    }
    void OnEnable() override {
        if (OfferManager* offers = OfferManager::Instance())
            this->UntilDisabled(offers->OfferDeactivatedEvent.Connect(this, &OfferPopup::OnOfferDeactivated));
    }
    // The offer shown (after a successful Refresh).
    std::optional<OfferType> ShownOfferType() const { return _shownOffer; }

protected:
    void OnDialogUpdate() override {
        if (_closeRequested) {
            _closeRequested = false;
            this->Close();
            return;
        }
        if (_shownOffer) countdown.Refresh(*_shownOffer);
    }
    void StartRefresh() {
        _closeRequested = false;
        _shownOffer.reset();
        countdown.Forget();
    }
    void CloseForNothingToShow(const std::string& why) {
        engine::Log::Error(why);
        _closeRequested = true;
    }
    // Nothing wrong, just nothing left to offer (bought or run out).
    void CloseQuietly() { _closeRequested = true; }
    void ShowOffer(OfferType offerType) {
        _shownOffer = offerType;
        countdown.Refresh(offerType);
    }

private:
    void OnOfferDeactivated() { this->Close(); }

    bool _closeRequested = false;
    std::optional<OfferType> _shownOffer;
};
