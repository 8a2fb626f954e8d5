/*
 * Builds dialog parts out of plain game objects. BuildFrame comes first: it prepares the root,
 * adds the panel and the optional ribbon, and returns the DialogFrame that AddCloseButton and
 * AddShowHideAnimation then work from. Labels go through AddPlainLabel, with AddLabel putting a
 * language term on top, and buttons are built as looks to which the caller adds the clickable
 * component. Stored callbacks, such as clips and layouts, hold engine::Ref handles to the objects
 * they move and check them on each run, since they can outlive those objects.
 */
#include "dialogs/DialogKit.h"

#include <algorithm>

#include "dialogs/Dialog.h"
#include "dialogs/kit/LabelFit.h"
#include "dialogs/kit/LocalizedText.h"
#include "dialogs/kit/SameTypeSize.h"
#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "services/localization/Localization.h"

namespace ui::kit {
namespace {
// The ribbon's smallest width as well as its first one: it leaves the title 500 - 156 - 52 = 292
// units.
constexpr float RIBBON_WIDTH = 500;
// Nearly the width of a 9:16 screen: long titles in long languages keep a readable size.
constexpr float RIBBON_MAX_WIDTH = 700;
constexpr float RIBBON_HEIGHT = 120;
constexpr float CLOSE_SIZE = 96;
// The curves finish a little before the clip does, so the last frame always rests on the final pose.
constexpr float POSE_TIME = style::DIALOG_ANIMATION_TIME * 0.92f;

// Scale goes to the panel alone and opacity to the root's group, so the full-screen blocker fades
// with the dialog but keeps its size. Only alpha is clamped: the scale may pass 1 on purpose,
// which lets the back easings overshoot. A missing panel or group is skipped.
void Pose(engine::GameObject& root, engine::GameObject* panel, float scale, float alpha, bool interactable) {
    if (panel) panel->localScale = {scale, scale, 1};
    if (auto* group = root.GetComponent<engine::CanvasGroup>()) {
        group->alpha = std::clamp(alpha, 0.0f, 1.0f);
        group->interactable = interactable;
    }
}

engine::Color LabelColorFor(ButtonKind kind) { return kind == ButtonKind::Quiet ? style::INK : style::WHITE; }
}  // namespace

DialogFrame BuildFrame(engine::GameObject& root, const std::string& titleTerm, float panelHeight, float panelWidth,
                       float y) {
    using namespace engine;
    DialogFrame frame;
    frame.root = &root;
    frame.width = panelWidth;
    frame.height = panelHeight;
    // Components already on the root are kept rather than doubled. The blocker and the panel below
    // are created on every call, so a root goes through here once.
    if (!root.GetComponent<CanvasGroup>()) root.AddComponent<CanvasGroup>();
    if (!root.GetComponent<SameTypeSize>()) root.AddComponent<SameTypeSize>();

    // Touches outside the panel stop here instead of reaching the scene.
    GameObject& blocker = GameObject::Create("Blocker", &root);
    blocker.size = style::FULL_SCREEN;
    blocker.AddComponent<Image>(Sprite::White(), colors::Clear);

    GameObject& panel = GameObject::Create("Panel", &root);
    panel.size = {panelWidth, panelHeight};
    panel.localPosition = {0, y, 0};
    auto& panelImage = panel.AddComponent<Image>(sprites::Panel());
    panelImage.type = Image::Type::Sliced;
    frame.panel = &panel;

    if (!titleTerm.empty()) {
        GameObject& ribbon = GameObject::Create("Ribbon", &panel);
        ribbon.size = {RIBBON_WIDTH, RIBBON_HEIGHT};
        // The ribbon's centre lies 4 units under the panel's top edge. With its height of 120, 56
        // units of it stand above the panel.
        ribbon.localPosition = {0, panelHeight / 2 - 4, 0};
        auto& ribbonImage = ribbon.AddComponent<Image>(sprites::Ribbon());
        ribbonImage.type = Image::Type::Sliced;
        ribbonImage.raycastTarget = false;
        TextOptions titleOptions;
        titleOptions.fontSize = style::TITLE_SIZE;
        titleOptions.fontStyle = FontStyle::Display;
        titleOptions.color = style::WHITE;
        Text& title = AddLabel(ribbon, "Title", titleTerm, {0, 6}, {RibbonTitleWidth(RIBBON_WIDTH), 72}, titleOptions);
        title.shadowColor = style::TEXT_SHADOW;
        title.shadowOffset = {0, -3};
        title.wrap = false;
        // Long titles get a longer ribbon, up to wider than the panel; beyond that the type shrinks.
        auto& fit = ribbon.AddComponent<LabelFit>();
        fit.label = &title;
        Ref<GameObject> ribbonRef(&ribbon);
        Ref<GameObject> titleRef(&title.gameObject());
        fit.layout = [ribbonRef, titleRef](float textWidth) {
            // The inverse of RibbonTitleWidth, so the title gets back just the room its text
            // needs. A text of 400 gives a ribbon of 608 and a title of 400; a text of 600 would
            // need 808, is held at 700 and leaves the title 492. Texts under 292 keep the ribbon
            // at 500.
            const float width =
                std::clamp(textWidth + 2 * RIBBON_TITLE_MARGIN + RIBBON_FOLDS, RIBBON_WIDTH, RIBBON_MAX_WIDTH);
            if (GameObject* r = ribbonRef.Get()) r->size.x = width;
            if (GameObject* t = titleRef.Get()) t->size.x = RibbonTitleWidth(width);
        };
        fit.Refresh();
        frame.title = &title;
    }
    return frame;
}

// The panel grows from the hidden scale to 1, going slightly past it on the way because of
// OutBack. The dialog takes clicks from the first frame of the clip. After POSE_TIME k stays at 1,
// so the rest of the clip holds the final pose.
engine::AnimationClip MakeShowClip(engine::GameObject& panel) {
    engine::Ref<engine::GameObject> panelRef(&panel);
    return {style::DIALOG_ANIMATION_TIME, false, [panelRef](engine::GameObject& o, float t) {
                const float k = std::min(t / POSE_TIME, 1.0f);
                const float scale = style::DIALOG_HIDDEN_SCALE +
                                    (1 - style::DIALOG_HIDDEN_SCALE) * engine::ApplyEase(engine::Ease::OutBack, k);
                // Opacity runs 1.6 times as fast as the scale: it is full at k = 0.625, so the
                // overshoot is seen on an opaque panel.
                Pose(o, panelRef.Get(), scale, engine::ApplyEase(engine::Ease::OutQuad, std::min(k * 1.6f, 1.0f)),
                     true);
            }};
}

// InBack first dips below zero, so the panel swells a little over 1 before it shrinks to the
// hidden scale. The clip ends fully transparent and not interactable, and it does not restore
// either; Idle or the show clip has to.
engine::AnimationClip MakeHideClip(engine::GameObject& panel) {
    engine::Ref<engine::GameObject> panelRef(&panel);
    return {style::DIALOG_ANIMATION_TIME, false, [panelRef](engine::GameObject& o, float t) {
                const float k = std::min(t / POSE_TIME, 1.0f);
                const float scale = 1 - (1 - style::DIALOG_HIDDEN_SCALE) * engine::ApplyEase(engine::Ease::InBack, k);
                // A closing dialog takes no more clicks.
                Pose(o, panelRef.Get(), scale, 1 - engine::ApplyEase(engine::Ease::InSine, k), false);
            }};
}

// Needs a frame whose root and panel are both set, as BuildFrame returns it. Each call adds
// another Animator to the root, so call it once per dialog.
void AddShowHideAnimation(Dialog& dialog, const DialogFrame& frame) {
    using namespace engine;
    GameObject& root = *frame.root;
    auto& animator = root.AddComponent<Animator>();
    Ref<GameObject> panelRef(frame.panel);
    // Idle writes the whole pose: scale 1, opaque, clickable. Whatever a hide or an unfinished
    // show left behind is gone once it plays.
    animator.AddState("Idle", {0, false, [panelRef](GameObject& o, float) { Pose(o, panelRef.Get(), 1, 1, true); }});
    AnimationClip show = MakeShowClip(*frame.panel);
    AnimationClip hide = MakeHideClip(*frame.panel);
    // The controller's show state hands over to Idle as soon as its pose is final, before the dialog switches
    // the controller off at the clip's full length.
    AnimationClip showState = show;
    // Only this copy is shortened. The clip handed to SetShowingAnimation keeps the full length,
    // which is what leaves time for Idle to take over first.
    showState.length = POSE_TIME;
    animator.AddState("Show", showState, "Idle");
    animator.AddState("Hide", hide);
    animator.AddTrigger("idle", "Idle");
    animator.AddTrigger("show", "Show");
    animator.AddTrigger("hide", "Hide");
    animator.SetEnabled(false);
    dialog.anim = &animator;
    dialog.SetShowingAnimation(show);
    dialog.hidingAnimation = hide;
}

engine::Text& AddPlainLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            engine::Vec2 position, engine::Vec2 size, TextOptions options) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.localPosition = {position.x, position.y, 0};
    o.size = size;
    auto& label = o.AddComponent<engine::Text>(text, options.fontSize, options.fontStyle);
    label.color = options.color;
    label.align = options.align;
    return label;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& term,
                       engine::Vec2 position, engine::Vec2 size, TextOptions options, std::vector<std::string> args) {
    // Created empty because the text is known only once the term and its arguments are on the
    // LocalizedText. It is then resolved here, so the label has its text as soon as it is built.
    engine::Text& label = AddPlainLabel(parent, name, "", position, size, options);
    auto& localized = label.gameObject().AddComponent<LocalizedText>();
    localized.term = term;
    localized.args = std::move(args);
    label.SetText(localized.Resolve());
    return label;
}

