/*
 * Keeps the menu's offer button in step with the offer manager. Enabling registers Init for the
 * post-start step; Init subscribes to the manager's two offer events, and each event reruns
 * CheckForActiveOffer, which picks the offer to show. From then on Update polls that offer's
 * record through Refresh to advance the countdown or hide the button. Disabling or destroying the
 * panel undoes both the callback and the subscriptions.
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

// The post-start callback list is static: a panel that goes without being disabled (the runtime shutting
// down) must not stay in it.
OffersPanel::~OffersPanel() {
    GameManager::RemovePostStartGameCallback(this, &OffersPanel::Init);
    Unsubscribe();
}

void OffersPanel::OnEnable() { GameManager::SetPostStartGameCallback(this, &OffersPanel::Init); }

void OffersPanel::OnDisable() {
    GameManager::RemovePostStartGameCallback(this, &OffersPanel::Init);
    Unsubscribe();
}

void OffersPanel::Unsubscribe() {
    // Goes by the remembered manager, not the current instance, so the handlers are removed from
    // the object they were added to. With nothing remembered this does nothing, which makes
    // repeated calls harmless.
    if (OfferManager* offers = _subscribedTo.Get()) {
        offers->OfferActivatedEvent.Unsubscribe(this, &OffersPanel::CheckForActiveOffer);
        offers->OfferDeactivatedEvent.Unsubscribe(this, &OffersPanel::CheckForActiveOffer);
    }
    _subscribedTo = nullptr;
}

void OffersPanel::Init() {
    // Init may run again after an earlier subscription; dropping that one first keeps the handlers
    // from being registered twice.
    Unsubscribe();
    if (OfferManager* offers = OfferManager::Instance()) {
        offers->OfferActivatedEvent.Subscribe(this, &OffersPanel::CheckForActiveOffer);
        offers->OfferDeactivatedEvent.Subscribe(this, &OffersPanel::CheckForActiveOffer);
        _subscribedTo = offers;
    }
    CheckForActiveOffer();
    // Writes the time at once instead of waiting for the next Update, and hides the button again
    // if the chosen record is already below zero.
    Refresh();
}

void OffersPanel::CheckForActiveOffer() {
    const OfferManager* offers = OfferManager::Instance();
    const OfferSaveData* record = offers ? offers->FirstUnfinishedOfferSaveData() : nullptr;
    if (record)
        _offerType = record->OfferType;
    else
        _offerType.reset();
    // The next Refresh must write the label even if the newly chosen offer has the same seconds as
    // the last one shown.
    timer.Forget();
    SetButtonVisible(record != nullptr);
}

void OffersPanel::Refresh() {
    if (!_offerType) return;
    const OfferManager* offers = OfferManager::Instance();
    const OfferSaveData* record = offers ? offers->GetOfferSaveData(*_offerType) : nullptr;
    // Zero still counts as running, so the pill shows the last second and the button goes at -1.
    if (!record || record->LeftTime < 0) {
        SetButtonVisible(false);
        // With no type set, later Refresh calls return early until CheckForActiveOffer picks an
        // offer again.
        _offerType.reset();
        return;
    }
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
    // The click handler holds a reference it can test, not a raw pointer, so a click after the
    // panel is gone does nothing.
    engine::Ref<OffersPanel> self(&panel);
    OnClick(offerButton, [self] {
        if (OffersPanel* p = self.Get()) p->OnButtonClicked();
    });
    // The pill overlaps the button's lower edge, so the pair stays hardly taller than the button.
    const float pillHeight = 40;
    // As a child of the button, the pill is shown and hidden with it. For a button of 112 it spans
    // y from -74 to -34 across the lower edge at -56, just inside the root's half height of 76.
    engine::GameObject& pill = AddWell(offerButton.gameObject(), "TimerPill", {0, -buttonSize / 2 + 2},
                                       {buttonSize + 40, pillHeight}, engine::Color::FromRgb(0xe8590c));
    TextOptions options;
    options.fontSize = 26;
    options.fontStyle = engine::FontStyle::Display;
    options.color = ui::style::WHITE;
    panel.timer.label = &AddPlainLabel(pill, "Timer", "", {0, 1}, {buttonSize + 32, pillHeight - 6}, options);
    panel.button = &offerButton.gameObject();
    offerButton.gameObject().SetActive(false);
    return panel;
}
