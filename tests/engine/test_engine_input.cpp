// Pointer routing, events, and what the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// Sends taps and drags to overlapping boxes and checks who receives them, then covers event
// handler identity and the colours of a rendered frame. Each Catcher writes "name:event" into a
// log owned by the test, so one list shows both the receiver and the order. Its log pointer must
// be set before any pointer event arrives, as the handlers use it unchecked. Apart from the
// rendered frame, the scenes have no canvas, so sizes and positions are in world units.
struct Catcher : Component, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnPointerDown(PointerEventData&) override { log->push_back(name + ":down"); }
    void OnDrag(PointerEventData&) override { log->push_back(name + ":drag"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name + ":up"); }
};

GameObject& Box(const std::string& name, Vec3 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = GameObject::Create(name, parent);
    o.localPosition = pos;
    o.size = size;
    o.AddComponent<Image>();
    return o;
}

TEST(Pointer, GoesToTopMostAndBubblesToHandler) {
    HeadlessHost host;
    std::vector<std::string> log;
    GameObject& below = Box("below", {0, 0, 0}, {2, 2});
    auto& cb = below.AddComponent<Catcher>();
    cb.log = &log;
    cb.name = "below";
    // Spans x from -0.5 to 1.5 while "below" spans -1 to 1, so the two overlap from -0.5 to 1 and
    // the later one has to win there.
    GameObject& above = Box("above", {0.5f, 0, 0}, {2, 2});
    auto& ca = above.AddComponent<Catcher>();
    ca.log = &log;
    ca.name = "above";
    // A child without a handler over "above": its events bubble to "above".
    Box("decoration", {0, 0, 0}, {0.5f, 0.5f}, &above);

    // The press at x = 0.6 lands on the decoration, which covers 0.25 to 0.75. The drag ends at
    // 1.2, outside the decoration but still within "above", and the events must keep going to
    // "above" throughout.
    host.Drag({0.6f, 0, 0}, {1.2f, 0.3f, 0}, 3);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "above:down");
    EXPECT_EQ(log.back(), "above:up");
    // rfind with start 0 can match only at the beginning, so this is a starts-with test: no entry
    // may come from "below".
    for (auto& entry : log) EXPECT_EQ(entry.rfind("above", 0), 0u) << entry;

    log.clear();
    host.Tap({-0.9f, 0, 0});  // only "below" is there
    EXPECT_EQ(log, (std::vector<std::string>{"below:down", "below:up"}));
}

TEST(Pointer, OpacityGroupCanLetTouchesThrough) {
    HeadlessHost host;
    std::vector<std::string> log;
    GameObject& below = Box("below", {0, 0, 0}, {2, 2});
    auto& cb = below.AddComponent<Catcher>();
    cb.log = &log;
    cb.name = "below";
    // Covers "below" completely and has no handler of its own or on a parent. If it took the
    // touch, the log would stay empty.
    GameObject& overlay = Box("overlay", {0, 0, 0}, {2, 2});
    overlay.AddComponent<CanvasGroup>().blocksRaycasts = false;
    host.Tap({0, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"below:down", "below:up"}));
}

TEST(ButtonClick, ClickOnlyWhenReleasedOverTheButton) {
    HeadlessHost host;
    GameObject& b = Box("button", {0, 0, 0}, {1, 1});
    auto& button = b.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe(&host, 1, [&] { ++clicks; });
    host.Tap({0, 0, 0});
    EXPECT_EQ(clicks, 1);
    // The button reaches 0.5 from its centre, so (2, 2) is well outside it when the pointer is
    // released.
    host.Drag({0, 0, 0}, {2, 2, 0});  // dragged off: no click
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    host.Tap({0, 0, 0});
    EXPECT_EQ(clicks, 1);
}

// Has two members of the same signature, so a subscription to one can be told from the other only
// by the member itself.
struct Listener {
    int calls = 0;
    void OnEvent(int) { ++calls; }
    void Other(int) {}
};

TEST(Events, HandlersCompareByObjectAndMember) {
    Event<int> e;
    Listener a, b;
    e.Subscribe(&a, &Listener::OnEvent);
    EXPECT_TRUE(e.Contains(&a, &Listener::OnEvent));
    EXPECT_FALSE(e.Contains(&b, &Listener::OnEvent));
    EXPECT_FALSE(e.Contains(&a, &Listener::Other));
    // Subscribing the same pair twice is allowed and counts twice: one Invoke then calls a two
    // times and b once.
    e.Subscribe(&a, &Listener::OnEvent);
    e.Subscribe(&b, &Listener::OnEvent);
    e.Invoke(1);
    EXPECT_EQ(a.calls, 2);
    e.Unsubscribe(&a, &Listener::OnEvent);  // removes one of the two
    e.Invoke(1);
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(b.calls, 2);
    e.Unsubscribe(&a, &Listener::Other);  // not subscribed: no effect
    // Of three subscriptions one was removed, and the unmatched removal took nothing: one for a
    // and one for b are left.
    EXPECT_EQ(e.Count(), 2u);
}

TEST(Screen, DrawsWhatTheSceneHolds) {
    HeadlessHost host(std::string(), 180, 320);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {720, 1280};
    GameObject& red = GameObject::Create("red", &canvas);
    red.size = {360, 640};
    // Centred at (-180, 320) with size 360 by 640, it fills the canvas's upper-left quarter. At
    // 180 pixels across 720 units, a unit is a quarter pixel, so its centre is at pixel ((360 -
    // 180) / 4, (640 - 320) / 4) = (45, 80), the point checked below. Output y runs downwards.
    red.localPosition = {-180, 320, 0};
    red.AddComponent<Image>(Sprite::White(), Color{1, 0, 0, 1});
    GameObject& label = GameObject::Create("label", &canvas);
    label.size = {700, 200};
    label.localPosition = {0, -300, 0};
    label.AddComponent<Text>("Hexfit", 120, FontStyle::Display);
    host.Step();
    const std::string path = host.DataDir() + "/shot.png";
    ASSERT_TRUE(host.Screenshot(path));
    auto pixels = host.Rt().Device().ReadPixels();
    ASSERT_TRUE(pixels);
    // Steps by the pitch, not by width times 4, since rows may be padded, and returns the colour
    // without its alpha.
    auto at = [&](int x, int y) {
        const uint8_t* p = static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(45, 80), (std::array<int, 3>{255, 0, 0}));  // upper-left quarter is red
    EXPECT_NE(at(135, 80), (std::array<int, 3>{255, 0, 0}));
    // The label leaves white pixels in its band.
    int white = 0;
    // The label's centre at y = -300 is pixel row (640 + 300) / 4 = 235, and its 200 units cover
    // rows 210 to 260. The scan stays inside that band.
    for (int y = 220; y < 250; ++y)
        for (int x = 20; x < 160; ++x) {
            // Counts near-white pixels only, so the softened edges of the letters are left out.
            auto c = at(x, y);
            if (c[0] > 230 && c[1] > 230 && c[2] > 230) ++white;
        }
    EXPECT_GT(white, 50);
}

}  // namespace
