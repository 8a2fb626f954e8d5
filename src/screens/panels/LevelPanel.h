#pragma once
// The player-level panel of the menu screens: the level, the experience towards the next one and its bar,
// with sparks when a chest or a finished level adds experience.
#include <utility>
#include "engine/Component.h"
#include "engine/Math.h"
#include "game/progression/GameManager.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class LevelPanel : public engine::Component {
public:
    engine::Text* _level = nullptr;
    engine::Text* _expa = nullptr;
    engine::Slider* _progressBar = nullptr;
    void SetSparksTemplate(GameManager::SparksTemplate value) { _sparksTemplate = std::move(value); }

    // The panel under a parent, in layout units.
    static LevelPanel& Create(engine::GameObject& parent, engine::Vec2 position);

    void Refresh();
    void OnChestOpened(const ChestReward& reward);
    void WinPopupClosed();

    void OnEnable() override;

private:
    GameManager::SparksTemplate _sparksTemplate;

    void RefreshWithSparks();
};
