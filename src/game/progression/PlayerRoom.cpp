/*
 * Stores item levels in a list that grows on demand, so reading past its end gives 0 and writing
 * there extends it. The room's totals are not stored but worked out by the room rules from a plain
 * copy of the levels.
 */
#include "game/progression/PlayerRoom.h"

#include "rules/progression/Saturate.h"
#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace {
// Holds an array of levels here, unlike the single number the player saves under the same word.
constexpr const char* LEVEL_KEY = "level";
}

int32_t PlayerRoom::GetLevelByIndex(int itemIndex) const {
    // The negative test must come first: cast to size_t, -1 would become a huge index.
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= _levels.size()) return 0;
    return _levels[static_cast<size_t>(itemIndex)].Value();
}

// Gaps are filled with level 0. Setting item 4 in an empty room adds five entries, and items 0 to
// 3 stay at 0.
void PlayerRoom::SetLevelByIndex(int itemIndex, int32_t level) {
    if (itemIndex < 0) return;
    while (_levels.size() <= static_cast<size_t>(itemIndex)) _levels.emplace_back(0);
    _levels[static_cast<size_t>(itemIndex)].SetValue(level);
}

int32_t PlayerRoom::UpgradeItem(int itemIndex) {
    const int32_t level = progression::AddSaturating(GetLevelByIndex(itemIndex), 1);
    SetLevelByIndex(itemIndex, level);
    return level;
}

// Unwraps the stored values into plain integers, the form that the room rules and the save need.
std::vector<int32_t> PlayerRoom::Levels() const {
    std::vector<int32_t> levels;
    levels.reserve(_levels.size());
    for (const SecureInt& level : _levels) levels.push_back(level.Value());
    return levels;
}

int32_t PlayerRoom::GetRoomUsedPoints() const { return progression::RoomUsedPoints(Levels()); }

int32_t PlayerRoom::GetMaxLevel() const { return progression::RoomMaxLevel(Levels()); }

SaveDictionary PlayerRoom::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    data[LEVEL_KEY] = Levels();
    return data;
}

void PlayerRoom::LoadFromDictionary(const SaveDictionary& data) {
    // Cleared first, as the loaded levels are appended.
    _levels.clear();
    for (int32_t level : DictionaryExtensions::GetIntArray(data, LEVEL_KEY)) _levels.emplace_back(level);
}
