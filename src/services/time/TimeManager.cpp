/*
 * Asks the time sources in priority order and drives the two tick events. Immediate reads take the
 * first source that answers at once. A request instead walks the same list as a small state
 * machine: _pendingSource is the index being asked, _pendingBegun tells whether its exchange was
 * started, and Update resumes the walk each frame until FinishRequest calls everyone waiting. Init
 * must run before the sources are used, since both paths read the sorted copy it makes.
 */
#include "services/time/TimeManager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/Clock.h"
#include "services/core/IGameLogger.h"

namespace services {

namespace {
std::string ShortestText(float value) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    return std::string(digits, end);
}

// A time source that throws counts as one that failed with that message.
template <typename Call>
void Guarded(std::string& error, Call call) {
    // When the call returns normally, error is left alone, so a text the source wrote itself
    // survives.
    try {
        call();
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
}
}  // namespace

TimeManager::~TimeManager() {
    if (_instance == this) _instance = nullptr;
}

void TimeManager::Awake() {
    // The first manager to awake stays the instance; later ones do not replace it.
    if (!_instance) _instance = this;
}

void TimeManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
    // Callbacks still waiting are dropped without being called.
    _pendingSource.reset();
    _waitingForAnswer.clear();
}

void TimeManager::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
    // Sorts a copy, stably, so equal priorities keep configuration order, and an empty ref counts
    // as priority 0. A priority changed later has no effect until Init runs again.
    _sortedEntities = _entities;
    std::stable_sort(_sortedEntities.begin(), _sortedEntities.end(), [](const auto& a, const auto& b) {
        const int pa = a ? a->Priority() : 0;
        const int pb = b ? b->Priority() : 0;
        return pa > pb;
    });
}

void TimeManager::LogEntityError(TimeEntity& entity, const std::string& error) {
    if (!error.empty()) LogError("Time entity '" + entity.EntityName() + "'. Can't get UtcNow. Error: " + error);
}

bool TimeManager::TryGetUtcNow(UtcTime& utcNow) {
    for (const auto& ref : _sortedEntities) {
        TimeEntity* entity = ref.Get();
        if (!entity || !entity->CanGetUtcNow()) continue;
        std::string error;
        bool answered = false;
        Guarded(error, [&] { answered = entity->TryGetUtcNow(utcNow, error); });
        if (answered) {
            _currentEntityName = entity->EntityName();
            return true;
        }
        LogEntityError(*entity, error);
    }
    return false;
}

UtcTime TimeManager::GetUtcNow() {
    UtcTime now;
    if (TryGetUtcNow(now)) return now;
    return TimeUtc::Now();
}

void TimeManager::RequestUtcNow(TimeAnswer onAnswer) {
    if (onAnswer) _waitingForAnswer.push_back(std::move(onAnswer));
    // The running request will answer this callback too.
    if (_pendingSource) return;
    _pendingSource = 0;
    _pendingBegun = false;
    AdvanceRequest();
}

void TimeManager::AdvanceRequest() {
    while (_pendingSource && *_pendingSource < _sortedEntities.size()) {
        TimeEntity* entity = _sortedEntities[*_pendingSource].Get();
        // CanGetUtcNow is asked only before the start, so a begun exchange is polled to its end
        // even if the network drops meanwhile.
        if (!entity || (!_pendingBegun && !entity->CanGetUtcNow())) {
            ++*_pendingSource;
            continue;
        }
        UtcTime utcNow;
        std::string error;
        // Stays NoAnswer if the source throws, so the walk moves on to the next one.
        TimePoll poll = TimePoll::NoAnswer;
        Guarded(error, [&] {
            if (!_pendingBegun) {
                _pendingBegun = true;
                entity->BeginUtcNow();
            }
            poll = entity->PollUtcNow(utcNow, error);
        });
        // Index and begun flag are kept, so the next Update polls this same source.
        if (poll == TimePoll::Pending) return;
        _pendingBegun = false;
        if (poll == TimePoll::Answered) {
            _currentEntityName = entity->EntityName();
            FinishRequest(utcNow);
            return;
        }
        LogEntityError(*entity, error);
        ++*_pendingSource;
    }
    // The list ran out, or was empty: the device clock answers.
    if (_pendingSource) FinishRequest(TimeUtc::Now());
}

void TimeManager::FinishRequest(UtcTime utcNow) {
    // Reset before the callbacks run, because RequestUtcNow only queues while this is set.
    _pendingSource.reset();
    // A callback may ask again; it starts a request of its own.
    std::vector<TimeAnswer> waiting = std::move(_waitingForAnswer);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _waitingForAnswer.clear();
    for (TimeAnswer& answer : waiting) answer(utcNow);
}

int TimeManager::GetCurrentDay() { return TimeUtc::DayOfMonth(GetUtcNow()); }

double TimeManager::GetTimeSeconds() { return TimeUtc::ToUnixSeconds(GetUtcNow()); }

float TimeManager::CalculateDeltaGameOffSeconds(double lastSaveTimeSeconds) {
    return CalculateDeltaGameOffSeconds(lastSaveTimeSeconds, GetUtcNow());
}

float TimeManager::CalculateDeltaGameOffSeconds(double lastSaveTimeSeconds, UtcTime now) {
    const double nowSeconds = TimeUtc::ToUnixSeconds(now);
    Log("Now time '" + _currentEntityName + "': " + TimeUtc::FullDateLongTime(now));
    // Subtracted as doubles and narrowed afterwards: near 1.7 billion, neighbouring floats are 128
    // s apart.
    const float delta = static_cast<float>(nowSeconds - lastSaveTimeSeconds);
    Log("Delta seconds: " + ShortestText(delta));
    return delta;
}

void TimeManager::SubscribePerSecUpdate(const void* owner, int tag, std::function<void()> handler) {
    _perSecUpdateEvent.Subscribe(owner, tag, std::move(handler));
}

void TimeManager::UnsubscribePerSecUpdate(const void* owner, int tag) { _perSecUpdateEvent.Unsubscribe(owner, tag); }

void TimeManager::Update() {
    // Runs ahead of the tick events, so an answer arriving this frame reaches its callbacks before
    // the tick handlers.
    if (_pendingSource) AdvanceRequest();
    _updateEvent.Invoke();
    // Starts at 0, so the first update ticks. With 0.3 s left, a frame of 0.5 s ticks once and the
    // next wait is again 1 s, not 0.8 s.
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

}  // namespace services
