#pragma once
// The hints panel: how many hints the player owns. It refreshes when it starts, on a chest's hints and after a
// purchase (one frame later: store callbacks only leave a note for the next frame update).
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/progression/GameManager.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class Text;
}

class HintsAddPanel : public engine::Component {
public:
    engine::Text* _hintsText = nullptr;
    engine::GameObject* _hintIcon = nullptr;  // where sparks appear
    void SetSparksTemplate(GameManager::SparksTemplate value) { _sparksTemplate = std::move(value); }

    static HintsAddPanel& Create(engine::GameObject& parent, engine::Vec2 position);

    void RefreshCount();
    void OnChestOpened(const ChestReward& chestReward);
    void OnHintsBuyedByPurchase();
    // A hint paid for with a video: shown like a bought one, as the panel sits beside the video button.
    void OnHintsBuyedByAd();
    bool HasPendingAction() const { return static_cast<bool>(_actionForUpdate); }

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    GameManager::SparksTemplate _sparksTemplate;

    void RefreshWithSparks();
    std::function<void()> _actionForUpdate;
};
