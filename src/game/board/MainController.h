#pragma once
// Runs one level: loads the chosen record into the board, starts the first level's tutorial, spends hints,
// puts the pieces back on replay, and on completion unlocks the next level and returns to the level selection. The
// daily puzzle plays the same way, made on the device; solving it pays the day and returns to the world selection.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "game/board/BaseController.h"
#include "game/board/GameLevel.h"
#include "game/board/LevelServices.h"

class TileRegion;

class MainController : public BaseController {
public:
    // After the last cell has started fading, the board waits this long before leaving.
    static constexpr double COMPLETE_DELAY = 0.7;
    static constexpr double COMPLETE_DELAY_PER_TILE = 0.03;

    // Reads the record of a world and level; the built-in resources unless the scene says otherwise.
    using LevelSource = std::function<std::optional<GameLevel>(int world, int level)>;

    static MainController* Instance() { return _instance.Get(); }

    engine::Ref<TileRegion> tileRegion;
    int level = 1;
    int world = 1;
    int32_t dailyDay = 0;  // the daily puzzle's UTC day, copied from GameState at start; 0 for a world's level
    int32_t dailyBegunOn = 0;  // the trusted day its play began: it keeps counting for its day after midnight
    void SetTutorialFinger1(engine::Ref<engine::GameObject> value) { _tutorialFinger1 = std::move(value); }
    void SetTutorialFinger2(engine::Ref<engine::GameObject> value) { _tutorialFinger2 = std::move(value); }
    void SetTutorialLine(engine::Ref<engine::GameObject> value) { _tutorialLine = std::move(value); }
    std::optional<GameLevel> gameLevel;
    LevelSource levelSource;

    void Awake() override;
    void Start() override;

    void Replay();
    void ShowHint();
    void AddHint(int num);
    void OnComplete(int numTile);
    void RefreshTutorialObjects();

    LevelServices& Services() { return _services; }

private:
    engine::Ref<engine::GameObject> _tutorialFinger1;
    engine::Ref<engine::GameObject> _tutorialFinger2;
    engine::Ref<engine::GameObject> _tutorialLine;

    // The record is there (or is not): the board, the input gate and the tutorial.
    void StartLevel(const std::string& name);
    void LeaveCompletedLevel(int unlockedLevel);
    void LeaveCompletedDaily();
    void ShowPopupOnApplication(LevelDialog dialog);
    // The record cannot be played: logged, the player told, and back to the level selection.
    void LeaveUnplayableLevel(const std::string& name, const std::string& why);

    LevelServices _services;
    static inline engine::Ref<MainController> _instance;
};
