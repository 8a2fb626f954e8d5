/*
 * Runs the game from start-up to exit and owns the scene's root objects, the devices and the
 * stored preferences. Init opens the data folder and the drawing target, then Run repeats RunFrame
 * until a quit is requested or the frame limit is reached. Each frame moves the clock, takes
 * input, steps components, routines and tweens, and only then frees destroyed objects, changes
 * scene and draws. New, destroyed and scene-changing work is queued and handled at fixed points,
 * so game code seldom sees the object tree change under it. The static functions reach the running
 * game through g_instance.
 */
#include "engine/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/AssetLocation.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/DataFolderLock.h"
#include "engine/Fault.h"
#include "engine/Graphic.h"
#include "engine/KillPoint.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Sprite.h"
#include "engine/WindowPlacement.h"

extern char** environ;

namespace engine {
namespace {
Runtime* g_instance = nullptr;
Clock g_idleClock;  // the clock seen when no runtime runs (pure tests)

// An empty result means that no assets were found; Init tests for it and stops with an error.
std::string DefaultAssetsDir() {
    if (auto found = FindAssetsDir(ExecutableDir())) return found->string();
    return {};
}
// Falls back to the current folder when SDL has no preference path. Dropping the variable affects
// the whole process: with XDG_DATA_HOME=data, a relative path, later lookups also see it as unset.
std::string UserDataDir(const std::string& organisation, const std::string& application) {
    // An empty or relative XDG_DATA_HOME is invalid and means ~/.local/share; SDL would take it as given (an
    // empty one put the data under /Hexfit).
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] != '/') unsetenv("XDG_DATA_HOME");
    std::string dir = ".";
    if (char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str())) {
        dir = pref;
        // SDL allocated this string, so it goes back through SDL_free once dir holds a copy.
        SDL_free(pref);
    }
    return dir;
}
}  // namespace

// Code that reads the time works without a runtime too, before the constructor and after the
// destructor; it then gets the idle clock.
Clock& Clock::Current() { return g_instance ? g_instance->Time() : g_idleClock; }

Runtime* Runtime::Instance() { return g_instance; }

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)),
      _input(*this),
      _resources(_options.assetsDir.empty() ? DefaultAssetsDir() : _options.assetsDir) {
    g_instance = this;
    // Seed 0 stands for "pick one from the clock", so such runs differ from each other; a non-zero
    // seed starts the generator in the same state each time.
    const uint64_t seed = _options.seed != 0
                              ? _options.seed
                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    _random.Seed(seed);
}

