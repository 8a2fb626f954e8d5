#pragma once
// The current UTC time from an ordered list of time sources (network time first when configured
// so, the device clock otherwise), and the two tick events: every frame and about once a second.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/core/ITimeUpdater.h"
#include "services/time/TimeEntity.h"
#include "services/time/TimeTickEvent.h"
#include "services/time/TimeUtc.h"

class IGameLogger;

class TimeManager : public engine::Component, public ITimeUpdater {
public:
    ~TimeManager() override;
    static TimeManager* Instance() { return _instance; }

    // Configuration: the sources in configuration order.
    void SetEntities(std::vector<engine::Ref<TimeEntity>> entities) { _entities = std::move(entities); }

    virtual void Init(IGameLogger* logger);

    UtcTime UtcNow() { return GetUtcNow(); }
    int GetCurrentDay();
    double GetTimeSeconds();
    // Seconds from the given Unix seconds to now; negative when the clock went backwards.
    float CalculateDeltaGameOffSeconds(double lastSaveTimeSeconds);

    TimeTickEvent& PerSecUpdateEvent() { return _perSecUpdateEvent; }
    TimeTickEvent& UpdateEvent() { return _updateEvent; }
    void SubscribePerSecUpdate(const void* owner, int tag, std::function<void()> handler) override;
    void UnsubscribePerSecUpdate(const void* owner, int tag) override;

    const std::string& CurrentEntityName() const { return _currentEntityName; }
    // The sources by priority, highest first (after Init).
    const std::vector<engine::Ref<TimeEntity>>& SortedEntities() const { return _sortedEntities; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool TryGetUtcNow(UtcTime& utcNow);
    UtcTime GetUtcNow();
    void Log(std::string_view message);
    void LogError(std::string_view message);

    static inline TimeManager* _instance = nullptr;
    TimeTickEvent _perSecUpdateEvent;
    TimeTickEvent _updateEvent;
    std::vector<engine::Ref<TimeEntity>> _entities;
    std::vector<engine::Ref<TimeEntity>> _sortedEntities;
    std::string _currentEntityName;
    float _perSecTime = 0;
    IGameLogger* _logger = nullptr;
    std::string _tag = "TimeManager";
};
