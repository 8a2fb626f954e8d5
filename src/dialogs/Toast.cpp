/*
 * Queues short messages and shows them one at a time on a pill kept clear of open dialogs.
 * ShowNextIfRoom, tried on each new message, from Update and after a hide, takes the front entry
 * once FreeY finds a height for it. The entry then passes through ShowEntry, Hide and
 * CompleteHiding, with isShowing set for the whole run and isHiding for its last part. These steps
 * are timed by ui::Schedule on this component, where a new step cancels the pending one. The
 * animator set up in BuildToast reads ShownY to place the pill.
 */
#include "dialogs/Toast.h"

#include <algorithm>

#include "dialogs/Dialog.h"
#include "dialogs/DialogController.h"
#include "dialogs/TimedTask.h"
#include "dialogs/ToastPlacement.h"
#include "dialogs/kit/UiSprites.h"
#include "dialogs/kit/UiStyle.h"
#include "dialogs/kit/VisibleArea.h"
#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/KeyFocus.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace {
constexpr float TOAST_FONT_SIZE = 32;
constexpr float TOAST_MIN_HEIGHT = 92;
constexpr float SHOW_TIME = 0.25f;
// Must stay shorter than HIDE_TIME: CompleteHiding switches the children off then and would cut
// the fade short.
constexpr float FADE_TIME = 0.35f;
constexpr float RISE = 24;
// A dialog's ribbon reaches this far above its panel.
constexpr float RIBBON_ABOVE_PANEL = 60;
}  // namespace

Toast::~Toast() {
    // Another toast may have taken _instance over in its Awake, and that one must stay reachable.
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
    ShowNextIfRoom();
}

// Measures the front entry while it is still queued, so a message without room keeps its turn and
// Update can try it again.
void Toast::ShowNextIfRoom() {
    if (isShowing || queue.empty()) return;
    const std::optional<float> y = FreeY(BackgroundSizeFor(queue.front().msg).y);
    if (!y) return;
    _shownY = *y;
    Entry next = std::move(queue.front());
    queue.pop_front();
    ShowEntry(std::move(next));
}

void Toast::Update() {
    if (!isShowing) {
        ShowNextIfRoom();
        return;
    }
    if (isHiding) return;
    const engine::GameObject* background = backgroundTransform.Get();
    const std::optional<float> y = FreeY(background ? background->size.y : TOAST_MIN_HEIGHT);
    if (y) {
        _shownY = *y;
        return;
    }
    // A dialog took the toast's room: it steps back and shows whole once there is room again.
    queue.push_front(current);
    // Sets isHiding, so the next Update returns early instead of queueing the entry a second time,
    // and cancels the timed hide still pending.
    Hide();
}

void Toast::ShowEntry(Entry entry) {
    current = entry;
    _currentMessage = entry.msg;
    if (auto* message = messageTransform.Get())
        if (auto* text = message->GetComponent<engine::Text>()) text->SetText(entry.msg);
    const double time = entry.time;
    // The pill is resized before the children are switched on, so it does not appear at the
    // previous message's size. Scheduling the hide in here makes the message's time count from
    // this step.
    ui::Schedule(*this, 0, [this, time] {
        FitBackground();
        SetChildrenActive(true);
        SetShowFlag(true);
        ui::Schedule(*this, time, [this] { Hide(); });
    });
    // Set at once, not in the scheduled step, so that a ShowMessage or Update before it cannot
    // start another entry.
    isShowing = true;
    isHiding = false;
}

// Measures the text on one line first and wraps it only if that is too wide. A 450-unit line gives
// a width of 480. A 900-unit line is measured again at 600; if that comes out 80 high, the result
// is 630 by max(92, 80 + 40) = 120.
engine::Vec2 Toast::BackgroundSizeFor(const std::string& msg) const {
    const engine::GameObject* background = backgroundTransform.Get();
    const engine::GameObject* message = messageTransform.Get();
    auto* text = message ? message->GetComponent<engine::Text>() : nullptr;
    auto* runtime = engine::Runtime::Instance();
    if (!background || !text || !runtime) return {300, TOAST_MIN_HEIGHT};
    // Measured at one pixel per layout unit, so the sizes come out in layout units.
    engine::TextLayoutRequest request;
    request.text = msg;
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
    return {textWidth + PADDING, backgroundHeight};
}