Runtime::~Runtime() {
    // Objects first (their components may still talk to the runtime), then the devices.
    _wakeQueue.clear();
    // Every component is disabled and told of its end, as on a scene change, so whatever it
    // subscribed to (static events included) lets go of it before the memory does.
    for (auto& root : _roots) GameObject::Destroy(root.get());
    // Runs the end-of-life handlers while preferences, audio and text still exist, since those
    // handlers may use them.
    FlushDestroyed();
    _persistent.clear();
    // Takes what is still left, such as roots made by the handlers just run. Each one leaves the
    // list before it is freed, so code running in its destructor does not find it among the roots.
    while (!_roots.empty()) {
        auto root = std::move(_roots.back());
        _roots.pop_back();
        root.reset();
    }
    _tweens = TweenManager{};
    // Saved after the objects' last handlers, so their final changes are included, and before the
    // folder lock is released, so that no other game holds the folder during the write.
    if (_prefs) _prefs->Save();
    _prefs.reset();
    _dataFolderLock.reset();
    _audio.reset();
    _text.reset();
    // Textures have to be freed before SDL shuts down below.
    Sprite::DropAllTextures();
    g_instance = nullptr;
    // Stays false when Init failed before or in SDL_Init; there is nothing to shut down then.
    if (_sdlStarted) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

// Returns false when the game cannot run. Whatever had been started by then is left to the
// destructor, which also handles a partly finished start.
bool Runtime::Init() {
    if (_resources.Root().empty()) {
        // Without its data the game can only show an empty window: say where it looked instead.
        std::string looked;
        for (const auto& dir : AssetsCandidates(ExecutableDir())) looked += "\n  " + dir.lexically_normal().string();
        Log::Error(std::string("No game data found (a folder holding ") + ASSETS_MARKER + "); looked in:" + looked);
        return false;
    }
    if (_options.headless) {
        // No display or sound card needed: software drawing into memory, silent audio.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The last argument 0 keeps a driver already named in the environment; the dummy is only
        // the default.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Could not start SDL: ") + SDL_GetError());
        return false;
    }
    // Sound starts with the audio device, after the first frame (engine/Audio.h).
    _sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();

    SpriteLibrary::Instance().SetAssetRoot(_resources.Root());
    _text = std::make_unique<TextRenderer>(_resources.Root() + "/fonts");

    _dataDir = _options.dataDir.empty() ? UserDataDir(_options.organisation, _options.application) : _options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
    // Locked before the log file is opened, so a second game that finds the folder in use does not
    // write into the first one's log.
    _dataFolderLock = std::make_unique<DataFolderLock>(_dataDir);
    if (_dataFolderLock->GetState() == DataFolderLock::State::InUse) {
        // Two games on one folder would each write their own progress over the other's.
        _dataFolderInUse = true;
        Log::Error("Another game is running with the data folder " + _dataDir + "; this one ends without touching it");
        return false;
    }
    if (_dataFolderLock->GetState() == DataFolderLock::State::Unavailable)
        Log::Warning("The data folder " + _dataDir + " cannot be locked; another game could share it");
    if (_options.writeLogFile && platform::WritesLogFile())
        Log::OpenFile((std::filesystem::path(_dataDir) / "log.txt").string());
    Log::Info("Game data: " + _resources.Root() + "; stored data: " + _dataDir);

    if (_options.headless) {
        if (!_device.OpenHeadless(_options.width, _options.height)) return false;
    } else {
        // Centred at the requested size, unless the usable area of display 0 can be read and
        // fitting is asked for.
        ScreenArea window{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width, _options.height};
        SDL_Rect usable{};
        if (_options.fitWindowToScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0)
            window = FitWindow({usable.x, usable.y, usable.w, usable.h}, _options.width, _options.height);
        if (!_device.OpenWindow(_options.title, window.x, window.y, window.w, window.h, _options.vsync)) return false;
        if (!_options.windowIcon.empty()) _device.SetWindowIcon(_resources.Root() + "/" + _options.windowIcon);
    }
    // Taken last, so the time spent in Init does not count towards the first frame's step.
    _lastCounter = SDL_GetPerformanceCounter();
    return true;
}

// Creates the device on first use. Code that only wants to reach an existing device must test
// _audio instead, as SetApplicationPaused does, or it would open one.
AudioDevice& Runtime::Audio() {
    if (!_audio) _audio = std::make_unique<AudioDevice>();
    return *_audio;
}

// Work handed in before the first frame waits for RunFrame to run it. Without a runtime, or once
// that frame has been shown, it runs at once, before this returns.
void Runtime::AfterFirstFrame(std::function<void()> work) {
    if (g_instance && !g_instance->_firstFrameShown)
        g_instance->_afterFirstFrame.push_back(std::move(work));
    else
        work();
}

// Opened on first use, trying three stores in turn: the file for writing, the file for reading
// only, then one in memory. Before Init has set the data folder, the path is in the current
// folder.
Preferences& Runtime::Prefs() {
    if (!_prefs) {
        const std::string path = (std::filesystem::path(_dataDir.empty() ? "." : _dataDir) / "prefs.db").string();
        // A file that cannot be read is kept aside (the game tells the player), never written over.
        _prefs = Preferences::OpenKeepingUnreadable(path);
        if (!_prefs) {
            // A file that cannot be written: a save it holds is still read (and left as it is).
            _prefs = Preferences::OpenReadOnly(path);
            if (_prefs) {
                Log::Error("Stored preferences at " + path + " cannot be written; they are read and left as they are");
            } else {
                // Nothing usable: the game runs on a store in memory for this run, and says so.
                Log::Error("Stored preferences unavailable at " + path + "; using a temporary store");
                _prefs = Preferences::Open(":memory:");
            }
            // Applies to both fallbacks: neither the read-only file nor the memory store keeps
            // this run's changes.
            if (_prefs) _prefs->SetKeepsNothing();
        }
        // The lock went with a removed folder: the folder made again is held again.
        _prefs->OnFolderMadeAgain([this] { _dataFolderLock = std::make_unique<DataFolderLock>(_dataDir); });
    }
    return *_prefs;
}

// Registering an index again replaces its name and builder.
void Runtime::RegisterScene(int index, std::string name, std::function<void()> builder) {
    _scenes[index] = {std::move(name), std::move(builder)};
}

// Only notes the wish; RunFrame changes the scene after LateUpdate, so the calling component lives
// on until then. With several calls in one frame the last one wins.
void Runtime::LoadScene(int index) { _pendingScene = index; }

// Changes the scene before returning and drops a change that was waiting. Objects of the old scene
// are freed during the call, so a component of that scene must not touch its own members
// afterwards.
void Runtime::LoadSceneNow(int index) {
    _pendingScene = -1;
    DoLoadScene(index);
}

std::string Runtime::ActiveSceneName() const {
    auto it = _scenes.find(_activeScene);
    return it == _scenes.end() ? std::string() : it->second.name;
}

// An unknown index leaves the current scene as it is, because the check comes before anything is
// destroyed.
void Runtime::DoLoadScene(int index) {
    auto it = _scenes.find(index);
    if (!Expect(it != _scenes.end(), "no scene with index " + std::to_string(index))) return;
    for (auto& root : _roots)
        if (!IsPersistent(root.get())) GameObject::Destroy(root.get());
    // The old objects must be gone before the builder runs, or Find could return one of them by
    // name to the new scene.
    FlushDestroyed();
    _activeScene = index;
    {
        // Holds back Awake and OnEnable until the builder has finished, so they see the complete
        // scene. The block ends before sceneLoaded, so its listeners find the components awake.
        BuildBatch batch;
        it->second.builder();
    }
    sceneLoaded.Invoke(index);
}

Runtime::BuildBatch::BuildBatch() { ++g_instance->_batchDepth; }

Runtime::BuildBatch::~BuildBatch() {
    // Batches may nest and only the outermost one wakes: with one inside another the depth goes 1,
    // 2, 1, 0 and the flush comes at 0. A running runtime is required, as the depth lives in it.
    if (--g_instance->_batchDepth == 0) g_instance->FlushWakeQueue();
}

void Runtime::QueueWake(Component* component) { _wakeQueue.emplace_back(component); }

void Runtime::FlushWakeQueue() {
    // Awake for all, then OnEnable for all, in creation order.
    auto queue = std::move(_wakeQueue);
    // A moved-from vector has no promised content, so it is emptied explicitly. Components queued
    // by the handlers below land in this fresh list and do not disturb the loops.
    _wakeQueue.clear();
    for (auto& ref : queue)
        if (Component* c = ref.Get(); c && c->gameObjectPtr() && c->gameObject().ActiveInHierarchy()) c->DoAwake();
    // Everything is tested again, since an Awake in the first pass may have destroyed, disabled or
    // deactivated a component.
    for (auto& ref : queue)
        if (Component* c = ref.Get(); c && c->Enabled() && c->gameObjectPtr() && c->gameObject().ActiveInHierarchy())
            c->DoEnable();
}

void Runtime::AdoptRoot(std::unique_ptr<GameObject> object) { _roots.push_back(std::move(object)); }

// Hands ownership to the caller, or gives null when the object is not a root. The persistent mark
// goes too, so the set keeps no pointer to an object that may soon be freed.
std::unique_ptr<GameObject> Runtime::ReleaseRoot(GameObject* object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == object; });
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    _persistent.erase(object);
    return owned;
}

