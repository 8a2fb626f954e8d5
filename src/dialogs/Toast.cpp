#include "dialogs/Toast.h"

#include <algorithm>

#include "dialogs/Dialog.h"
#include "dialogs/DialogController.h"
#include "dialogs/TimedTask.h"
#include "dialogs/kit/UiSprites.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace {
constexpr float TOAST_FONT_SIZE = 32;
constexpr float TOAST_MIN_HEIGHT = 92;
// A dialog's ribbon reaches this far above its panel.
constexpr float RIBBON_ABOVE_PANEL = 60;
constexpr float GAP = 16;
// The layout's half height less a margin: a message stays inside it on any window.
constexpr float SCREEN_EDGE = 628;
constexpr float SHOW_TIME = 0.25f;
constexpr float FADE_TIME = 0.35f;
constexpr float RISE = 24;
}  // namespace

Toast::~Toast() {
    if (_instance.Get() == this) _instance = nullptr;
}

void Toast::Awake() {
    _instance = this;
    SetChildrenActive(false);
}

void Toast::SetChildrenActive(bool active) {
    for (auto& child : gameObject().Children()) child->SetActive(active);
}

void Toast::SetShowFlag(bool show) {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(show ? "show" : "hide");
}

void Toast::ShowMessage(const std::string& msg, double time) {
    queue.push_back({msg, time});
    if (!isShowing) {
        Entry next = std::move(queue.front());
        queue.pop_front();
        ShowEntry(std::move(next));
    }
}

void Toast::ShowEntry(Entry entry) {
    _currentMessage = entry.msg;
    if (auto* message = messageTransform.Get())
        if (auto* text = message->GetComponent<engine::Text>()) text->SetText(entry.msg);
    const double time = entry.time;
    ui::Schedule(*this, 0, [this, time] {
        FitBackground();
        PlaceClearOfFrontDialog();
        SetChildrenActive(true);
        SetShowFlag(true);
        ui::Schedule(*this, time, [this] { Hide(); });
    });
    isShowing = true;
}

void Toast::FitBackground() {
    engine::GameObject* background = backgroundTransform.Get();
    engine::GameObject* message = messageTransform.Get();
    if (!background || !message) return;
    auto* text = message->GetComponent<engine::Text>();
    auto* runtime = engine::Runtime::Instance();
    if (!text || !runtime) return;
    // Measured at one pixel per layout unit, so the sizes come out in layout units.
    engine::TextLayoutRequest request;
    request.text = text->GetText();
    request.style = text->style;
    request.pixelSize = static_cast<int>(text->fontSize);
    int width = 0, height = 0;
    runtime->Text().Measure(request, width, height);
    float textWidth = static_cast<float>(width);
    float backgroundHeight = background->size.y;
    if (textWidth > MAX_TEXT_WIDTH) {
        request.wrapWidth = static_cast<int>(MAX_TEXT_WIDTH);
        runtime->Text().Measure(request, width, height);
        textWidth = MAX_TEXT_WIDTH;
        backgroundHeight = std::max(TOAST_MIN_HEIGHT, static_cast<float>(height) + 40);
    }
    background->size = {textWidth + PADDING, backgroundHeight};
    message->size = {textWidth + 4, backgroundHeight};
}

float Toast::PlaceClearOf(float height, float panelBottom, float panelTop) {
    const float top = panelTop + RIBBON_ABOVE_PANEL;
    const bool clear = HIGH_Y - height / 2 >= top + GAP || HIGH_Y + height / 2 <= panelBottom - GAP;
    if (clear) return HIGH_Y;
    if (const float above = top + GAP + height / 2; above + height / 2 <= SCREEN_EDGE) return above;
    if (const float below = panelBottom - GAP - height / 2; below - height / 2 >= -SCREEN_EDGE) return below;
    return HIGH_Y;
}

void Toast::PlaceClearOfFrontDialog() {
    _shownY = HIGH_Y;
    DialogController* dialogs = DialogController::Instance();
    Dialog* front = dialogs ? dialogs->current() : nullptr;
    engine::GameObject* background = backgroundTransform.Get();
    if (!front || !background) return;
    // The kit's panel, at its full size (it may still be growing into view).
    const engine::GameObject* panel = front->gameObject().FindChild("Panel");
    if (!panel) return;
    const float middle = panel->localPosition.y, half = panel->size.y / 2;
    _shownY = PlaceClearOf(background->size.y, middle - half, middle + half);
}

void Toast::Hide() {
    SetShowFlag(false);
    ui::Schedule(*this, HIDE_TIME, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    isShowing = false;
    _currentMessage.clear();
    if (!queue.empty()) {
        Entry next = std::move(queue.front());
        queue.pop_front();
        ShowEntry(std::move(next));
    }
}

namespace ui {

Toast& BuildToast() {
    using namespace engine;
    GameObject& root = GameObject::Create("Toast");
    root.sortingOrder = Toast::SORTING_ORDER;
    root.localScale = {0.01f, 0.01f, 1};
    root.size = style::LAYOUT_SIZE;

    GameObject& background = GameObject::Create("Background", &root);
    background.localPosition = {0, Toast::HIGH_Y, 0};
    background.size = {300, TOAST_MIN_HEIGHT};
    auto& image = background.AddComponent<Image>(sprites::Pill(), style::TOAST_BACK);
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    auto& group = background.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;

    GameObject& message = GameObject::Create("Message", &background);
    message.size = {300, TOAST_MIN_HEIGHT};
    auto& text = message.AddComponent<Text>("", TOAST_FONT_SIZE, FontStyle::Body);
    text.color = style::WHITE;
    text.shrinkToFit = false;

    // The "show" flag: in with a short rise and fade, out with a fade.
    auto& animator = root.AddComponent<Animator>();
    Ref<GameObject> back(&background);
    Ref<GameObject> self(&root);
    auto pose = [back, self](float alpha, float rise) {
        if (GameObject* b = back.Get()) {
            const Toast* toast = self.Get() ? self->GetComponent<Toast>() : nullptr;
            b->localPosition.y = (toast ? toast->ShownY() : Toast::HIGH_Y) - rise;
            SetAlpha(*b, alpha);
        }
    };
    animator.AddState("Hidden", {0, false, [pose](GameObject&, float) { pose(0, RISE); }});
    animator.AddState("Show",
                      {SHOW_TIME, false,
                       [pose](GameObject&, float t) {
                           const float k = ApplyEase(Ease::OutQuad, t / SHOW_TIME);
                           pose(k, RISE * (1 - k));
                       }},
                      "Shown");
    animator.AddState("Shown", {0, false, [pose](GameObject&, float) { pose(1, 0); }});
    animator.AddState("Hide", {FADE_TIME, false, [pose](GameObject&, float t) { pose(1 - t / FADE_TIME, 0); }},
                      "Hidden");
    animator.AddTrigger("show", "Show");
    animator.AddTrigger("hide", "Hide");

    auto& toast = root.AddComponent<Toast>();
    toast.backgroundTransform = &background;
    toast.messageTransform = &message;
    return toast;
}

}  // namespace ui