// The kind picks colour, size and type size; look can override width and height but not the type
// size. The returned object shows a button and does nothing until a clickable component is added.
engine::GameObject& BuildButtonObject(engine::GameObject& parent, const ButtonLook& look) {
    using namespace engine;
    sprites::ButtonColor color = sprites::ButtonColor::Green;
    float width = style::PRIMARY_BUTTON_WIDTH, height = style::PRIMARY_BUTTON_HEIGHT;
    float fontSize = style::BUTTON_TEXT_SIZE;
    switch (look.kind) {
        case ButtonKind::Primary: break;
        case ButtonKind::Secondary:
            color = sprites::ButtonColor::Blue;
            width = 300, height = style::SECONDARY_BUTTON_HEIGHT, fontSize = 34;
            break;
        case ButtonKind::Warning:
            color = sprites::ButtonColor::Orange;
            width = 300, height = style::SECONDARY_BUTTON_HEIGHT, fontSize = 34;
            break;
        case ButtonKind::Quiet:
            color = sprites::ButtonColor::Grey;
            width = 300, height = style::SECONDARY_BUTTON_HEIGHT, fontSize = 32;
            break;
    }
    // Zero or less means the kind's own measure: a Secondary button with width 0 stays 300 wide,
    // one with 420 becomes 420 and keeps its type size of 34.
    if (look.width > 0) width = look.width;
    if (look.height > 0) height = look.height;

    GameObject& o = GameObject::Create(look.name, &parent);
    o.localPosition = {look.position.x, look.position.y, 0};
    // The object and its art grow to MIN_TOUCH when a smaller height is asked for, but height
    // itself is left alone. Label and icon below are still sized from it: a height of 60 gives a
    // label 36 high and an icon of 30.
    o.size = {width, std::max(height, style::MIN_TOUCH)};
    auto& image = o.AddComponent<Image>(sprites::Button(color));
    image.type = Image::Type::Sliced;

    // The face of the art sits a little above the button's middle (its lower edge is the darker rim).
    const float faceY = 4;
    TextOptions options;
    options.fontSize = fontSize;
    options.fontStyle = FontStyle::Display;
    options.color = LabelColorFor(look.kind);
    Text& label = AddLabel(o, "Label", look.labelTerm, {0, faceY}, {width - 48, height * 0.6f}, options);
    label.wrap = false;
    if (look.kind != ButtonKind::Quiet) {
        label.shadowColor = style::TEXT_SHADOW;
        label.shadowOffset = {0, -3};
    }
    if (look.icon) {
        // Icon and label are centred together, whatever the language makes of the label.
        const float iconSize = height * 0.5f, gap = 12;
        // The most the label may take beside the icon. A button of 300 by 80 has an icon of 40, so
        // 300 - 56 - 40 - 12 = 192 units remain.
        const float room = width - 56 - iconSize - gap;
        GameObject& icon = AddIcon(o, "Icon", look.icon, {0, faceY}, iconSize);
        auto& fit = o.AddComponent<LabelFit>();
        fit.label = &label;
        Ref<GameObject> iconRef(&icon);
        Ref<GameObject> labelRef(&label.gameObject());
        // The sizes are captured by value because the layout runs again after this function has
        // returned.
        fit.layout = [iconRef, labelRef, iconSize, gap, room, faceY](float textWidth) {
            // With an icon of 40 and a text of 100, the pair is 152 wide and starts at -76: the
            // icon is centred at -56 and the label at 26, ending at 76. Texts wider than room are
            // held to it, and a width of 0 lays the label out over the whole room.
            const float shown = textWidth > 0 ? std::min(room, textWidth) : room;
            const float left = -(iconSize + gap + shown) / 2;
            if (GameObject* i = iconRef.Get()) i->localPosition = {left + iconSize / 2, faceY, 0};
            if (GameObject* l = labelRef.Get()) {
                l->localPosition = {left + iconSize + gap + shown / 2, faceY, 0};
                // A few units of slack, so the label's box is not exactly as wide as its measured
                // text.
                l->size.x = shown + 8;
            }
        };
        fit.Refresh();
    }
    return o;
}