// Gives 0 for an object that is not a root, the same as for the first root.
int Runtime::RootIndex(const GameObject* object) const {
    for (size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == object) return static_cast<int>(i);
    return 0;
}

void Runtime::SetRootIndex(GameObject* object, int index) {
    auto owned = ReleaseRoot(object);
    if (!owned) return;
    const bool persistent = false;
    (void)persistent;
    // The limit is the size after removal: of four roots three remain, so index 9 becomes 3, which
    // puts the object at the end.
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, std::move(owned));
}

void Runtime::QueueDestroy(GameObject* object) { _destroyQueue.push_back(object); }
void Runtime::QueueDestroy(Component* component) { _componentDestroyQueue.push_back(component); }

// Each pass handles single components first, then whole objects. After 16 passes it stops even if
// handlers keep queuing more; the rest stays queued for the next call.
void Runtime::FlushDestroyed() {
    // Destroying may destroy more (OnDestroy handlers): loop until quiet.
    for (int guard = 0; guard < 16 && (!_destroyQueue.empty() || !_componentDestroyQueue.empty()); ++guard) {
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (Component* c : components) {
            GameObject* owner = c->gameObjectPtr();
            if (!owner) continue;
            c->DoDisable();
            // OnDestroy is the counterpart of Awake, so a component that never awoke is removed
            // without it.
            if (c->_awoken) c->DoDestroy();
            auto& list = owner->_components;
            // Looked up only after the handlers have run, because they may have changed the
            // owner's list.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }

        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        // Keep only objects whose ancestors are not also being destroyed.
        std::set<GameObject*> doomed(objects.begin(), objects.end());
        for (GameObject* o : objects) {
            bool ancestorDoomed = false;
            // Follows the parents up to the root. If a parent and its child are both queued, the
            // child is skipped here and ends with the parent's subtree, so it is not freed twice.
            for (GameObject* p = o->Parent(); p; p = p->Parent())
                if (doomed.count(p)) ancestorDoomed = true;
            if (ancestorDoomed) continue;
            // Life-cycle ends for the whole subtree.
            std::vector<Component*> all;
            // Takes in inactive objects too, as they are freed with the rest.
            CollectComponents(*o, all, false);
            // The whole subtree is disabled before the first OnDestroy runs, so no handler meets a
            // sibling that is still enabled from before.
            for (Component* c : all) c->DoDisable();
            for (Component* c : all) {
                c->StopAllRoutines();
                if (c->_awoken && !c->_destroyed) {
                    // Set before the handler runs, so that the component already counts as
                    // destroyed during it.
                    c->_destroyed = true;
                    c->DoDestroy();
                } else {
                    c->_destroyed = true;
                }
            }
            std::unique_ptr<GameObject> owned;
            // The owning pointer sits either in the parent's child list or among the roots; it is
            // taken out there first, and the object is freed when the tree no longer holds it.
            if (GameObject* parent = o->Parent()) {
                auto& siblings = parent->_children;
                auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == o; });
                if (it != siblings.end()) {
                    owned = std::move(*it);
                    siblings.erase(it);
                }
            } else {
                owned = ReleaseRoot(o);
            }
            owned.reset();
        }
    }
}

