// The toast keeps off what an open dialog shows: it stands in a free band above or below the dialog's box, or waits
// until there is room.
#include <gtest/gtest.h>

#include "dialogs/DialogController.h"
#include "dialogs/DialogLayer.h"
#include "dialogs/Toast.h"
#include "dialogs/ToastPlacement.h"
#include "dialogs/UiTestSupport.h"
#include "engine/HeadlessHost.h"
#include "engine/KeyFocus.h"

using namespace engine;

namespace {

TEST(ToastPlacement, TakesTheFreeBandNearestTheUsualHeight) {
    const VerticalSpan screen{-640, 640};
    struct Case {
        const char* name;
        std::vector<VerticalSpan> covered;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"nothing in the way", {}, 400.0f},
        {"a box lower down", {{-300, 300}}, 400.0f},
        {"a box under the usual height, room above it", {{-380, 430}}, 492.0f},
        {"no room above, room below", {{-100, 600}}, -162.0f},
        {"two boxes, the gap between them", {{-600, 200}, {380, 640}}, 318.0f},
        {"a gap too narrow", {{-640, 300}, {400, 640}}, std::nullopt},
        {"the whole screen", {{-700, 700}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> y = PlaceInFreeBand(400, 92, 16, screen, c.covered);
        ASSERT_EQ(y.has_value(), c.expected.has_value());
        if (y) {
            EXPECT_NEAR(*y, *c.expected, 0.01);
        }
    }
}

// A dialog whose panel (with its ribbon title) stands at panelY, panelHeight tall.
DialogTemplate TitledTemplate(float panelHeight, float panelY) {
    return MakeDialogTemplate<Dialog>([panelHeight, panelY](GameObject& root) {
        auto frame = ui::kit::BuildFrame(root, "Chest opened", panelHeight, 620, panelY);
        auto& dialog = root.AddComponent<Dialog>();
        ui::kit::AddShowHideAnimation(dialog, frame);
        return &dialog;
    });
}

bool Overlap(const Rect& a, const Rect& b) { return a.y < b.y + b.h && b.y < a.y + a.h; }

class ToastOverDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Ok());
        controller = &ui::BuildDialogLayer();
        toast = &ui::BuildToast();
        host.Step();
    }
    Ref<Dialog> Open(float panelHeight, float panelY) {
        Ref<Dialog> dialog = controller->CreateDialog(TitledTemplate(panelHeight, panelY));
        controller->ShowDialog(dialog.Get(), DialogShow::STACK);
        host.StepSeconds(0.5);  // shown in full
        return dialog;
    }
    // The dialog's panel, ribbon and close button, as drawn.
    static std::vector<Rect> BoxParts(Dialog& dialog) {
        std::vector<Rect> parts;
        for (const auto& part : dialog.gameObject().Children()) {
            if (part->Name() == "Blocker") continue;
            parts.push_back(WorldRectOf(*part));
            for (const auto& piece : part->Children()) parts.push_back(WorldRectOf(*piece));
        }
        return parts;
    }
    HeadlessHost host{"", 270, 480};
    DialogController* controller = nullptr;
    Toast* toast = nullptr;
};

TEST_F(ToastOverDialogs, ARaisedToastStandsClearOfTheDialogsTitleAndBox) {
    struct Case {
        const char* name;
        float panelHeight, panelY;
    };
    // Boxes that reach the toast's usual height: one leaves room above its ribbon, one only below its box.
    const Case cases[] = {{"room above", 760, -40}, {"room below", 760, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Dialog> dialog = Open(c.panelHeight, c.panelY);
        toast->ShowMessage("Your chest is ready: tap it to open it!", 3.0);
        host.StepSeconds(0.5);
        ASSERT_TRUE(toast->IsShowing());
        ASSERT_TRUE(toast->backgroundTransform->ActiveInHierarchy());
        const Rect shown = WorldRectOf(*toast->backgroundTransform);
        for (const Rect& part : BoxParts(*dialog)) EXPECT_FALSE(Overlap(shown, part));
        controller->CloseCurrentDialog();
        host.StepSeconds(5);
        ASSERT_FALSE(toast->IsShowing());
    }
}

// The screen's first tip is up when the player opens a dialog at once: the tip makes way for its title.
TEST_F(ToastOverDialogs, AShownToastMovesClearOfADialogThatOpensUnderIt) {
    toast->ShowMessage("Your chest is ready: tap it to open it!", 4.0);
    host.StepSeconds(0.5);
    ASSERT_NEAR(toast->ShownY(), Toast::HIGH_Y, 0.01);

    Ref<Dialog> dialog = Open(760, 150);
    ASSERT_TRUE(toast->IsShowing());
    const Rect shown = WorldRectOf(*toast->backgroundTransform);
    for (const Rect& part : BoxParts(*dialog)) EXPECT_FALSE(Overlap(shown, part));
}

TEST_F(ToastOverDialogs, WithNoFreeBandTheToastWaitsForTheDialogToClose) {
    Ref<Dialog> dialog = Open(1100, 0);
    toast->ShowMessage("Your progress is kept", 3.0);
    host.StepSeconds(1);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_EQ(toast->QueuedCount(), 1u);

    controller->CloseCurrentDialog();
    host.StepSeconds(0.5);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->CurrentMessage(), "Your progress is kept");
    EXPECT_NEAR(toast->ShownY(), Toast::HIGH_Y, 0.01);
}

TEST_F(ToastOverDialogs, AShownToastStepsBackWhenADialogTakesItsRoomAndReturnsWhole) {
    toast->ShowMessage("Your progress is kept", 3.0);
    host.StepSeconds(0.5);
    ASSERT_TRUE(toast->IsShowing());

    Ref<Dialog> dialog = Open(1100, 0);
    host.StepSeconds(Toast::HIDE_TIME + 0.2);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_EQ(toast->QueuedCount(), 1u);

    controller->CloseCurrentDialog();
    host.StepSeconds(0.5);
    ASSERT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->CurrentMessage(), "Your progress is kept");
    // Its full time again, not what was left of it.
    host.StepSeconds(2.5);
    EXPECT_TRUE(toast->IsShowing());
}

}  // namespace
