#pragma once
// The daily puzzle's card on the world selection: locked like a world until the player reaches its level, then
// today's state (a new puzzle, or solved) and the streak of days in a row, following the trusted day while the
// screen stays open; a tap opens the daily dialog.
#include "engine/Component.h"

namespace engine {
class Text;
}  // namespace engine

class DailyCard : public engine::Component {
public:
    // Player level 1: the first level finished.
    static constexpr int REQUIRED_LEVEL = 1;

    // Scene data.
    void SetUnlockedRoot(engine::GameObject* value) { _unlockedRoot = value; }
    engine::GameObject* UnlockedRoot() const { return _unlockedRoot; }
    void SetLockedRoot(engine::GameObject* value) { _lockedRoot = value; }
    engine::GameObject* LockedRoot() const { return _lockedRoot; }
    void SetStateText(engine::Text* value) { _stateText = value; }
    engine::Text* StateText() const { return _stateText; }
    void SetStreakText(engine::Text* value) { _streakText = value; }
    engine::Text* StreakText() const { return _streakText; }
    void SetNewMark(engine::GameObject* value) { _newMark = value; }
    engine::GameObject* NewMark() const { return _newMark; }

    void OnEnable() override;
    void Start() override { Refresh(); }
    bool IsUnlocked() const { return IsUnlockedForPlayer(); }
    static bool IsUnlockedForPlayer();
    void Refresh();
    void OnClick();

private:
    engine::GameObject* _unlockedRoot = nullptr;
    engine::GameObject* _lockedRoot = nullptr;
    engine::Text* _stateText = nullptr;      // "New puzzle" / "Solved"
    engine::Text* _streakText = nullptr;     // days in a row, a number beside a star
    engine::GameObject* _newMark = nullptr;  // the badge while today's puzzle waits
};
