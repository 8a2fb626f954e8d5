#pragma once
// The counter on the level's hint button. A purchase of hints during the level refreshes it on the next frame,
// with sparks at the counter.
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/progression/GameManager.h"

namespace engine {
class Text;
}

class HintText : public engine::Component {
public:
    void SetHintValue(engine::Ref<engine::Text> value) { _hintValue = std::move(value); }
    void SetSparksTemplate(GameManager::SparksTemplate value) { _sparksTemplate = std::move(value); }

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Refresh();
    void HintsBuyedByPurchase();
    void OnHintsBuyedByAd();
    void ShowSparks(engine::Vec3 worldPosition);

private:
    engine::Ref<engine::Text> _hintValue;
    GameManager::SparksTemplate _sparksTemplate;

    void DeferRefreshWithSparks();

    bool _hasActionForUpdate = false;
    std::function<void()> _actionForUpdate;
};
