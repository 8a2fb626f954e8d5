#pragma once
// What the level scene asks of the rest of the game, in one place: hints, unlocked levels, win-again charges,
// the completion popup's room-point flag and the dialogs it opens. Without the application object (the board
// tested alone) it answers as a fresh game would: 3 hints, level 1 unlocked in every world, no charges.
#include <array>
#include <cstdint>

class GameManager;

namespace engine {
class Component;
}

enum class LevelDialog { Shop, LevelComplete };

class LevelServices {
public:
    static constexpr int32_t FRESH_HINTS_COUNT = 3;
    static constexpr int WORLDS_COUNT = 4;

    int32_t HintsCount();
    void IncHintsCount(int32_t addingHintsCount);
    int32_t GetUnlockedLevelNumber(int worldNumber);
    void SetUnlockedLevelNumber(int worldNumber, int32_t levelNumber);
    int32_t WinAgainCount();
    void DecWinAgain();
    void SetShowRoomPoints(bool showRoomPoints);
    // Replacing the current dialog.
    void ShowDialog(LevelDialog dialog);
    // The application object, which outlives the level scene; none when it is absent.
    engine::Component* ApplicationObject();

private:
    GameManager* Game();
    bool ValidWorld(int worldNumber) const;

    bool _reportedMissingGame = false;
    int32_t _hintsCount = FRESH_HINTS_COUNT;
    std::array<int32_t, WORLDS_COUNT> _unlockedLevels{1, 1, 1, 1};
    int32_t _winAgainCount = 0;
};
