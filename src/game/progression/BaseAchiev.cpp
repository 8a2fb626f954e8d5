/*
 * Keeps one achievement's value and passes it on. A subclass's RefreshValue is expected to feed
 * the game state through SetProgressFromState; OnProgressEvent runs that refresh, reports the
 * percentage and raises ReachedEvent on the step to the target.
 */
#include "game/progression/BaseAchiev.h"

#include <algorithm>

#include "services/saving/DictionaryExtensions.h"
#include "services/social/NativeSocialManager.h"

using namespace services;

// A target below 1 becomes 1, which keeps the division in GetProgressValue valid.
BaseAchiev::BaseAchiev(std::string storeAchievId, int32_t needValue)
    : _storeAchievId(std::move(storeAchievId)), _needValue(std::max<int32_t>(needValue, 1)) {}

SaveDictionary BaseAchiev::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    DictionaryExtensions::SetInt(data, VALUE_KEY, _value, 0, true);
    return data;
}

void BaseAchiev::LoadFromDictionary(const SaveDictionary* data) {
    if (!data) return;
    _value = DictionaryExtensions::GetInt(data, VALUE_KEY, 0);
}

double BaseAchiev::GetProgressValue() const { return static_cast<double>(_value) / _needValue; }

void BaseAchiev::UpdateStoreAchievProgress() {
    if (NativeSocialManager* social = NativeSocialManager::Instance())
        social->SetProgress(_storeAchievId, static_cast<float>(GetProgressValue() * 100.0));
}

// With a target of 50, a state of 70 is stored as 50; clamping in 64 bits first makes the
// narrowing cast lossless.
void BaseAchiev::SetProgressFromState(int64_t stateValue) {
    _value = static_cast<int32_t>(std::clamp<int64_t>(stateValue, INT32_MIN, _needValue));
}

void BaseAchiev::OnProgressEvent() {
    // Taken before the refresh: with target 10, going from 9 to 10 raises the event, staying at 10
    // does not.
    const bool wasReached = _value >= _needValue;
    RefreshValue();
    UpdateStoreAchievProgress();
    if (!wasReached && _value >= _needValue) ReachedEvent.Invoke(*this);
}
