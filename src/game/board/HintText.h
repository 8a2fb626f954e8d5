#pragma once
// The counter on the level's hint button. A purchase of hints during the level refreshes it on the next frame,
// with sparks at the counter.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/progression/GameManager.h"

namespace engine {
class Text;
}

class HintText : public engine::Component {
public:
    engine::Ref<engine::Text> _hintValue;
    GameManager::SparksTemplate _sparksTemplate;

    // The events are static: a counter that goes without being disabled first (the whole runtime ending) must
    // not stay subscribed.
    ~HintText() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Refresh();
    void HintsBuyedByPurchase();
    void OnHintsBuyedByAd();
    void ShowSparks(engine::Vec3 worldPosition);

private:
    void DeferRefreshWithSparks();

    bool _hasActionForUpdate = false;
    std::function<void()> _actionForUpdate;
};
