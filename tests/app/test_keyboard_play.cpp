// Playing with the keyboard alone. In the menus: Tab and Shift+Tab walk the buttons in reading order, the arrows go
// to the nearest one that way, Enter and Space press, the ring shows where the focus is, and the dialog in front
// owns the focus. In a level: a number key picks a piece up, the arrows carry it over the board with the same
// outline a finger gets, Enter drops it, Escape sends it home, and a placed piece is picked up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSceneFixture.h"
#include "app/LevelSceneFixture.h"
#include "engine/KeyFocus.h"
#include "game/board/PieceKeys.h"
#include "game/board/TrayKeys.h"

namespace {

using engine::Key;

bool Within(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

class KeyboardMenus : public scenetest::GameScenes {
protected:
    engine::KeyFocus& Focus() { return host.Rt().GetInput().Focus(); }
    void Press(Key key) {
        host.PressKey(key);
        host.Step();
    }
    bool RingShown() {
        engine::GameObject* ring = host.Find("FocusRing");
        return ring && ring->ActiveInHierarchy();
    }
    // Tab until the named object has the focus; false when a whole round does not reach it.
    bool TabTo(const std::string& name) {
        for (size_t i = 0; i <= Focus().Focusables().size() + 1; ++i) {
            if (Focus().Focused() && Focus().Focused()->Name() == name) return true;
            Press(Key::Tab);
        }
        return false;
    }
};

TEST_F(KeyboardMenus, TabWalksTheButtonsInReadingOrderAndEnterPresses) {
    EXPECT_FALSE(RingShown()) << "no ring before a key";
    const std::vector<engine::GameObject*> order = Focus().Focusables();
    ASSERT_GE(order.size(), 4u);
    auto top = [](engine::GameObject* o) { return engine::WorldRectOf(*o).y + engine::WorldRectOf(*o).h / 2; };
    for (size_t i = 1; i < order.size(); ++i) EXPECT_GE(top(order[i - 1]) + 0.2f, top(order[i])) << "top to bottom";

    Press(Key::Tab);
    EXPECT_EQ(Focus().Focused(), order.front());
    EXPECT_TRUE(RingShown());
    const engine::Rect ring = engine::WorldRectOf(*host.Find("FocusRing"));
    const engine::Rect button = engine::WorldRectOf(*order.front());
    EXPECT_LT(ring.x, button.x);
    EXPECT_GT(ring.x + ring.w, button.x + button.w) << "the ring goes round the button";
    for (size_t i = 1; i < order.size(); ++i) Press(Key::Tab);
    EXPECT_EQ(Focus().Focused(), order.back());
    Press(Key::Tab);
    EXPECT_EQ(Focus().Focused(), order.front()) << "round again";
    Press(Key::BackTab);
    EXPECT_EQ(Focus().Focused(), order.back()) << "Shift+Tab goes back";

    // The arrows: Down from the top row leaves it; Up comes back up.
    Press(Key::Tab);
    Press(Key::Down);
    EXPECT_LT(top(Focus().Focused()), top(order.front()));
    Press(Key::Up);
    EXPECT_GT(top(Focus().Focused()) + 0.2f, top(order.front()));

    ASSERT_TRUE(TabTo("PlayButton"));
    Press(Key::Enter);
    EXPECT_TRUE(Settled(Scene::WorldSelection)) << "Enter pressed Play";
    // The focus went with the home screen; the next Tab finds this screen's buttons.
    Press(Key::Tab);
    ASSERT_NE(Focus().Focused(), nullptr);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::WorldSelection));
}

