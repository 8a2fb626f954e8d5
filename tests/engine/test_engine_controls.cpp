// Scroll view, slider, toggle, drop-down and text input driven through the pointer and keyboard.
#include <gtest/gtest.h>

#include "engine/Controls.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// Builds small canvases in a headless host, sends them pointer and key input, and checks both the
// controls' state and what their callbacks report. The canvas is scaled by 0.01, so layout is
// written in canvas units and World turns a canvas point into the world point the host's pointer
// calls take: (200, 0) becomes (2, 0). Input takes effect as frames run, so changes are stepped
// before they are checked.
GameObject& Canvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {720, 1280};
    return canvas;
}

Vec3 World(GameObject& canvas, float x, float y) { return canvas.TransformPoint({x, y, 0}); }

TEST(ScrollView, DragMovesContentFlingKeepsGoingAndEdgesSpringBack) {
    HeadlessHost host;
    GameObject& canvas = Canvas();
    GameObject& view = GameObject::Create("view", &canvas);
    view.size = {600, 400};
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    GameObject& content = GameObject::Create("content", &view);
    content.size = {1800, 400};
    scroll.content = &content;
    host.Step();

    // A slow drag to the left moves the content by the drag distance.
    host.PointerDown(World(canvas, 200, 0));
    host.Step();
    // One move per frame, 30 units each: ten frames take the pointer from 200 to -100, which is
    // the 300 units expected of the content.
    for (int i = 1; i <= 10; ++i) {
        host.PointerMove(World(canvas, 200 - 30.0f * i, 0));
        host.Step();
    }
    EXPECT_NEAR(content.localPosition.x, -300, 1);
    // The release is at the last move's position, so it adds no drag distance of its own and any
    // later travel comes from inertia.
    host.PointerUp(World(canvas, -100, 0));
    host.Step();
    const float atRelease = content.localPosition.x;
    host.StepSeconds(0.3);
    EXPECT_LT(content.localPosition.x, atRelease - 20);  // inertia carries on

    // Pulled past the left edge (offset 0), it springs back.
    scroll.SetNormalizedPosition({0, 0});
    // Starting from offset 0, a pull of 300 units to the right can only go past the edge. The
    // position is read straight after the drag, before the spring has had time to bring it back.
    host.Drag(World(canvas, -200, 0), World(canvas, 100, 0), 5);
    EXPECT_GT(content.localPosition.x, 0);
    host.StepSeconds(1.0);
    EXPECT_NEAR(content.localPosition.x, 0, 1);
}

TEST(Controls, ToggleDropdownAndInput) {
    HeadlessHost host;
    GameObject& canvas = Canvas();

    GameObject& t = GameObject::Create("toggle", &canvas);
    t.size = {100, 100};
    t.localPosition = {0, 400, 0};
    t.AddComponent<Image>();
    auto& toggle = t.AddComponent<Toggle>();
    GameObject& check = GameObject::Create("check", &t);
    toggle.checkGraphic = &check;
    // Starts as true so that the false expected below can come only from the callback.
    bool last = true;
    toggle.onValueChanged.Subscribe(&host, 1, [&](bool on) { last = on; });
    host.Step();
    host.Tap(t);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(last);
    EXPECT_FALSE(check.ActiveSelf());

    GameObject& d = GameObject::Create("dropdown", &canvas);
    d.size = {400, 88};
    d.localPosition = {0, 100, 0};
    d.AddComponent<Image>();
    auto& dropdown = d.AddComponent<Dropdown>();
    GameObject& caption = GameObject::Create("caption", &d);
    caption.stretch = true;
    dropdown.caption = &caption.AddComponent<Text>("", 30);
    dropdown.options = {"English", "Русский", "中文"};
    dropdown.RefreshCaption();
    int chosen = -1;
    dropdown.onValueChanged.Subscribe(&host, 2, [&](int i) { chosen = i; });
    host.Tap(d);
    ASSERT_TRUE(dropdown.IsOpen());
    // Items hang below the control, one per 88 units.
    host.Tap(World(canvas, 0, 100 - 44 - 8 - 88 * 2 - 40));
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.caption->GetText(), "中文");

    GameObject& in = GameObject::Create("input", &canvas);
    in.size = {300, 80};
    in.localPosition = {0, -300, 0};
    in.AddComponent<Image>();
    auto& input = in.AddComponent<InputField>();
    input.contentType = InputField::ContentType::IntegerNumber;
    std::string ended;
    input.onEndEdit.Subscribe(&host, 3, [&](const std::string& s) { ended = s; });
    host.Tap(in);
    ASSERT_TRUE(input.IsFocused());
    // The letter must be dropped, leaving "12". The frame stepped before Backspace lets the text
    // arrive first, so the key removes the 2; adding 7 then gives "17". Had the letter been kept,
    // the result would be "1a7".
    host.Rt().GetInput().QueueText("1a2");
    host.Step();
    host.PressKey(Key::Backspace);
    host.Rt().GetInput().QueueText("7");
    host.Step();
    host.PressKey(Key::Enter);
    EXPECT_EQ(ended, "17");
}

}  // namespace
