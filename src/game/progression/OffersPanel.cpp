/*
 * Shows the offer button and its countdown according to the offer manager's records. Enabling
 * registers Init as the post-start callback; Init subscribes to the offer events, which choose the
 * offer to show, and Update then refreshes the time and visibility every frame. The chosen type is
 * the link between the two: while it is empty, Refresh does nothing.
 */
#include "game/progression/OffersPanel.h"

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "dialogs/kit/UiSprites.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfferManager.h"

void OffersPanel::OnEnable() { UntilDisabled(GameManager::SetPostStartGameCallback(this, &OffersPanel::Init)); }

void OffersPanel::Init() {
    OfferManager* offers = OfferManager::Instance();
    // Init may run again while still subscribed. Testing one event is enough, because both are
    // connected together.
    if (offers && !offers->OfferActivatedEvent.Contains(this, &OffersPanel::CheckForActiveOffer)) {
        UntilDisabled(offers->OfferActivatedEvent.Connect(this, &OffersPanel::CheckForActiveOffer));
        UntilDisabled(offers->OfferDeactivatedEvent.Connect(this, &OffersPanel::CheckForActiveOffer));
    }
    CheckForActiveOffer();
    Refresh();
}

void OffersPanel::CheckForActiveOffer() {
    const OfferManager* offers = OfferManager::Instance();
    const OfferSaveData* record = offers ? offers->FirstUnfinishedOfferSaveData() : nullptr;
    // The type is kept even when the store cannot sell, so Refresh can reveal the button once it
    // can.
    if (record)
        _offerType = record->OfferType;
    else
        _offerType.reset();
    // Without this, a new offer with the same seconds left as the last one shown would not be
    // written to the label.
    timer.Forget();
    // A record implies a manager, so the null test on the left also guards the call on the right.
    SetButtonVisible(record != nullptr && !offers->StoreCannotSell());
}

void OffersPanel::Refresh() {
    if (!_offerType) return;
    const OfferManager* offers = OfferManager::Instance();
    const OfferSaveData* record = offers ? offers->GetOfferSaveData(*_offerType) : nullptr;
    // At 0 seconds the button still shows 00; it hides at -1. Clearing the type then stops further
    // refreshes until an offer event picks a new one.
    if (!record || record->LeftTime < 0) {
        SetButtonVisible(false);
        _offerType.reset();
        return;
    }
    // The store may get ready later (or never, on the desktop): the button shows only while it can sell.
    SetButtonVisible(!offers->StoreCannotSell());
    timer.Refresh(*_offerType);
}

void OffersPanel::Update() { Refresh(); }

void OffersPanel::OnButtonClicked() {
    if (OfferManager* offers = OfferManager::Instance()) offers->OpenActiveOffer();
}

void OffersPanel::SetButtonVisible(bool visible) {
    if (engine::GameObject* b = button.Get()) b->SetActive(visible);
}

OffersPanel& OffersPanel::Create(engine::GameObject& parent, engine::Vec2 position, float buttonSize) {
    using namespace ui::kit;
    engine::GameObject& root = engine::GameObject::Create("OffersPanel", &parent);
    root.localPosition = {position.x, position.y, 0};
    root.size = {buttonSize + 40, buttonSize + 40};
    auto& panel = root.AddComponent<OffersPanel>();

    auto& offerButton = AddIconButton<MyButton>(root, "OfferButton", "gift", {0, 0}, buttonSize);
    // The click handler holds a Ref and tests it on each tap, not a bare pointer to the panel.
    engine::Ref<OffersPanel> self(&panel);
    OnClick(offerButton, [self] {
        if (OffersPanel* p = self.Get()) p->OnButtonClicked();
    });
    // The pill overlaps the button's lower edge, so the pair stays hardly taller than the button.
    const float pillHeight = 40;
    // With the default size of 112 the button's lower edge is at y -56 and the pill spans -74 to
    // -34, which stays inside the 152-unit root.
    engine::GameObject& pill = AddWell(offerButton.gameObject(), "TimerPill", {0, -buttonSize / 2 + 2},
                                       {buttonSize + 40, pillHeight}, engine::Color::FromRgb(0xb84300));
    TextOptions options;
    options.fontSize = 26;
    options.fontStyle = engine::FontStyle::Display;
    options.color = ui::style::WHITE;
    panel.timer.label = &AddPlainLabel(pill, "Timer", "", {0, 1}, {buttonSize + 32, pillHeight - 6}, options);
    panel.button = &offerButton.gameObject();
    // Hidden from the start; CheckForActiveOffer or Refresh shows it when there is an offer to
    // sell.
    offerButton.gameObject().SetActive(false);
    return panel;
}