TEST_F(KeyboardMenus, TheDialogInFrontOwnsTheFocusAndEscapeStaysTheBackKey) {
    ASSERT_TRUE(TabTo("SettingsButton"));
    Press(Key::Space);
    host.StepSeconds(0.5);
    ASSERT_TRUE(Showing(DialogType::Settings)) << "Space pressed the settings button";
    const engine::GameObject& dialog = DialogController::Instance()->current()->gameObject();
    EXPECT_TRUE(Within(Focus().Focused(), dialog)) << "the focus moved into the dialog as it opened";
    EXPECT_TRUE(RingShown());
    const std::vector<engine::GameObject*> inDialog = Focus().Focusables();
    ASSERT_FALSE(inDialog.empty());
    for (engine::GameObject* o : inDialog) EXPECT_TRUE(Within(o, dialog)) << o->Name() << " lies under the dialog";
    for (size_t i = 0; i < inDialog.size() + 2; ++i) {
        Press(Key::Tab);
        EXPECT_TRUE(Within(Focus().Focused(), dialog));
    }
    Press(Key::Escape);
    host.StepSeconds(0.5);
    EXPECT_FALSE(Showing(DialogType::Settings));
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::Home)) << "one Escape closes one dialog";
    Press(Key::Tab);
    EXPECT_FALSE(Within(Focus().Focused(), dialog));
    ASSERT_NE(Focus().Focused(), nullptr);

    // The pointer takes over: the ring goes until the next key.
    host.Tap(engine::Vec3{0, 0, 0});
    host.Step();
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(Focus().Focused(), nullptr);
}

using boardtest::LevelSceneTest;

