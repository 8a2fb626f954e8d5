#include "game/board/HintText.h"

#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"

HintText::~HintText() { OnDisable(); }

void HintText::Start() {
    Refresh();
    // Started straight in a level, the counter can start before the saved game is read; it looks again then.
    if (!GameManager::IsPostStartGameCompleted()) GameManager::SetPostStartGameCallback(this, &HintText::Refresh);
}

void HintText::OnEnable() {
    GameManager::HintsBuyedByPurchaseEvent.Subscribe(this, &HintText::HintsBuyedByPurchase);
    GameManager::HintsBuyedByAdEvent.Subscribe(this, &HintText::OnHintsBuyedByAd);
    GameManager::HintsDecreasedEvent.Subscribe(this, &HintText::Refresh);
}

void HintText::OnDisable() {
    GameManager::HintsBuyedByPurchaseEvent.Unsubscribe(this, &HintText::HintsBuyedByPurchase);
    GameManager::HintsBuyedByAdEvent.Unsubscribe(this, &HintText::OnHintsBuyedByAd);
    GameManager::HintsDecreasedEvent.Unsubscribe(this, &HintText::Refresh);
    GameManager::RemovePostStartGameCallback(this, &HintText::Refresh);
}

void HintText::Update() {
    if (!_hasActionForUpdate) return;
    _hasActionForUpdate = false;
    auto action = std::move(_actionForUpdate);
    _actionForUpdate = nullptr;
    if (action) action();
}

void HintText::Refresh() {
    engine::Text* text = _hintValue.Get();
    if (!text) return;
    // No application object, no hints.
    const GameManager* game = GameManager::Instance();
    const int32_t count = game ? game->HintsCount() : 0;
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
    _hasActionForUpdate = true;
}

void HintText::HintsBuyedByPurchase() { DeferRefreshWithSparks(); }
void HintText::OnHintsBuyedByAd() { DeferRefreshWithSparks(); }

void HintText::ShowSparks(engine::Vec3 worldPosition) {
    if (_sparksTemplate) StartRoutine(GameManager::SparksRoutine(_sparksTemplate, worldPosition));
}
