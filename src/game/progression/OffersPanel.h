#pragma once
// The offer button of the menu screens: shown with its countdown while an offer runs, hidden once the offer is
// bought or its time is up. A tap opens the running offer's popup.
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/progression/OfferPopupCountdown.h"
#include "rules/progression/OfferType.h"

namespace engine {
class GameObject;
}
class OfferManager;

class OffersPanel : public engine::Component {
public:
    ~OffersPanel() override;
    // Scene data: the button (hidden while no offer runs) and its countdown.
    engine::Ref<engine::GameObject> button;
    OfferPopupCountdown timer;

    // After the post-start step: listens to the offers and shows the button if one runs.
    void Init();
    void CheckForActiveOffer();
    void Refresh();
    void OnButtonClicked();
    bool IsShown() const { return _offerType.has_value(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Builds the panel at position (layout units) under parent: a round button of the given size with the
    // countdown on a pill across its lower edge.
    static OffersPanel& Create(engine::GameObject& parent, engine::Vec2 position, float buttonSize = 112);

private:
    void SetButtonVisible(bool visible);
    void Unsubscribe();

    engine::Ref<OfferManager> _subscribedTo;
    std::optional<OfferType> _offerType;  // the offer shown, while the panel runs
};
