/*
 * Runs one rewarded video at a time across several ad services. Init keeps the usable services and
 * connects their events; ShowVideo stores the caller's callbacks, draws a service by weight and
 * starts it. Service events may arrive on any thread and are moved through RunOnMainThread to the
 * handlers, which end the watch and call the stored callback. While the game is paused, results
 * and log lines are held back, and OnApplicationPause releases them on return, log lines first.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include <exception>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "services/ads/EmptyAdService.h"
#include "services/core/IAdsUIManager.h"
#include "services/core/IGameLogger.h"
#include "services/core/INetworkChecker.h"
#include "services/core/MainThreadExecutor.h"

namespace services {

AdManager::~AdManager() {
    // Clears the pointer here as well as in OnDestroy, and only if it is this object, so removing
    // a second manager leaves the registered one in place.
    if (_instance == this) _instance = nullptr;
}

void AdManager::Awake() {
    // The first manager to awake keeps the role; later ones do not replace it.
    if (!_instance) _instance = this;
}

void AdManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AdManager::Init(IGameLogger* logger, MainThreadExecutor* mainThreadExecutor, IAdsUIManager* adsUiManager,
                     INetworkChecker* networkChecker, IRemoteConfiguration* remoteConfiguration) {
    _logger = logger;
    // Without an executor the queue stays null and RunOnMainThread runs its actions at once on the
    // calling thread.
    _mainThreadQueue = mainThreadExecutor ? mainThreadExecutor->Queue() : nullptr;
    _uiManager = adsUiManager;
    _networkChecker = networkChecker;
    _tag = ClassName();
    {
        std::lock_guard lock(_logMutex);
        _isGamePaused = false;
    }

    std::vector<engine::Ref<BaseAdService>> active;
    for (auto& ref : _adServices) {
        BaseAdService* service = ref.Get();
        if (!service || !service->IsAvailable() || !service->IsOn()) continue;
        // Connected before the service's Init, so that an event fired during it is not missed.
        UntilDestroyed(service->OnVideoEndedEvent.Connect(this, &AdManager::OnServiceVideoEnded));
        UntilDestroyed(service->OnVideoLoadedEvent.Connect(this, &AdManager::OnServiceVideoLoaded));
        UntilDestroyed(service->OnVideoClosedEvent.Connect(this, &AdManager::OnServiceVideoClosed));
        service->Init(remoteConfiguration, [this](const std::string& message) { Log(message); });
        Log("Ad service '" + service->gameObject().Name() + "' is initialized");
        active.push_back(ref);
    }
    if (active.empty()) {
        auto& object = engine::GameObject::Create("EmptyAdService", &gameObject());
        active.emplace_back(&object.AddComponent<EmptyAdService>());
    }
    _activeServices = std::move(active);
    _isInitialized = true;
}

std::vector<BaseAdService*> AdManager::ActiveServices() const {
    std::vector<BaseAdService*> services;
    for (const auto& ref : _activeServices)
        if (ref) services.push_back(ref.Get());
    return services;
}

void AdManager::ShowVideo(const std::string& analyticsName, Callback successAction, Callback failAction) {
    if (_isWatchInProgress) {
        Log("Watching is already in progress");
        return;
    }
    // Without a checker the network is taken as present. This refusal comes before the callbacks
    // are stored, so failAction is called directly, and it does not count towards the retry limit.
    if (_networkChecker && !_networkChecker->IsInternetAvailable()) {
        Log("Internet is not available");
        if (_uiManager) _uiManager->ShowNoInternetAvailable();
        if (failAction) failAction();
        return;
    }
    _successAction = std::move(successAction);
    _failAction = std::move(failAction);
    _isVideoStarted = true;
    _isResultFromVideoGot = false;

    BaseAdService* service = SelectService();
    if (!service) {
        Log("Video not loaded!!!");
        OnNoVideo(_failAction);
        return;
    }
    // A video was found, so the count of failures in a row starts over.
    _failsToShowCount = 0;
    // Set before the service starts: a service may report its result from within ShowVideo, and
    // setting the flag afterwards would leave the watch marked as running and block later
    // requests.
    _isWatchInProgress = true;
    OnVideoStartedEvent.Invoke();
    OnConcreteVideoStartedEvent.Invoke(analyticsName);
    Log("Show ad video. Service: " + service->ServiceName());
    service->ShowVideo();
}

void AdManager::OnNoVideo(const Callback& failAction) {
    LogError("Ad video not loaded.");
    if (_uiManager) _uiManager->ShowAdIsNotLoaded();
    OnFailedToShowVideoEvent.Invoke();
    // The tenth failure in a row makes all active services request a video again, and the count
    // restarts from zero.
    if (++_failsToShowCount >= FAILED_COUNT_BEFORE_RETRY) {
        _failsToShowCount = 0;
        for (BaseAdService* service : ActiveServices()) service->ForceRequestAdVideo();
    }
    if (failAction) failAction();
}

BaseAdService* AdManager::SelectService() {
    std::vector<BaseAdService*> candidates;
    std::vector<int64_t> weights;
    int64_t total = 0;
    for (BaseAdService* service : ActiveServices()) {
        if (!service->CanPlay()) continue;
        candidates.push_back(service);
        weights.push_back(service->Chance());
        total += weights.back();
    }
    if (candidates.empty()) return nullptr;
    // Chances come from the configuration; a sum past the int range is scaled down as a whole
    // (the draw below is an int), which keeps each service's share.
    constexpr int64_t DRAW_LIMIT = std::numeric_limits<int>::max() - 1;
    if (total > DRAW_LIMIT) {
        // Rounding the divisor up makes the new sum fit: three weights of 2000000000 give
        // 6000000000, divisor 3, weights of 666666666 and a total of 1999999998.
        const int64_t divisor = total / DRAW_LIMIT + 1;
        total = 0;
        for (int64_t& weight : weights) {
            weight /= divisor;
            total += weight;
        }
    }
    const int drawTotal = static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min() + 1, DRAW_LIMIT));

    // Stays 0 when there is no random source, which picks the first candidate unless its chance is
    // negative.
    int r = 0;
    if (_randomRange) {
        r = _randomRange(0, drawTotal);
    } else if (auto* runtime = engine::Runtime::Instance()) {
        r = runtime->Rng().Range(0, drawTotal + 1);
    }
    // Takes the first candidate whose running sum reaches r. With weights 30 and 70, r runs from 0
    // to 100: 0 to 30 pick the first, 31 to 100 the second. If all weights are zero, r is 0 and
    // the first wins.
    int64_t sum = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return candidates[i];
    }
    // Only reachable with negative chances; the last candidate is as good as any.
    return candidates.back();
}

bool AdManager::IsVideoLoaded() {
    if (!_isInitialized) return false;
    try {
        for (BaseAdService* service : ActiveServices())
            if (service->CanPlay()) return true;
    } catch (const std::exception& e) {
        // A service that throws ends the search, and the answer is then false.
        LogError(std::string("Exception at IsVideoLoaded. Error: ") + e.what());
    }
    return false;
}

bool AdManager::CanEverShowVideo() const {
    if (!_isInitialized) return false;
    for (BaseAdService* service : ActiveServices())
        if (service->CanEverHaveVideo()) return true;
    return false;
}

void AdManager::RunOnMainThread(std::function<void(AdManager&)> action) {
    // Checked when the action runs, not when it is posted, because the manager may be destroyed
    // while the action waits in the queue.
    std::weak_ptr<char> alive = LifetimeToken();
    auto run = [this, alive, action = std::move(action)] {
        if (!alive.expired()) action(*this);
    };
    if (_mainThreadQueue)
        _mainThreadQueue->Post(std::move(run));
    else
        run();
}

void AdManager::OnServiceVideoEnded(VideoEndedResult result, BaseAdService* service) {
    // The name is copied now, so the queued action does not need the service to still exist.
    std::string name = service ? service->ServiceName() : std::string();
    RunOnMainThread([result, name](AdManager& self) { self.HandleVideoEnded(result, name); });
}

void AdManager::OnServiceVideoLoaded(BaseAdService* service) {
    std::string name = service ? service->ServiceName() : std::string();
    RunOnMainThread([name](AdManager& self) { self.HandleVideoLoaded(name); });
}

void AdManager::OnServiceVideoClosed() {
    RunOnMainThread([](AdManager& self) { self.OnVideoClosedEvent.Invoke(); });
}

void AdManager::HandleVideoEnded(VideoEndedResult result, const std::string& serviceName) {
    Log(fmt::format("Ad video finished. Result: {0}. Service: {1}", VideoEndedResultName(result), serviceName));
    bool paused;
    {
        // The lock covers just the read: FinishVideo runs outside code that may log, and Log takes
        // this same mutex, which cannot be locked twice by one thread.
        std::lock_guard lock(_logMutex);
        paused = _isGamePaused;
    }
    // The result waits for OnApplicationPause(false). Until then the watch still counts as in
    // progress, so ShowVideo turns new requests away.
    if (paused) {
        _isResultFromVideoSuccess = result;
        _isResultFromVideoGot = true;
        return;
    }
    _isVideoStarted = false;
    FinishVideo(result);
}

void AdManager::HandleVideoLoaded(const std::string& serviceName) {
    Log("Ad video loaded. Service: " + serviceName);
    OnVideoLoadedEvent.Invoke();
}

void AdManager::FinishVideo(VideoEndedResult result) {
    // Cleared before the events, so listeners already see that no watch is in progress.
    _isWatchInProgress = false;
    OnVideoEndedEvent.Invoke();
    const bool success = result == VideoEndedResult::Success;
    OnVideoFinishedEvent.Invoke(success);
    if (success) {
        if (_successAction) _successAction();
    } else if (_failAction) {
        _failAction();
    }
    if (result == VideoEndedResult::Skipped && _uiManager) _uiManager->ShowAdNeedWatchToEnd();
}

void AdManager::OnApplicationPause(bool isPaused) {
    {
        std::lock_guard lock(_logMutex);
        _isGamePaused = isPaused;
    }
    if (isPaused) return;
    // Has to follow the clearing of the paused flag, or Log would put the lines straight back into
    // the held list.
    WriteHeldLogs();
    if (_isVideoStarted && _isResultFromVideoGot) {
        // Both flags are cleared before finishing, so a further resume cannot deliver the same
        // result twice.
        _isVideoStarted = false;
        _isResultFromVideoGot = false;
        FinishVideo(_isResultFromVideoSuccess);
    }
}

void AdManager::WriteHeldLogs() {
    std::vector<std::string> held;
    {
        std::lock_guard lock(_logMutex);
        // Swapped out under the lock and written after it is released, since Log locks the mutex
        // itself.
        held.swap(_logs);
    }
    for (const auto& line : held) Log(line);
}

void AdManager::Log(std::string_view message) {
    {
        std::lock_guard lock(_logMutex);
        if (_isGamePaused) {
            // Held without the tag, which is added when the line is finally written.
            _logs.emplace_back(message);
            return;
        }
    }
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void AdManager::LogError(std::string_view message) {
    {
        std::lock_guard lock(_logMutex);
        if (_isGamePaused) {
            // Held errors come out later through Log as ordinary lines, so the prefix is what
            // still marks them as errors.
            _logs.push_back("Error: " + std::string(message));
            return;
        }
    }
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + std::string(message));
}

}  // namespace services
