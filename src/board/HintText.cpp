/*
 * Keeps the hint counter's text in step with the number of hints. A spent hint refreshes the text
 * at once, while hints gained by purchase or ad store an action that the next Update runs,
 * followed by sparks at the counter. The subscriptions last from OnEnable to OnDisable.
 */
#include "board/HintText.h"

#include <charconv>
#include <string>

#include "board/LevelServices.h"
#include "board/MainController.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

// The events are static and outlive this component, so they must not keep a pointer to it.
HintText::~HintText() { OnDisable(); }

void HintText::Start() { Refresh(); }

void HintText::OnEnable() {
    GameManager::HintsBuyedByPurchaseEvent.Subscribe(this, &HintText::HintsBuyedByPurchase);
    GameManager::HintsBuyedByAdEvent.Subscribe(this, &HintText::OnHintsBuyedByAd);
    GameManager::HintsDecreasedEvent.Subscribe(this, &HintText::Refresh);
}

void HintText::OnDisable() {
    GameManager::HintsBuyedByPurchaseEvent.Unsubscribe(this, &HintText::HintsBuyedByPurchase);
    GameManager::HintsBuyedByAdEvent.Unsubscribe(this, &HintText::OnHintsBuyedByAd);
    GameManager::HintsDecreasedEvent.Unsubscribe(this, &HintText::Refresh);
}

void HintText::Update() {
    if (!_hasActionForUpdate) return;
    _hasActionForUpdate = false;
    // Flag and action are cleared before the call, so an action that defers another one does not
    // have it wiped afterwards.
    auto action = std::move(_actionForUpdate);
    _actionForUpdate = nullptr;
    if (action) action();
}

void HintText::Refresh() {
    engine::Text* text = _hintValue.Get();
    if (!text) return;
    int32_t count = 0;
    if (MainController* controller = MainController::instance())
        count = controller->Services().HintsCount();
    else if (GameManager* game = GameManager::Instance())
        count = game->HintsCount();
    else
        count = LevelServices::FRESH_HINTS_COUNT;
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, count);
    text->SetText(ec == std::errc() ? std::string(buffer, end) : std::string());
}

void HintText::DeferRefreshWithSparks() {
    // Purchases report from inside the store's callback; the counter and its sparks wait for the next frame.
    _actionForUpdate = [this] {
        Refresh();
        if (engine::Text* text = _hintValue.Get()) ShowSparks(text->gameObject().WorldPosition());
    };
    // A second report before the next Update replaces the first action; Refresh reads the whole
    // count, so the number is still right.
    _hasActionForUpdate = true;
}

void HintText::HintsBuyedByPurchase() { DeferRefreshWithSparks(); }
void HintText::OnHintsBuyedByAd() { DeferRefreshWithSparks(); }

void HintText::ShowSparks(engine::Vec3 worldPosition) {
    if (_sparksTemplate) StartRoutine(GameManager::SparksRoutine(_sparksTemplate, worldPosition));
}
