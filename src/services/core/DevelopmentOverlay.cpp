/*
 * Builds the overlay as a tree of engine objects and hands back a Parts record of plain pointers
 * into it. Create comes first; the other functions take that record, find the panel through its
 * root and add to or change what is there. Close destroys the root and empties the record, after
 * which the note and progress calls do nothing.
 */
#include "services/core/DevelopmentOverlay.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace services {

namespace DevelopmentOverlay {

namespace {

constexpr float PROGRESS_WIDTH = 500;

// Turns a plain function into the button's click handler; lives on the button.
class ClickAction : public engine::Component {
public:
    // An empty function is accepted; Run then does nothing, so a button may be added without a
    // handler.
    explicit ClickAction(std::function<void()> action) : _action(std::move(action)) {}
    void Run() {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

// Callers here pair each fill colour with its own key, so a new colour needs a new key as well.
// The result may be null when the SVG yields no sprite, and only the border is skipped then.
engine::SpritePtr RoundedPanel(const std::string& key, const std::string& fill) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 120'><rect x='2' y='2' width='116' height='116' "
        "rx='28' fill='" +
        fill + "' stroke='#ffffff' stroke-opacity='0.25' stroke-width='3'/></svg>";
    auto sprite = engine::Sprite::FromSvgText(key, svg);
    // The rounded corner ends at 2 + 28 = 30 units and the stroke adds 1.5, so a border of 40
    // holds it whole. The middle 120 - 80 = 40 units are left to stretch, which keeps corners
    // round at any panel size.
    if (sprite) sprite->SetBorder(40, 40, 40, 40);
    return sprite;
}

}  // namespace

// Children are placed from the panel's centre, with y upwards. The panel is 520 high, so it spans
// -260 to 260: badge at 220, title at 150, body at 55, note at -15, then room for the bar at -70
// and the buttons at -170.
Parts Create(const std::string& name, const std::string& title, const std::string& body) {
    using namespace engine;
    Parts parts;
    GameObject& root = GameObject::Create(name);
    // Sizes below are written in pixel-like units; the scale turns 720 by 1280 into 7.2 by 12.8
    // world units.
    root.localScale = {0.01f, 0.01f, 1};
    root.size = {720, 1280};
    root.sortingOrder = SORTING_ORDER;
    GameObject::DontDestroyOnLoad(&root);
    parts.root = &root;

    GameObject& backdrop = GameObject::Create("Backdrop", &root);
    // Far larger than the root, so the dark area still reaches the edges on screens of other
    // proportions.
    backdrop.size = {4000, 4000};
    backdrop.AddComponent<Image>(Sprite::White(), Color{0.02f, 0.05f, 0.09f, 0.92f});

    GameObject& panel = GameObject::Create("Panel", &root);
    panel.size = {600, 520};
    auto& panelImage = panel.AddComponent<Image>(RoundedPanel("dev-overlay-panel", "#1d3557"));
    panelImage.type = Image::Type::Sliced;
    // The panel takes no touches itself and leaves them to the backdrop and the buttons.
    panelImage.raycastTarget = false;

    GameObject& badge = GameObject::Create("DevelopmentBadge", &panel);
    badge.size = {560, 40};
    badge.localPosition = {0, 220, 0};
    auto& badgeText = badge.AddComponent<Text>("DEVELOPMENT AID", 26, FontStyle::Bold);
    badgeText.color = Color::FromRgb(0xffb703);

    GameObject& titleObject = GameObject::Create("Title", &panel);
    titleObject.size = {540, 90};
    titleObject.localPosition = {0, 150, 0};
    parts.title = &titleObject.AddComponent<Text>(title, 48, FontStyle::Display);

    GameObject& bodyObject = GameObject::Create("Body", &panel);
    bodyObject.size = {520, 100};
    bodyObject.localPosition = {0, 55, 0};
    parts.body = &bodyObject.AddComponent<Text>(body, 34, FontStyle::Body);

    GameObject& noteObject = GameObject::Create("Note", &panel);
    noteObject.size = {520, 50};
    noteObject.localPosition = {0, -15, 0};
    // Created empty so that SetNote only has to replace the text.
    parts.note = &noteObject.AddComponent<Text>("", 26, FontStyle::Body);
    parts.note->color = Color::FromRgb(0xa8dadc);
    return parts;
}

void SetNote(Parts& parts, const std::string& note) {
    if (parts.note) parts.note->SetText(note);
}

void AddProgressBar(Parts& parts) {
    using namespace engine;
    // Found by the name given in Create; renaming it there alone would leave the bar out without a
    // message.
    GameObject* panel = parts.root ? parts.root->FindChild("Panel") : nullptr;
    if (!panel) return;
    GameObject& track = GameObject::Create("ProgressBar", panel);
    track.size = {PROGRESS_WIDTH, 16};
    track.localPosition = {0, -70, 0};
    auto& trackImage = track.AddComponent<Image>(Sprite::White(), Color{1, 1, 1, 0.15f});
    trackImage.raycastTarget = false;
    GameObject& fill = GameObject::Create("Fill", &track);
    fill.size = {0, 16};
    // Zero width at the track's left edge, x = -250, is the same state SetProgress gives for 0.
    fill.localPosition = {-PROGRESS_WIDTH / 2, 0, 0};
    auto& fillImage = fill.AddComponent<Image>(Sprite::White(), Color::FromRgb(0xffb703));
    fillImage.raycastTarget = false;
    // A second call would add another bar, and SetProgress would then move only the newer one.
    parts.progress = &fill;
}

void SetProgress(Parts& parts, float fraction) {
    if (!parts.progress) return;
    const float width = PROGRESS_WIDTH * std::clamp(fraction, 0.0f, 1.0f);
    parts.progress->size.x = width;
    // The fill is placed by its centre, so it must shift as it grows to keep its left edge still.
    // At 0.25 the width is 125 and x is -187.5, which puts the left edge at -187.5 - 62.5 = -250.
    parts.progress->localPosition.x = (width - PROGRESS_WIDTH) / 2;
}

engine::GameObject& AddButton(Parts& parts, const std::string& name, const std::string& label, int slot,
                              std::function<void()> onClick) {
    using namespace engine;
    GameObject* panel = parts.root ? parts.root->FindChild("Panel") : nullptr;
    GameObject& button = GameObject::Create(name, panel ? panel : parts.root);
    button.size = {250, 96};
    // Any slot other than 0 lands on the right, so a third button would cover the second. At 250
    // wide, the two leave a gap of 30 between them.
    button.localPosition = {slot == 0 ? -140.0f : 140.0f, -170, 0};
    auto& image = button.AddComponent<Image>(
        RoundedPanel(slot == 0 ? "dev-overlay-button-a" : "dev-overlay-button-b", slot == 0 ? "#2a9d8f" : "#e76f51"));
    image.type = Image::Type::Sliced;
    auto& action = button.AddComponent<ClickAction>(std::move(onClick));
    // The subscription points at the ClickAction, which sits on the same object as the Button so
    // that the two go away together.
    button.AddComponent<Button>().onClick.Subscribe(&action, &ClickAction::Run);
    GameObject& text = GameObject::Create("Label", &button);
    text.size = {230, 80};
    text.AddComponent<Text>(label, 32, FontStyle::Bold);
    return button;
}

void Close(Parts& parts) {
    if (parts.root) engine::GameObject::Destroy(parts.root);
    // Clears every pointer into the destroyed tree, which also makes a second Close harmless.
    parts = Parts{};
}

}  // namespace DevelopmentOverlay

}  // namespace services
