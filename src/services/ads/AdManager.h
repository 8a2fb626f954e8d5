#pragma once
// The single entry point for rewarded videos. A request picks one of the services that have a video
// loaded, by weighted chance, watches for the result and reports it back on the main thread; the
// events let sound, analytics and the game state follow along. The player is told when there is
// no internet, when no video is loaded and when a video was skipped.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "services/ads/AdVideoEndedResult.h"
#include "services/ads/BaseAdService.h"

namespace services {

class IAdsUIManager;
class IGameLogger;
class INetworkChecker;
class IRemoteConfiguration;
class MainThreadExecutor;
class MainThreadQueue;

class AdManager : public engine::Component {
public:
    static constexpr int FAILED_COUNT_BEFORE_RETRY = 10;
    // A uniformly random integer from minInclusive to maxInclusive.
    using RandomRange = std::function<int(int minInclusive, int maxInclusive)>;
    using Callback = std::function<void()>;

    ~AdManager() override;
    static AdManager* Instance() { return _instance; }

    engine::Event<> OnVideoLoadedEvent;
    engine::Event<> OnFailedToShowVideoEvent;
    engine::Event<const std::string&> OnConcreteVideoStartedEvent;
    engine::Event<> OnVideoStartedEvent;
    engine::Event<> OnVideoEndedEvent;
    engine::Event<bool> OnVideoFinishedEvent;
    engine::Event<> OnVideoClosedEvent;

    // Configuration: candidate services in priority order; the random source (the engine's by default).
    void SetAdServices(std::vector<engine::Ref<BaseAdService>> services) { _adServices = std::move(services); }
    const std::vector<engine::Ref<BaseAdService>>& AdServices() const { return _adServices; }
    void SetRandomRange(RandomRange randomRange) { _randomRange = std::move(randomRange); }
    void SetOverrideIsVideoLoaded(bool value) { m_OverrideIsVideoLoaded = value; }

    void Init(IGameLogger* logger, MainThreadExecutor* mainThreadExecutor, IAdsUIManager* adsUiManager,
              INetworkChecker* networkChecker, IRemoteConfiguration* remoteConfiguration);
    // Neither callback runs when a video is already being watched.
    void ShowVideo(const std::string& analyticsName, Callback successAction, Callback failAction);
    bool IsVideoLoaded();
    // Whether a video may ever come in this run: some active service is a real network. A button whose
    // video can never come is not shown.
    bool CanEverShowVideo() const;
    bool IsWatchInProgress() const { return _isWatchInProgress; }
    bool IsInitialized() const { return _isInitialized; }
    std::vector<BaseAdService*> ActiveServices() const;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    BaseAdService* SelectService();
    void OnNoVideo(const Callback& failAction);
    void FinishVideo(VideoEndedResult result);
    // Service events: any thread. Their handling runs on the main thread.
    void OnServiceVideoEnded(VideoEndedResult result, BaseAdService* service);
    void OnServiceVideoLoaded(BaseAdService* service);
    void OnServiceVideoClosed();
    void HandleVideoEnded(VideoEndedResult result, const std::string& serviceName);
    void HandleVideoLoaded(const std::string& serviceName);
    void RunOnMainThread(std::function<void(AdManager&)> action);

    void Log(std::string_view message);
    void LogError(std::string_view message);
    void WriteHeldLogs();

    static inline AdManager* _instance = nullptr;
    bool m_OverrideIsVideoLoaded = false;  // scene switch; not consulted
    std::vector<engine::Ref<BaseAdService>> _adServices;
    IGameLogger* _logger = nullptr;
    std::string _tag = "AdManager";
    std::shared_ptr<MainThreadQueue> _mainThreadQueue;
    IAdsUIManager* _uiManager = nullptr;
    INetworkChecker* _networkChecker = nullptr;
    std::vector<engine::Ref<BaseAdService>> _activeServices;
    Callback _successAction;
    Callback _failAction;
    // Service logs may come from network threads: the held lines and the paused flag are shared.
    mutable std::mutex _logMutex;
    std::vector<std::string> _logs;
    bool _isGamePaused = false;
    bool _isVideoStarted = false;
    bool _isResultFromVideoGot = false;
    VideoEndedResult _isResultFromVideoSuccess = VideoEndedResult::Failed;
    bool _isWatchInProgress = false;
    int _failsToShowCount = 0;
    bool _isInitialized = false;
    RandomRange _randomRange;
};

}  // namespace services