engine::GameObject& BuildIconButtonObject(engine::GameObject& parent, const std::string& name, const char* icon,
                                          engine::Vec2 position, float size) {
    using namespace engine;
    GameObject& o = GameObject::Create(name, &parent);
    o.localPosition = {position.x, position.y, 0};
    // Only the button's own square is raised to MIN_TOUCH. The icon follows the size asked for: 60
    // gives an icon of 30, raised by 1.8.
    o.size = {std::max(size, style::MIN_TOUCH), std::max(size, style::MIN_TOUCH)};
    o.AddComponent<Image>(sprites::RoundButton());
    AddIcon(o, "Icon", icon, {0, size * 0.03f}, size * 0.5f);
    return o;
}

engine::Button& AddCloseButton(const DialogFrame& frame, Dialog& dialog) {
    using namespace engine;
    GameObject& o = GameObject::Create("CloseButton", frame.panel);
    // The button's centre is 14 units inside the corner on both axes, so with its size of 96 it
    // sticks out 34 units past the panel's edges.
    o.localPosition = {frame.width / 2 - 14, frame.height / 2 - 14, 0};
    o.size = {CLOSE_SIZE, CLOSE_SIZE};
    o.AddComponent<Image>(sprites::CloseButton());
    auto& button = o.AddComponent<Button>();
    Ref<Dialog> target(&dialog);
    OnClick(button, [target] {
        if (Dialog* d = target.Get()) {
            // Listeners hear of the click before Close starts, so they run ahead of whatever
            // closing sets off.
            d->onButtonCloseClicked.Invoke(d);
            d->Close();
        }
    });
    return button;
}

