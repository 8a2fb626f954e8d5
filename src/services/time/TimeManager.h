#pragma once
// The current UTC time from an ordered list of time sources (network time first when configured
// so, the device clock otherwise), and the two tick events: every frame and about once a second.
// No call waits on the network: UtcNow uses what the sources know at once, RequestUtcNow asks them
// afresh and answers on a later frame when a source has to wait.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/core/ITimeUpdater.h"
#include "services/time/TimeEntity.h"
#include "services/time/TimeTickEvent.h"
#include "services/time/TimeUtc.h"

namespace services {

class IGameLogger;

class TimeManager : public engine::Component, public ITimeUpdater {
public:
    ~TimeManager() override;
    static TimeManager* Instance() { return _instance; }

    // Configuration: the sources in configuration order.
    void SetEntities(std::vector<engine::Ref<TimeEntity>> entities) { _entities = std::move(entities); }

    virtual void Init(IGameLogger* logger);

    using TimeAnswer = std::function<void(UtcTime utcNow)>;

    UtcTime UtcNow() { return GetUtcNow(); }
    // Asks the sources afresh, by priority, and calls back on the main thread with the first answer
    // (the device clock when none answers): at once when no source has to wait, otherwise from the
    // frame update once it has answered. Requests made while one is running share its answer.
    void RequestUtcNow(TimeAnswer onAnswer);
    bool IsRequestPending() const { return _pendingSource.has_value(); }
    int GetCurrentDay();
    double GetTimeSeconds();
    // Seconds from the given Unix seconds to now; negative when the clock went backwards.
    float CalculateDeltaGameOffSeconds(double lastSaveTimeSeconds);
    // The same against a time already asked for.
    float CalculateDeltaGameOffSeconds(double lastSaveTimeSeconds, UtcTime now);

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
    void AdvanceRequest();
    void LogEntityError(TimeEntity& entity, const std::string& error);
    void FinishRequest(UtcTime utcNow);
    void Log(std::string_view message);
    void LogError(std::string_view message);

    static inline TimeManager* _instance = nullptr;
    TimeTickEvent _perSecUpdateEvent;
    TimeTickEvent _updateEvent;
    std::vector<engine::Ref<TimeEntity>> _entities;
    std::vector<engine::Ref<TimeEntity>> _sortedEntities;
    std::string _currentEntityName;
    float _perSecTime = 0;
    // The running request: the source asked now, whether it was started, who waits for the answer.
    std::optional<size_t> _pendingSource;
    bool _pendingBegun = false;
    std::vector<TimeAnswer> _waitingForAnswer;
    IGameLogger* _logger = nullptr;
    std::string _tag = "TimeManager";
};

}  // namespace services
