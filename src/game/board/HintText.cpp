#include "game/board/HintText.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/progression/NumberText.h"

void HintText::Start() {
    Refresh();
    // Started straight in a level, the counter can start before the saved game is read; it looks again then.
    if (!GameManager::IsPostStartGameCompleted())
        UntilDisabled(GameManager::SetPostStartGameCallback(this, &HintText::Refresh));
}

void HintText::OnEnable() {
    UntilDisabled(GameManager::HintsBuyedByPurchaseEvent.Connect(this, &HintText::HintsBuyedByPurchase));
    UntilDisabled(GameManager::HintsBuyedByAdEvent.Connect(this, &HintText::OnHintsBuyedByAd));
    UntilDisabled(GameManager::HintsDecreasedEvent.Connect(this, &HintText::Refresh));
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
    text->SetText(progression::IntText(count));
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
