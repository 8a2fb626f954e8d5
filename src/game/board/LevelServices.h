#pragma once
// What the level scene asks of the rest of the game, in one place: hints, unlocked levels, win-again charges,
// the completion popup's room-point flag and the dialogs it opens. Everything goes to the application object;
// without one (the board run alone) there are no hints, no unlocked level and nothing to save, and each call
// says so in the log instead of pretending.
#include <cstdint>

class GameManager;

namespace engine {
class Component;
}

enum class LevelDialog { Shop, LevelComplete, DailyComplete };

class LevelServices {
public:
    int32_t HintsCount();
    void IncHintsCount(int32_t addingHintsCount);
    int32_t GetUnlockedLevelNumber(int worldNumber);
    void SetUnlockedLevelNumber(int worldNumber, int32_t levelNumber);
    int32_t WinAgainCount();
    void DecWinAgain();
    static void SetShowRoomPoints(bool showRoomPoints);
    // Whether the store can sell hints now; without it the hints shop would be rows of "not available".
    static bool CanBuyHints();
    // A short message in the toast, the translation of term.
    static void Say(const char* term);
    // The trusted day now; 0 without trusted time.
    static int32_t TrustedDay();
    // The daily puzzle of `day`, begun on `begunOn`, is solved: pays when it was its day's puzzle then and is
    // unpaid, and tells the completion popup.
    static void CompleteDaily(int32_t day, int32_t begunOn);
    // Replacing the current dialog.
    static void ShowDialog(LevelDialog dialog);
    // The application object, which outlives the level scene; none when it is absent.
    engine::Component* ApplicationObject();

private:
    GameManager* Game();

    bool _reportedMissingGame = false;
};
