#pragma once
// The engine runtime: one per process. It owns the objects of the scene, the frame loop, the clock, the
// drawing target (a window, or memory in headless mode), input, tweens, stored preferences, resources and
// random numbers, and tells components about pause, resume and quit.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RenderDevice.h"
#include "engine/Resources.h"
#include "engine/TextRenderer.h"
#include "engine/Tween.h"

namespace engine {

class AudioDevice;
class DataFolderLock;
class Preferences;
struct RenderContext;

struct RuntimeOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    // The first window takes the shape of width x height at the size that fits the screen.
    bool fitWindowToScreen = false;
    std::string windowIcon;  // an SVG among the assets, when the window shows one
    std::string title = "Game";
    std::string assetsDir;  // default: "assets" beside the executable
    std::string dataDir;    // default: the user's data folder
    std::string organisation = "Studio";
    std::string application = "Game";
    uint64_t seed = 0;                   // 0 = from the clock
    double fixedFrameTime = 1.0 / 60.0;  // headless virtual clock step
    bool vsync = true;
    bool writeLogFile = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Instance();
    // Opens the drawing target, audio and the stored preferences. False when the target cannot be opened
    // or another game holds the data folder (DataFolderInUse(); then nothing in the folder was touched).
    bool Init();
    bool DataFolderInUse() const { return _dataFolderInUse; }
    const RuntimeOptions& Options() const { return _options; }
    bool IsHeadless() const { return _options.headless; }

    // Runs frames until quit (or maxFrames frames when ≥ 0). Returns the exit code.
    int Run(long maxFrames = -1);
    void RunFrame();
    void RequestQuit() { _quitRequested = true; }
    // Quits with this exit code for Run to return (self-play reports a failed run this way).
    void RequestQuit(int exitCode) {
        _exitCode = exitCode;
        _quitRequested = true;
    }
    bool QuitRequested() const { return _quitRequested; }
    // The code Run returns when the run ends for any reason (a failed scripted step, say).
    void SetExitCode(int exitCode) { _exitCode = exitCode; }
    int ExitCode() const { return _exitCode; }
    // A headless run stopped by SIGTERM or SIGINT (128 + SIGTERM, as shells report a terminated program).
    static constexpr int EXIT_STOPPED_BY_SIGNAL = 143;

    // Scenes by build index. Loading happens at the end of the current frame: every object not kept across
    // loads is destroyed, then the scene's builder creates the new objects.
    void RegisterScene(int index, std::string name, std::function<void()> builder);
    void LoadScene(int index);
    // Loads at once (start-up and tests).
    void LoadSceneNow(int index);
    int ActiveSceneIndex() const { return _activeScene; }
    std::string ActiveSceneName() const;
    int PendingSceneIndex() const { return _pendingScene; }
    // Raised with the build index once a scene's objects have been built (after their Awake/OnEnable).
    Event<int> sceneLoaded;

    // Application pause (background) and resume, as the platform reports them.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _appPaused; }

    Clock& Time() { return _clock; }
    Input& GetInput() { return _input; }
    TweenManager& Tweens() { return _tweens; }
    RenderDevice& Device() { return _device; }
    TextRenderer& Text() { return *_text; }
    Preferences& Prefs();
    // Sound output; the mixer opens on first use.
    AudioDevice& Audio();
    // Work the first frame does not need (sound, say) runs once it is on screen, in the order given; at once
    // when it is already there or no runtime runs.
    static void AfterFirstFrame(std::function<void()> work);
    Resources& Assets() { return _resources; }
    Random& Rng() { return _random; }
    const std::string& DataDir() const { return _dataDir; }

    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetScreenSleepEnabled(bool enabled);
    // Opens an http or https address in the browser; anything else is refused.
    bool OpenUrl(const std::string& url);
    static bool IsWebAddress(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    // Screenshot of the current frame.
    bool SaveScreenshot(const std::string& path);
    // Draws the current frame now, whether or not it changed.
    void Render();
    // Headless frames are drawn only when changed; with this off, only when a screenshot asks (self-play).
    bool drawUnseenFrames = true;

    // Objects.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    std::vector<GameObject*> RootsInDrawOrder() const;
    GameObject* Find(const std::string& name) const;
    void ForEachComponent(const std::function<void(Component&)>& fn, bool activeOnly = true);

    // Build batches: components added meanwhile wake (Awake, OnEnable) when the outermost batch closes.
    class BuildBatch {
    public:
        BuildBatch();
        ~BuildBatch();
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;
    };

    // For GameObject and Component.
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    void SetRootIndex(GameObject* object, int index);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void MarkPersistent(GameObject* root) { _persistent.insert(root); }
    bool IsPersistent(const GameObject* root) const { return _persistent.count(const_cast<GameObject*>(root)) > 0; }
    bool InBuildBatch() const { return _batchDepth > 0; }
    void QueueWake(Component* component);

    Color clearColor = Color::FromRgb(0x0b3a53);
    long FrameCount() const { return _clock.frameCount; }

private:
    void FlushDestroyed();
    void FlushWakeQueue();
    void PollEvents();
    void TakeSignalQuit();
    void TrimCaches();
    void CollectComponents(GameObject& o, std::vector<Component*>& out, bool activeOnly);
    void DrawObject(GameObject& o, RenderContext& ctx, float alpha);
    void RecordFrame();
    // Draws the frame when someone may look at it and it differs from the picture shown; answers whether.
    bool DrawFrameIfNeeded();
    void DoLoadScene(int index);
    void BroadcastQuit();

    RuntimeOptions _options;
    std::string _dataDir;
    Clock _clock;
    Input _input;
    TweenManager _tweens;
    RenderDevice _device;
    std::unique_ptr<TextRenderer> _text;
    // Taken before anything in the data folder is opened, let go of after the last write.
    std::unique_ptr<DataFolderLock> _dataFolderLock;
    bool _dataFolderInUse = false;
    std::unique_ptr<Preferences> _prefs;
    std::unique_ptr<AudioDevice> _audio;
    Resources _resources;
    Random _random;
    bool _sdlStarted = false;
    bool _quitRequested = false;
    int _exitCode = 0;
    bool _quitBroadcast = false;
    bool _appPaused = false;
    int _targetFrameRate = 60;
    uint64_t _lastCounter = 0;
    std::chrono::steady_clock::time_point _created = std::chrono::steady_clock::now();
    std::vector<std::string> _openedUrls;
    bool _firstFrameShown = false;
    std::vector<std::function<void()>> _afterFirstFrame;

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::set<GameObject*> _persistent;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<Ref<Component>> _wakeQueue;
    int _batchDepth = 0;

    struct SceneEntry {
        std::string name;
        std::function<void()> builder;
    };
    std::map<int, SceneEntry> _scenes;
    int _activeScene = -1;
    int _pendingScene = -1;
};

}  // namespace engine
