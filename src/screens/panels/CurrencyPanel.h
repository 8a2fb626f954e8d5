#pragma once
// The booster panel: how many double-experience, double-keys, double-score and win-again charges the player
// holds, with sparks at a counter that has just grown.
#include <utility>
#include "engine/Component.h"
#include "engine/Math.h"
#include "game/progression/GameManager.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class Text;
}

class CurrencyPanel : public engine::Component {
public:
    engine::Text* _expaX2Text = nullptr;
    engine::Text* _tokensX2Text = nullptr;
    engine::Text* _scoreX2Text = nullptr;
    engine::Text* _winAgainText = nullptr;
    void SetSparksTemplate(GameManager::SparksTemplate value) { _sparksTemplate = std::move(value); }

    static CurrencyPanel& Create(engine::GameObject& parent, engine::Vec2 position);

    void FullRefresh();
    void OnChestOpened(const ChestReward& chestReward);
    void OnX2ExpaBought();
    void OnX2TokensBought();

    void OnEnable() override;

private:
    GameManager::SparksTemplate _sparksTemplate;

    void RefreshExpaX2();
    void RefreshTokensX2();
    void RefreshScoreX2();
    void RefreshWinAgain();
    void SparksAt(const engine::Text* counter);
};
