#pragma once
// The statistics card: player level, score, levels finished, chests opened and time played.
#include "engine/Component.h"
#include "engine/Math.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class Text;
}

class StatisticsPanel : public engine::Component {
public:
    engine::Text* _playerLevel = nullptr;
    engine::Text* _score = nullptr;
    engine::Text* _levelsFinished = nullptr;
    engine::Text* _chestsOpened = nullptr;
    engine::Text* _timePlayed = nullptr;

    static StatisticsPanel& Create(engine::GameObject& parent, engine::Vec2 position);

    void Refresh();
    void OnChestOpened(const ChestReward&) { Refresh(); }

    void OnEnable() override;
    void OnDisable() override;
};
