#include "services/time/TimeManager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/Clock.h"
#include "services/core/IGameLogger.h"

namespace {
std::string ShortestText(float value) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    return std::string(digits, end);
}
}  // namespace

TimeManager::~TimeManager() {
    if (_instance == this) _instance = nullptr;
}

void TimeManager::Awake() {
    if (!_instance) _instance = this;
}

void TimeManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void TimeManager::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
    _sortedEntities = _entities;
    std::stable_sort(_sortedEntities.begin(), _sortedEntities.end(), [](const auto& a, const auto& b) {
        const int pa = a ? a->Priority() : 0;
        const int pb = b ? b->Priority() : 0;
        return pa > pb;
    });
}

bool TimeManager::TryGetUtcNow(UtcTime& utcNow) {
    for (const auto& ref : _sortedEntities) {
        TimeEntity* entity = ref.Get();
        if (!entity || !entity->CanGetUtcNow()) continue;
        std::string error;
        bool answered = false;
        try {
            answered = entity->TryGetUtcNow(utcNow, error);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        if (answered) {
            _currentEntityName = entity->EntityName();
            return true;
        }
        if (!error.empty()) LogError("Time entity '" + entity->EntityName() + "'. Can't get UtcNow. Error: " + error);
    }
    return false;
}

UtcTime TimeManager::GetUtcNow() {
    UtcTime now;
    if (TryGetUtcNow(now)) return now;
    return TimeUtc::Now();
}

int TimeManager::GetCurrentDay() { return TimeUtc::DayOfMonth(GetUtcNow()); }

double TimeManager::GetTimeSeconds() { return TimeUtc::ToUnixSeconds(GetUtcNow()); }

float TimeManager::CalculateDeltaGameOffSeconds(double lastSaveTimeSeconds) {
    const UtcTime now = GetUtcNow();
    const double nowSeconds = TimeUtc::ToUnixSeconds(now);
    Log("Now time '" + _currentEntityName + "': " + TimeUtc::FullDateLongTime(now));
    const float delta = static_cast<float>(nowSeconds - lastSaveTimeSeconds);
    Log("Delta seconds: " + ShortestText(delta));
    return delta;
}

void TimeManager::SubscribePerSecUpdate(const void* owner, int tag, std::function<void()> handler) {
    _perSecUpdateEvent.Subscribe(owner, tag, std::move(handler));
}

void TimeManager::UnsubscribePerSecUpdate(const void* owner, int tag) { _perSecUpdateEvent.Unsubscribe(owner, tag); }

void TimeManager::Update() {
    _updateEvent.Invoke();
    _perSecTime -= engine::Clock::Current().deltaTime;
    if (_perSecTime > 0) return;
    // The overshoot is dropped: ticks are at least a second apart.
    _perSecTime = 1;
    _perSecUpdateEvent.Invoke();
}

void TimeManager::Log(std::string_view message) {
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void TimeManager::LogError(std::string_view message) {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + std::string(message));
}
