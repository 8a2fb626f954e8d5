#pragma once
// One achievement: progress derived from the game state, capped at its target and mirrored to the platform's
// achievement service as a percentage.
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Subscription.h"
#include "rules/save/Dictionary.h"

class BaseAchiev {
public:
    static constexpr const char* VALUE_KEY = "value";
    // Raised when progress reaches the target (once: not again while it stays there, nor on loading).
    static inline engine::Event<const BaseAchiev&> ReachedEvent;

    // needValue is the target and must be above 0.
    BaseAchiev(std::string storeAchievId, int32_t needValue);
    virtual ~BaseAchiev() = default;
    BaseAchiev(const BaseAchiev&) = delete;
    BaseAchiev& operator=(const BaseAchiev&) = delete;

    // Subscribes to the event that changes the progress (again: still once), for the achievement's life.
    virtual void Init() = 0;
    // Replaces the value with the game state's progress, capped at the target.
    virtual void RefreshValue() = 0;
    // {"value": n}, left empty when the value is 0.
    virtual SaveDictionary SaveToDictionary() const;
    virtual void LoadFromDictionary(const SaveDictionary* data);

    // value ÷ target.
    double GetProgressValue() const;
    // Reports the percentage (0 to 100) to the platform.
    void UpdateStoreAchievProgress();

    const std::string& StoreAchievId() const { return _storeAchievId; }
    int32_t Value() const { return _value; }
    int32_t NeedValue() const { return _needValue; }

    // What the achievements list shows: a title term and a description term ("{0}" is the target).
    std::string TitleTerm;
    std::string DescriptionTerm;

protected:
    // The state's progress, capped at the target.
    void SetProgressFromState(int64_t stateValue);
    // Refresh, then report.
    void OnProgressEvent();
    engine::Subscription _progressEvent;  // what Init connected

private:
    std::string _storeAchievId;
    int32_t _value = 0;
    int32_t _needValue = 1;
};