void Toast::FitBackground() {
    engine::GameObject* background = backgroundTransform.Get();
    engine::GameObject* message = messageTransform.Get();
    auto* text = message ? message->GetComponent<engine::Text>() : nullptr;
    if (!background || !text) return;
    const engine::Vec2 size = BackgroundSizeFor(text->GetText());
    background->size = size;
    message->size = {size.x - PADDING + 4, size.y};
}

// For height 92 and a panel from -200 to 300, the ribbon raises the covered top to 360. The centre
// needs 46 + 16 = 62 units on each side, so the lowest place above is 422, nearer to 400 than -262
// below the panel.
float Toast::PlaceClearOf(float height, float panelBottom, float panelTop) {
    const float half = ui::style::LAYOUT_SIZE.y / 2;
    return PlaceInFreeBand(HIGH_Y, height, CLEARANCE, {-half, half}, {{panelBottom, panelTop + RIBBON_ABOVE_PANEL}})
        .value_or(HIGH_Y);
}

std::optional<float> Toast::FreeY(float height) const {
    const engine::GameObject& root = gameObject();
    const float shownHeight = ui::VisibleSize(root).y;
    const float visibleHeight = shownHeight > 0 ? shownHeight : ui::style::LAYOUT_SIZE.y;
    std::vector<VerticalSpan> covered;
    // Dialog rectangles are taken in world space and brought into the toast root's units, in which
    // height and HIGH_Y are given.
    const engine::Affine2 toLayout = root.WorldToLocal();
    auto cover = [&](const engine::GameObject& object) {
        const engine::Rect world = engine::WorldRectOf(object);
        const float bottom = toLayout.Apply({world.x, world.y}).y;
        const float top = toLayout.Apply({world.x, world.y + world.h}).y;
        // A backdrop as tall as the screen (the touch blocker) holds nothing to read.
        if (top - bottom < ui::style::LAYOUT_SIZE.y) covered.push_back({bottom, top});
    };
    if (const DialogController* dialogs = DialogController::Instance())
        for (const engine::Ref<Dialog>& dialog : dialogs->Dialogs()) {
            const Dialog* shown = dialog.Get();
            if (!Dialog::IsPresent(shown) || !shown->gameObject().ActiveInHierarchy()) continue;
            // The box and what stands out of it (the ribbon, the close button).
            for (const auto& part : shown->gameObject().Children()) {
                // Two levels are measured, the dialog's children and their children. A piece
                // nested deeper that stands out of both is not kept clear.
                if (!part->ActiveInHierarchy()) continue;
                cover(*part);
                for (const auto& piece : part->Children())
                    if (piece->ActiveInHierarchy()) cover(*piece);
            }
        }
    return PlaceInFreeBand(HIGH_Y, height, CLEARANCE, {-visibleHeight / 2, visibleHeight / 2}, std::move(covered));
}

// The fade ends after FADE_TIME, but isShowing stays set until HIDE_TIME has passed, which leaves
// about 0.65 seconds without a toast before the next one.
void Toast::Hide() {
    isHiding = true;
    SetShowFlag(false);
    ui::Schedule(*this, HIDE_TIME, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    isShowing = false;
    isHiding = false;
    _currentMessage.clear();
    // Comes after the flags are cleared, since it returns at once while isShowing is set.
    ShowNextIfRoom();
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
    // Looks the Toast up on each call because the component is added after these states are made.
    // Reading ShownY each time lets a visible pill follow a change of place.
    auto pose = [back, self](float alpha, float rise) {
        if (GameObject* b = back.Get()) {
            const Toast* toast = self.Get() ? self->GetComponent<Toast>() : nullptr;
            b->localPosition.y = (toast ? toast->ShownY() : Toast::HIGH_Y) - rise;
            SetAlpha(*b, alpha);
        }
    };
    animator.AddState("Hidden", {0, false, [pose](GameObject&, float) { pose(0, RISE); }});
    // With ShownY at 400 the pill starts at 376; halfway through, k is 0.75, so it stands at 394
    // with alpha 0.75.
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
