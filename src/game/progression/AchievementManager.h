#pragma once
// The achievements: starts them, refreshes and reports every one once per run after the game has loaded,
// and saves their values (in list order) in the game's "achievs" dictionary.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "game/progression/BaseAchiev.h"
#include "rules/save/Dictionary.h"

class AchievementManager : public engine::Component {
public:
    static constexpr const char* ACHIEVS_KEY = "Achievs";

    ~AchievementManager() override;
    static AchievementManager* Instance() { return _instance; }

    // Scene data; the order matters for the save.
    void SetAchievs(std::vector<std::unique_ptr<BaseAchiev>> achievs) { _achievs = std::move(achievs); }
    const std::vector<std::unique_ptr<BaseAchiev>>& Achievs() const { return _achievs; }

    void Init();
    // Every achievement's progress from the game state, reported to the platform.
    void PostStartGame();

    // {"Achievs": [{"value": n}, ...]}, always written.
    SaveDictionary SaveToDictionary() const;
    // A missing dictionary, a missing or empty "Achievs" keeps every value. Otherwise the first stored values
    // go to the first achievements; an element that is no dictionary leaves its achievement alone.
    void LoadFromDictionary(const SaveDictionary* data);

    // The first manager stays for the whole run; a later one removes itself.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline AchievementManager* _instance = nullptr;
    std::vector<std::unique_ptr<BaseAchiev>> _achievs;
};