// Appends depth first, an object's own components before its children's. With activeOnly an
// inactive object cuts off its whole subtree, even children that are active themselves.
void Runtime::CollectComponents(GameObject& o, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !o.ActiveSelf()) return;
    for (auto& c : o._components) out.push_back(c.get());
    for (auto& child : o._children) CollectComponents(*child, out, activeOnly);
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& fn, bool activeOnly) {
    std::vector<Component*> all;
    for (auto& root : _roots) CollectComponents(*root, all, activeOnly);
    // Works on a snapshot of references: a component that fn destroys is passed over later, and
    // one that fn creates is not visited.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.Get()) fn(*c);
}

// Searches root by root, testing the root's own name before its descendants. Inactive roots are
// found as well.
GameObject* Runtime::Find(const std::string& name) const {
    for (auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroyed()) return root.get();
        if (GameObject* found = root->FindChild(name); found && !found->IsDestroyed()) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Runtime::RootsInDrawOrder() const {
    std::vector<GameObject*> order;
    order.reserve(_roots.size());
    for (auto& r : _roots) order.push_back(r.get());
    // The sort must be stable, so that equal orders keep their place among the roots: orders 5, 0,
    // 5 give the second root, then the first, then the third, which is drawn on top.
    std::stable_sort(order.begin(), order.end(),
                     [](GameObject* a, GameObject* b) { return a->sortingOrder < b->sortingOrder; });
    return order;
}

void Runtime::SetApplicationPaused(bool paused) {
    // Minimising can bring both a minimised and a focus-lost event; components hear only of the
    // first.
    if (paused == _appPaused) return;
    _appPaused = paused;
    if (_audio) _audio->SetSuspended(paused);
    ForEachComponent([&](Component& c) {
        if (c.IsActiveAndEnabled()) c.OnApplicationPause(paused);
    });
}

void Runtime::BroadcastQuit() {
    if (_quitBroadcast) return;
    // Set before the handlers run, so neither a nested call nor the second call at the end of Run
    // repeats the broadcast.
    _quitBroadcast = true;
    ForEachComponent([](Component& c) {
        if (c.IsActiveAndEnabled()) c.OnApplicationQuit();
    });
}

void Runtime::SetScreenSleepEnabled(bool enabled) {
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool Runtime::IsWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://"))) return false;
    // No control characters or spaces: the address goes to another program.
    return std::none_of(url.begin(), url.end(),
                        [](char ch) { return static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f; });
}

bool Runtime::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open a non-web address: " + url);
        return false;
    }
    // Accepted addresses are recorded before any attempt to open them, in headless runs too.
    _openedUrls.push_back(url);
    if (_options.headless) {
        Log::Info("Open address (headless, not opened): " + url);
        return true;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

void Runtime::TakeSignalQuit() {
    // Headless input comes from the host, not the event queue; only the quit SDL queues for SIGTERM or SIGINT
    // counts. The run ends as a closed window does (it saves), and says it was stopped from outside.
    const bool quit = SDL_QuitRequested();
    // Emptied every frame, since nothing else reads the queue in headless mode; the quit had to be
    // looked up first because this removes it.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (quit && !_quitRequested) RequestQuit(EXIT_STOPPED_BY_SIGNAL);
}

void Runtime::PollEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: _quitRequested = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    _input.QueuePointer(Input::PointerAction::Down, {float(ev.button.x), float(ev.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    _input.QueuePointer(Input::PointerAction::Up, {float(ev.button.x), float(ev.button.y)});
                break;
            case SDL_MOUSEMOTION:
                _input.QueuePointer(Input::PointerAction::Move, {float(ev.motion.x), float(ev.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                // With flipped scrolling SDL reports the opposite sign, so it is turned back and
                // one direction means the same on all settings.
                _input.QueueWheel(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.preciseY
                                                                                : ev.wheel.preciseY);
                break;
            case SDL_TEXTINPUT: _input.QueueText(ev.text.text); break;
            case SDL_KEYDOWN: {
                // Other means "nothing to queue": unmapped keys keep it, and so does F11, which
                // acts here directly.
                Key k = Key::Other;
                switch (ev.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: k = Key::Escape; break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: k = Key::Enter; break;
                    case SDLK_SPACE: k = Key::Space; break;
                    case SDLK_BACKSPACE: k = Key::Backspace; break;
                    case SDLK_LEFT: k = Key::Left; break;
                    case SDLK_RIGHT: k = Key::Right; break;
                    case SDLK_UP: k = Key::Up; break;
                    case SDLK_DOWN: k = Key::Down; break;
                    case SDLK_TAB: k = (ev.key.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab; break;
                    case SDLK_F11: _device.ToggleFullscreen(); break;
                    default:
                        // The codes for 1 to 9 are consecutive in both blocks, so key 3 gives
                        // SDLK_3 - SDLK_1 + 1 = 3. Zero is left out on both.
                        if (ev.key.keysym.sym >= SDLK_1 && ev.key.keysym.sym <= SDLK_9)
                            k = DigitKey(ev.key.keysym.sym - SDLK_1 + 1);
                        else if (ev.key.keysym.sym >= SDLK_KP_1 && ev.key.keysym.sym <= SDLK_KP_9)
                            k = DigitKey(ev.key.keysym.sym - SDLK_KP_1 + 1);
                        break;
                }
                if (k != Key::Other) _input.QueueKey(k);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The contents of render targets are lost, so both the cached layer and the
                // picture on screen must be made again.
                _device.DropCache();
                _device.InvalidatePicture();
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: _device.UpdateViewport(); break;
                    case SDL_WINDOWEVENT_EXPOSED: _device.InvalidatePicture(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: SetApplicationPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED: SetApplicationPaused(false); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void Runtime::RunFrame() {
    KillPoint("frame");
    // Time.
    if (_options.headless) {
        // Headless time moves by a fixed step however long the frame really took, so the game's
        // timing does not depend on the machine's speed.
        _clock.Advance(_options.fixedFrameTime);
        TakeSignalQuit();
    } else {
        const uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
        _lastCounter = now;
        // A stall of 2 s moves the game by only 0.1 s.
        _clock.Advance(std::clamp(dt, 0.0, 0.1));  // a long stall must not teleport tweens
        PollEvents();
    }

    // Input, then Start for new components, Update, routines, tweens, LateUpdate.
    _input.BeginFrame();
    // Runs before the components are collected, so objects made by input handlers take part in
    // this same frame.
    _input.Dispatch();

    std::vector<Component*> all;
    for (auto& root : _roots) CollectComponents(*root, all, true);
    // The phases below share this one snapshot. A component destroyed on the way is skipped, and
    // one created after this point waits for the next frame.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs) {
        Component* c = r.Get();
        // Start runs once, on the first frame the component is active and enabled; until then it
        // gets no Update or LateUpdate.
        if (c && !c->_started && c->IsActiveAndEnabled()) {
            c->_started = true;
            c->Start();
        }
    }
    for (auto& r : refs) {
        Component* c = r.Get();
        if (c && c->_started && c->IsActiveAndEnabled()) c->Update();
    }
    for (auto& r : refs) {
        Component* c = r.Get();
        // Only the object has to be active: a disabled component's routines go on running.
        if (c && c->gameObjectPtr() && c->gameObject().ActiveInHierarchy() && !c->_routines.empty()) c->StepRoutines();
    }
    // Placed between Update and LateUpdate, so LateUpdate sees the values the tweens have set for
    // this frame.
    _tweens.Update(_clock.deltaTime, _clock.unscaledDeltaTime);
    for (auto& r : refs) {
        Component* c = r.Get();
        if (c && c->_started && c->IsActiveAndEnabled()) c->LateUpdate();
    }

    FlushDestroyed();
    if (_pendingScene >= 0) {
        const int index = _pendingScene;
        // Cleared before the load, so a scene asked for by the builder or a listener is kept and
        // loaded in the next frame.
        _pendingScene = -1;
        DoLoadScene(index);
    }

    _input.Focus().PlaceRing();
    const bool drawn = DrawFrameIfNeeded();
    // Nothing is presented for an unchanged frame; the window keeps its last picture.
    if (drawn && !_options.headless) _device.Present();
    if (_clock.frameCount == 1) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _created).count();
        // The steady-clock reading lets a launcher measure from its exec.
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        Log::Info("First frame " + std::string(_options.headless ? "drawn" : "presented") + " " +
                  std::to_string(static_cast<int>(ms)) + " ms after start (steady clock " + std::to_string(at) + " s)");
        // Set before the waiting work runs, so a nested AfterFirstFrame runs its work at once
        // instead of adding to a list that is no longer read.
        _firstFrameShown = true;
        for (auto& work : std::exchange(_afterFirstFrame, {})) work();
    }
    if (!_options.headless && !platform::HostPacesFrames()) {
        // Without vsync (or with nothing presented), keep to the target frame rate.
        if (_targetFrameRate > 0) {
            const double frame = 1.0 / _targetFrameRate;
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - _lastCounter) / SDL_GetPerformanceFrequency();
            // _lastCounter still holds this frame's start. At 60 frames per second a frame has
            // 16.7 ms; after 5 ms of work the delay is 11 ms, rounded down. With less than 2 ms
            // left it does not sleep at all.
            if (spent < frame - 0.002) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
        }
    }
    if (_quitRequested) BroadcastQuit();
}

// Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 draws at 0.25. An object
// that is practically invisible is skipped with all its children.
void Runtime::DrawObject(GameObject& o, RenderContext& ctx, float alpha) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (auto* group = o.GetComponent<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0.002f) return;
    ctx.alpha = alpha;
    for (auto& c : o._components) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->Enabled() && !g->IsDestroyed()) {
            // Set again for each graphic, as Draw gets the context by reference and may have
            // changed it.
            ctx.alpha = alpha;
            g->Draw(ctx);
        }
    }
    // Children come after the object's own graphics and so cover them; later siblings cover
    // earlier ones.
    for (size_t i = 0; i < o._children.size(); ++i) DrawObject(*o._children[i], ctx, alpha);
}

void Runtime::RecordFrame() {
    _device.BeginFrame(clearColor);
    RenderContext ctx{_device, *_text, 1.0f};
    for (GameObject* root : RootsInDrawOrder()) DrawObject(*root, ctx, 1.0f);
}

// Draws even when nothing has changed, unlike DrawFrameIfNeeded.
void Runtime::Render() {
    RecordFrame();
    _device.DrawFrame();
    TrimCaches();
}

void Runtime::TrimCaches() {
    // Between frames, when no picture or face is in use.
    Sprite::TrimTextures();
    _text->TrimFonts();
}

bool Runtime::DrawFrameIfNeeded() {
    if (_options.headless && !drawUnseenFrames) {
        // Nobody looks at this frame: the picture is made when a screenshot asks for it.
        _device.InvalidatePicture();
        return false;
    }
    RecordFrame();
    const bool changed = _device.FrameChanged();
    // A settled screen keeps the picture it has.
    if (changed) _device.DrawFrame();
    TrimCaches();
    // Tells RunFrame whether there is a new picture to present.
    return changed;
}

bool Runtime::SaveScreenshot(const std::string& path) {
    // The back buffer is undefined after present; a skipped frame left no picture.
    if (!_options.headless || _device.PictureLost()) Render();
    // Reads the frame just drawn or, in headless mode, the one still held in memory.
    return _device.SavePng(path);
}

// A negative maxFrames means no limit, and 0 runs no frame at all. Components are told of the quit
// even when only the limit ended the run.
int Runtime::Run(long maxFrames) {
    long frames = 0;
    while (!_quitRequested && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    BroadcastQuit();
    return _exitCode;
}

}  // namespace engine
