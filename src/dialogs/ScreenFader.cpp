/*
 * Hides a scene change behind a full-screen image. GotoScene fades out, a timed callback then
 * loads the scene, and the runtime's sceneLoaded event leads to the fade in. The animator states
 * pose the image's alpha while ui::Schedule times the steps, both over DURATION. The progress
 * flags tie the stages together across frames.
 */
#include "dialogs/ScreenFader.h"

#include <algorithm>

#include "dialogs/TimedTask.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Animator.h"
#include "engine/Fault.h"
#include "engine/Image.h"
#include "engine/Runtime.h"

namespace {
constexpr const char* STATE_IDLE = "ScreenFader_Idle";
constexpr const char* STATE_OUT = "ScreenFader_Out";
constexpr const char* STATE_IN = "ScreenFader_In";

void SetImageAlpha(engine::GameObject& o, float alpha) {
    if (auto* image = o.GetComponent<engine::Image>()) image->color.a = std::clamp(alpha, 0.0f, 1.0f);
}
}  // namespace

ScreenFader::~ScreenFader() {
    // Clears the instance only if it is this one, so destroying an older fader does not drop its
    // successor.
    if (_instance.Get() == this) _instance = nullptr;
}

ScreenFader& ScreenFader::Ensure() {
    if (ScreenFader* fader = Instance()) return *fader;
    using namespace engine;
    Runtime::BuildBatch batch;
    GameObject& root = GameObject::Create("ScreenFader");
    root.sortingOrder = SORTING_ORDER;
    root.localScale = {0.01f, 0.01f, 1};
    root.size = ui::style::FULL_SCREEN;
    auto& image = root.AddComponent<Image>(Sprite::White(), ui::style::FADER.WithAlpha(0));
    // The image is off between fades; FadeOut turns it on and the end of FadeIn turns it off.
    image.SetEnabled(false);
    auto& animator = root.AddComponent<Animator>();
    const auto duration = static_cast<float>(DURATION);
    animator.AddState(STATE_IDLE, {0, false, [](GameObject& o, float) { SetImageAlpha(o, 0); }});
    animator.AddState(STATE_OUT, {duration, false, [duration](GameObject& o, float t) {
                                      SetImageAlpha(o, ApplyEase(Ease::InOutSine, t / duration));
                                  }});
    animator.AddState(STATE_IN, {duration, false, [duration](GameObject& o, float t) {
                                     SetImageAlpha(o, 1 - ApplyEase(Ease::InOutSine, t / duration));
                                 }});
    animator.AddTrigger("fade_out", STATE_OUT);
    animator.AddTrigger("fade_in", STATE_IN);
    auto& fader = root.AddComponent<ScreenFader>();
    // The fader has to live through the load it starts, or nothing would be left to fade back in.
    GameObject::DontDestroyOnLoad(&root);
    return fader;
}

void ScreenFader::Awake() { _instance = this; }

void ScreenFader::OnEnable() {
    _animator = gameObject().GetComponent<engine::Animator>();
    _image = gameObject().GetComponent<engine::Image>();
    if (auto* runtime = engine::Required(engine::Runtime::Instance(), "Runtime"))
        UntilDisabled(runtime->sceneLoaded.Connect(this, &ScreenFader::OnSceneLoaded));
}

void ScreenFader::GotoScene(int sceneIndex) {
    // A request made during a transition is dropped, not queued.
    if (!IsFinished()) return;
    _isInProgress = true;
    // Must be cleared before the fade starts: with _isInProgress set, a value left from the last
    // load would make Update fade in at once.
    _isSceneLoaded = false;
    _isFadeInFinished = false;
    _isFadeInStarted = false;
    FadeOut([sceneIndex] {
        if (auto* runtime = engine::Runtime::Instance()) runtime->LoadScene(sceneIndex);
    });
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    if (_animator) _animator->SetTrigger("fade_out");
    if (_image) _image->SetEnabled(true);
    ui::Schedule(*this, DURATION, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ScreenFader::OnSceneLoaded(int) {
    _isSceneLoaded = true;
    // Also serves a FadeOut started without GotoScene, which leaves _isInProgress unset and so is
    // passed over by Update.
    if (_animator && _animator->CurrentState() == STATE_OUT) FadeIn({});
}

void ScreenFader::Update() {
    // Catches a load that finished while the animator was not in the fade-out state. FadeIn sets
    // _isFadeInStarted first thing, so this starts it once per transition.
    if (_isInProgress && _isSceneLoaded && !_isFadeInFinished && !_isFadeInStarted) FadeIn({});
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    _isFadeInStarted = true;
    if (_animator) _animator->SetTrigger("fade_in");
    ui::Schedule(*this, DURATION, [this, onComplete = std::move(onComplete)] {
        _isInProgress = false;
        if (_image) _image->SetEnabled(false);
        _isFadeInFinished = true;
        if (onComplete) onComplete();
    });
}
