#pragma once
// The shared look of every dialog: a rounded panel on the dimming overlay, a ribbon with the title, big primary
// buttons, secondary and icon buttons, a round close button, readable body text, and the show/hide animation
// (scale 0.85 → 1 with ease-out-back and a fade; the reverse to hide). Coordinates are layout units in the
// parent's space.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/kit/UiSprites.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TextRenderer.h"

namespace engine {
struct AnimationClip;
}  // namespace engine
class Dialog;

namespace ui::kit {

struct DialogFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;  // the contents go here, centred on the panel
    engine::Text* title = nullptr;        // the ribbon's text (null without a ribbon)
    float width = 0;
    float height = 0;
    float Top() const { return height / 2; }
    float Bottom() const { return -height / 2; }
};

// The ribbon behind a title: its folded ends take RIBBON_FOLDS of its width, and the title keeps
// RIBBON_TITLE_MARGIN clear on each side inside the band between them.
inline constexpr float RIBBON_FOLDS = 156;
inline constexpr float RIBBON_TITLE_MARGIN = 26;
inline constexpr float RibbonTitleWidth(float ribbonWidth) {
    return ribbonWidth - RIBBON_FOLDS - 2 * RIBBON_TITLE_MARGIN;
}

// Prepares root (a dialog's root canvas) with a full-screen touch blocker, an opacity group and one type size
// for the labels of each role (SameTypeSize), and adds the panel at y with the ribbon title of the term (none for
// an empty term).
DialogFrame BuildFrame(engine::GameObject& root, const std::string& titleTerm, float panelHeight,
                       float panelWidth = style::PANEL_WIDTH, float y = 0);

// Gives the dialog its animation controller and its show and hide clips (on the frame's root and panel).
void AddShowHideAnimation(Dialog& dialog, const DialogFrame& frame);
// The clips pose the panel's scale and the opacity of the object they play on (the dialog's root).
engine::AnimationClip MakeShowClip(engine::GameObject& panel);
engine::AnimationClip MakeHideClip(engine::GameObject& panel);

struct TextOptions {
    float fontSize = style::BODY_SIZE;
    engine::FontStyle fontStyle = engine::FontStyle::Body;
    engine::Color color = style::INK;
    engine::TextAlign align = engine::TextAlign::Center;
};
inline TextOptions Options(float size, engine::FontStyle font, engine::Color color,
                           engine::TextAlign align = engine::TextAlign::Center) {
    return TextOptions{size, font, color, align};
}
// A label that follows the current language.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& term,
                       engine::Vec2 position, engine::Vec2 size, TextOptions options = {},
                       std::vector<std::string> args = {});
// A label with a fixed text.
engine::Text& AddPlainLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            engine::Vec2 position, engine::Vec2 size, TextOptions options = {});

enum class ButtonKind { Primary, Secondary, Warning, Quiet };

struct ButtonLook {
    std::string name;
    std::string labelTerm;
    engine::Vec2 position{0, 0};
    ButtonKind kind = ButtonKind::Primary;
    float width = 0;             // 0: the kind's usual width
    const char* icon = nullptr;  // an icon of assets/art/icons before the label
    float height = 0;            // 0: the kind's usual height
};

// Builds a button's look on a new object and adds the clickable component B to it (MyButton for buttons whose
// action plays no sound of its own, engine::Button where the action does, as dialog closes do).
engine::GameObject& BuildButtonObject(engine::GameObject& parent, const ButtonLook& look);
template <typename B>
B& AddButton(engine::GameObject& parent, const ButtonLook& look) {
    return BuildButtonObject(parent, look).AddComponent<B>();
}

// A round button showing an icon.
engine::GameObject& BuildIconButtonObject(engine::GameObject& parent, const std::string& name, const char* icon,
                                          engine::Vec2 position, float size = style::ICON_BUTTON_SIZE);
template <typename B>
B& AddIconButton(engine::GameObject& parent, const std::string& name, const char* icon, engine::Vec2 position,
                 float size = style::ICON_BUTTON_SIZE) {
    return BuildIconButtonObject(parent, name, icon, position, size).AddComponent<B>();
}

// The round close button on the panel's upper right corner; a click closes the dialog.
engine::Button& AddCloseButton(const DialogFrame& frame, Dialog& dialog);

// Runs action on every click of the button.
void OnClick(engine::Button& button, std::function<void()> action);

// A button that cannot be pressed now (a pager's arrow where no page is): it keeps its place and look, faded.
void SetPressable(engine::Button& button, bool pressable, float fadedAlpha);

// A softly tinted rounded rectangle (rows, wells) under the panel's contents.
engine::GameObject& AddWell(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size, engine::Color color = style::ROW_BACK);
// An icon picture.
engine::GameObject& AddIcon(engine::GameObject& parent, const std::string& name, const char* icon,
                            engine::Vec2 position, float size);

}  // namespace ui::kit