class KeyboardLevel : public LevelSceneTest {
protected:
    engine::KeyFocus& Focus() { return host->Rt().GetInput().Focus(); }
    void Press(Key key) {
        host->PressKey(key);
        host->Step();
    }
    PieceKeys& Keys(Piece& p) { return *p.gameObject().GetComponent<PieceKeys>(); }
    int NumberOf(Piece& p) {
        const auto order = TrayKeys::InKeyOrder(Board());
        return static_cast<int>(std::find(order.begin(), order.end(), &p) - order.begin()) + 1;
    }
    // Carries a held piece's anchor onto the slot with the arrows alone.
    void CarryTo(Piece& p, glm::vec2 address) {
        ASSERT_TRUE(Keys(p).Carried());
        for (Key arrow : PieceKeys::ArrowsBetween(Board(), *Keys(p).CurrentSlot(), Slot(address))) Press(arrow);
        ASSERT_EQ(Keys(p).CurrentSlot(), &Slot(address));
    }
    // The outline: where the highlight markers stand.
    std::vector<glm::vec2> Outline() {
        std::vector<glm::vec2> at;
        engine::GameObject* highlights = host->Find("Highlights");
        if (!highlights) return at;
        for (const auto& child : highlights->Children())
            if (child->ActiveSelf()) at.push_back({child->WorldPosition().x, child->WorldPosition().y});
        std::sort(at.begin(), at.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        return at;
    }
};

TEST_F(KeyboardLevel, ANumberKeyPicksUpTheArrowsCarryAndEnterDrops) {
    Start();
    Piece& first = P(0);
    Press(engine::DigitKey(NumberOf(first)));
    EXPECT_TRUE(Keys(first).Carried());
    EXPECT_EQ(first.status, Piece::Status::Dragging);
    EXPECT_EQ(Focus().Focused(), &first.gameObject());
    CarryTo(first, {0, 0});
    EXPECT_NEAR(Anchor(first).x, SlotWorld({0, 0}).x, 1e-4f);
    EXPECT_NEAR(Anchor(first).y, SlotWorld({0, 0}).y, 1e-4f);
    const std::vector<glm::vec2> byKeys = Outline();
    EXPECT_EQ(byKeys.size(), 2u) << "the outline of the two cells it would cover";
    Press(Key::Enter);
    ASSERT_TRUE(Settle(first));
    EXPECT_EQ(first.status, Piece::Status::OnBoard);
    EXPECT_EQ(first.boardPositions, (std::vector<glm::vec2>{{0, 0}, {0, 1}}));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Select", "OnBoard"})) << "the sounds of a drag";

    // A placed piece is picked up again from its own place, with the same outline; Escape sends it home.
    Press(engine::DigitKey(NumberOf(first)));
    ASSERT_TRUE(Keys(first).Carried());
    EXPECT_EQ(Keys(first).CurrentSlot(), &Slot({0, 0}));
    EXPECT_EQ(Outline(), byKeys);
    Press(Key::Escape);
    ASSERT_TRUE(Settle(first));
    EXPECT_EQ(first.status, Piece::Status::OnBottom);

    // A finger holding it at the same place shows the same outline.
    host->PointerDown(Anchor(first));
    host->Step();
    const glm::vec3 finger = SlotWorld({0, 0}) - first.beginPosition - first.upDelta + first.beginTouchPosition;
    host->PointerMove(finger);
    host->Step();
    EXPECT_EQ(Outline(), byKeys);
    host->PointerUp(finger);
    host->Step();
    ASSERT_TRUE(Settle(first));
    EXPECT_EQ(first.status, Piece::Status::OnBoard);

    Piece& second = P(1);
    Press(engine::DigitKey(NumberOf(second)));
    CarryTo(second, {1, 0});
    Press(Key::Space);
    ASSERT_TRUE(Settle(second));
    EXPECT_FALSE(GameState::canPlay) << "the board is full";
}

TEST_F(KeyboardLevel, EscapeTabAndThePointerSendACarriedPieceHomeAndAMisfitStaysInHand) {
    struct Case {
        const char* name;
        Key key;  // Other: a pointer press instead
        bool pauseOpens;
    };
    const Case cases[] = {
        {"Escape", Key::Escape, false},
        {"Tab", Key::Tab, false},
        {"a pointer press", Key::Other, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Piece& piece = P(0);
        Press(engine::DigitKey(NumberOf(piece)));
        ASSERT_TRUE(Keys(piece).Carried());
        if (c.key == Key::Other) {
            host->Tap(SlotWorld({1, 1}));
        } else {
            Press(c.key);
        }
        ASSERT_TRUE(Settle(piece));
        EXPECT_EQ(piece.status, Piece::Status::OnBottom);
        EXPECT_FALSE(Keys(piece).Carried());
        EXPECT_FALSE(DialogController::Instance()->IsDialogShowing()) << "the key went to the piece alone";
        EXPECT_TRUE(Outline().empty());
    }
    // Escape with nothing in hand is the back key again.
    Press(Key::Escape);
    host->Step(2);
    ASSERT_NE(DialogController::Instance(), nullptr);
    EXPECT_TRUE(DialogController::Instance()->IsDialogShowing()) << "the pause dialog";
    Press(Key::Escape);
    host->StepSeconds(0.5);

    // The decoy fits nowhere once the board has no room for it: Enter keeps it in hand.
    Piece& first = P(0);
    Press(engine::DigitKey(NumberOf(first)));
    CarryTo(first, {0, 0});
    Press(Key::Enter);
    ASSERT_TRUE(Settle(first));
    Piece& decoy = P(2);
    Press(engine::DigitKey(NumberOf(decoy)));
    CarryTo(decoy, {0, 0});
    EXPECT_TRUE(Outline().size() < decoy.tiles.size());
    Press(Key::Enter);
    host->Step(3);
    EXPECT_TRUE(Keys(decoy).Carried());
    EXPECT_EQ(decoy.status, Piece::Status::Dragging);
    Press(Key::Escape);
    ASSERT_TRUE(Settle(decoy));
    EXPECT_EQ(decoy.status, Piece::Status::OnBottom);
}

TEST_F(KeyboardLevel, TabReachesThePiecesFirstAndEnterPicksTheFocusedOneUp) {
    Start();
    Press(Key::Tab);
    ASSERT_NE(Focus().Focused(), nullptr);
    Piece* focused = Focus().Focused()->GetComponent<Piece>();
    ASSERT_NE(focused, nullptr) << "a piece before the buttons";
    Press(Key::Enter);
    EXPECT_TRUE(Keys(*focused).Carried());
    Press(Key::Escape);
    ASSERT_TRUE(Settle(*focused));
    // The arrows pick a focused piece up as well.
    Press(Key::Right);
    EXPECT_TRUE(Keys(*focused).Carried());
}

}  // namespace