void OnClick(engine::Button& button, std::function<void()> action) {
    // An empty action is accepted: the click is still subscribed and simply does nothing.
    button.onClick.Subscribe(&button, 0, [action = std::move(action)] {
        if (action) action();
    });
}

// Works in both directions: the opacity group is added on the first call and reused later, and a
// pressable button goes back to full opacity.
void SetPressable(engine::Button& button, bool pressable, float fadedAlpha) {
    button.SetInteractable(pressable);
    engine::GameObject& o = button.gameObject();
    auto* group = o.GetComponent<engine::CanvasGroup>();
    if (!group) group = &o.AddComponent<engine::CanvasGroup>();
    group->alpha = pressable ? 1.0f : fadedAlpha;
}

engine::GameObject& AddWell(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size, engine::Color color) {
    using namespace engine;
    GameObject& o = GameObject::Create(name, &parent);
    o.localPosition = {position.x, position.y, 0};
    o.size = size;
    auto& image = o.AddComponent<Image>(sprites::Pill(), color);
    image.type = Image::Type::Sliced;
    image.slicedScale = 1.6f;
    // A well is only a backdrop, so it must not catch touches.
    image.raycastTarget = false;
    return o;
}

engine::GameObject& AddIcon(engine::GameObject& parent, const std::string& name, const char* icon,
                            engine::Vec2 position, float size) {
    using namespace engine;
    GameObject& o = GameObject::Create(name, &parent);
    o.localPosition = {position.x, position.y, 0};
    o.size = {size, size};
    auto& image = o.AddComponent<Image>(sprites::Icon(icon));
    // The box is square; a picture that is not keeps its proportions inside it.
    image.preserveAspect = true;
    // Icons lie on top of buttons, and the touch has to reach the button.
    image.raycastTarget = false;
    return o;
}

}  // namespace ui::kit
