/*
 * Keeps one manager alive across scenes and passes its calls on to the list of achievements.
 * SetAchievs has to come before Init, loading and PostStartGame, since they work on the list as it
 * stands. Loading only fills in stored values; PostStartGame then refreshes them from the game
 * state and reports them.
 */
#include "game/progression/AchievementManager.h"

#include <algorithm>

#include "engine/GameObject.h"

AchievementManager::~AchievementManager() {
    if (_instance == this) _instance = nullptr;
}

void AchievementManager::Awake() {
    if (_instance && _instance != this) {
        // Returns before _instance is touched, so the first manager stays reachable.
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AchievementManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AchievementManager::Init() {
    for (auto& achiev : _achievs)
        if (achiev) achiev->Init();
}

void AchievementManager::PostStartGame() {
    for (auto& achiev : _achievs) {
        if (!achiev) continue;
        achiev->RefreshValue();
        achiev->UpdateStoreAchievProgress();
    }
}

SaveDictionary AchievementManager::SaveToDictionary() const {
    SaveDictionary list = SaveDictionary::array();
    // An empty slot is written as an empty object, so the entries after it keep their positions.
    for (const auto& achiev : _achievs) list.push_back(achiev ? achiev->SaveToDictionary() : SaveDictionary::object());
    SaveDictionary data = SaveDictionary::object();
    data[ACHIEVS_KEY] = std::move(list);
    return data;
}

void AchievementManager::LoadFromDictionary(const SaveDictionary* data) {
    if (!data || !data->is_object()) return;
    const auto stored = data->find(ACHIEVS_KEY);
    if (stored == data->end() || !stored->is_array() || stored->empty()) return;
    // With 12 stored values and 10 achievements only the first 10 are read; with 8 stored, the
    // last two achievements keep their values.
    const size_t count = std::min(stored->size(), _achievs.size());
    for (size_t i = 0; i < count; ++i) {
        const SaveDictionary& element = (*stored)[i];
        if (element.is_object() && _achievs[i]) _achievs[i]->LoadFromDictionary(&element);
    }
}
