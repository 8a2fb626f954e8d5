// The toast queue, the screen fader dropping requests while it fades, and the list splitter.
#include <gtest/gtest.h>

#include "dialogs/CUtils.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogLayer.h"
#include "dialogs/ScreenFader.h"
#include "dialogs/Toast.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// Reads the runtime's clock. The tests compare differences between two readings, so its value at
// the start doesn't matter.
double Now(HeadlessHost& host) { return host.Rt().Time().time; }

TEST(Toast, QueuedMessagesShowOneAfterTheOtherEachForItsTime) {
    HeadlessHost host;
    Toast& toast = ui::BuildToast();
    host.Step();
    GameObject* background = toast.backgroundTransform.Get();
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->ActiveSelf());

    const double start = Now(host);
    toast.ShowMessage("first", 1.0);
    toast.ShowMessage("second", 2.0);
    EXPECT_TRUE(toast.IsShowing());
    // The first message has already left the queue and is the current one, so only the second
    // still counts as queued.
    EXPECT_EQ(toast.QueuedCount(), 1u);
    host.Step();
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_EQ(toast.messageTransform->GetComponent<Text>()->GetText(), "first");

    // first: 1 s shown, then 1 s hiding; only then does the second appear.
    ASSERT_TRUE(host.StepUntil([&] { return toast.CurrentMessage() == "second"; }, 600));
    EXPECT_NEAR(Now(host) - start, 2.0, 0.1);
    host.Step();
    EXPECT_EQ(toast.messageTransform->GetComponent<Text>()->GetText(), "second");
    EXPECT_EQ(toast.QueuedCount(), 0u);

    ASSERT_TRUE(host.StepUntil([&] { return !toast.IsShowing(); }, 600));
    // The first message takes 2.0 s in all. The second adds its own 2.0 s and then HIDE_TIME,
    // because IsShowing stays true until the hide has ended.
    EXPECT_NEAR(Now(host) - start, 2.0 + 2.0 + Toast::HIDE_TIME, 0.1);
    EXPECT_FALSE(background->ActiveSelf());
}

// High on the screen unless that covers the dialog in front or its ribbon; then above it or below it, where the
// screen leaves room.
TEST(Toast, ShowsClearOfTheDialogInFront) {
    struct Case {
        const char* what;
        float height, panelBottom, panelTop, y;
    };
    // The expected y is the toast's centre. Below a panel ending at -470 come a gap of 16 and half
    // of the height 92, which gives -532; at height 130 the half is 65, which gives -551. Above a
    // panel the ribbon's 60 counts as well: 300 + 60 + 16 + 46 = 422.
    for (const Case& c : {Case{"a short dialog leaves the top free", 92, -260, 260, Toast::HIGH_Y},
                          Case{"a tall one: below its panel", 92, -470, 470, -470 - 16 - 46},
                          Case{"two lines below it", 130, -470, 470, -470 - 16 - 65},
                          Case{"a low one: above its ribbon", 92, -600, 300, 300 + 60 + 16 + 46},
                          Case{"no room anywhere: high", 92, -600, 600, Toast::HIGH_Y}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(Toast::PlaceClearOf(c.height, c.panelBottom, c.panelTop), c.y);
    }

    // In the game: a tall dialog's title stays in view while a message shows.
    HeadlessHost host;
    DialogController& dialogs = ui::BuildDialogLayer();
    Toast& toast = ui::BuildToast();
    DialogTemplate tall;
    tall.build = [](GameObject& root) -> Dialog* {
        // A panel 940 tall around the centre spans -470 to 470, the same edges as the tall case in
        // the table.
        ui::kit::BuildFrame(root, "Chest/Opened", 940);
        return &root.AddComponent<Dialog>();
    };
    host.Step();
    dialogs.ShowDialog(dialogs.CreateDialog(tall), DialogShow::REPLACE_CURRENT);
    toast.ShowMessage("Keys! Collect 100 to open a chest.", 3.0);
    host.StepSeconds(0.5);
    // Half the height is read from the background instead of being fixed at 46, so the check holds
    // for whatever height the text gives it.
    EXPECT_FLOAT_EQ(toast.ShownY(), -470 - 16 - toast.backgroundTransform->size.y / 2);
    EXPECT_NEAR(toast.backgroundTransform->localPosition.y, toast.ShownY(), 0.5f);
    dialogs.current()->Close();
    // With the 0.5 s above this makes 4.5 s, longer than the message's 3.0 s and its hide of 1 s.
    // If the first message were still up, the next one would be queued instead of placed.
    host.StepSeconds(4.0);
    toast.ShowMessage("Again, with nothing in front", 1.0);
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(toast.ShownY(), Toast::HIGH_Y);
}

TEST(Toast, BackgroundFitsTheMessage) {
    HeadlessHost host;
    Toast& toast = ui::BuildToast();
    host.Step();
    toast.ShowMessage("OK", 1.0);
    host.Step();
    const float shortWidth = toast.backgroundTransform->size.x;
    // Long enough for 1 s shown and 1 s hiding, so the long message starts at once and the width
    // read below belongs to it.
    host.StepSeconds(2.5);
    toast.ShowMessage("A much longer message for the player to read", 1.0);
    host.Step();
    const float longWidth = toast.backgroundTransform->size.x;
    EXPECT_GT(shortWidth, Toast::PADDING);
    EXPECT_GT(longWidth, shortWidth + 200);
    EXPECT_LE(longWidth, Toast::MAX_TEXT_WIDTH + Toast::PADDING);
}

class FaderScenes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Ok());
        for (int i = 0; i < 3; ++i)
            host.Rt().RegisterScene(i, "scene" + std::to_string(i), [] { GameObject::Create("content"); });
        host.Rt().LoadSceneNow(0);
        // The fader is made while scene 0 is active, and the pointer is used again after other
        // scenes have loaded. That works only because the fader outlives a scene load, which the
        // first test checks through Instance().
        fader = &ScreenFader::Ensure();
        host.Step();
    }
    HeadlessHost host;
    ScreenFader* fader = nullptr;
};

TEST_F(FaderScenes, RequestsDuringAFadeAreDroppedAndTheSceneLoadsAfterTheFadeOut) {
    const double start = Now(host);
    CUtils::LoadScene(1, true);
    EXPECT_FALSE(fader->IsFinished());
    host.StepSeconds(0.1);
    CUtils::LoadScene(2, true);  // dropped
    ASSERT_TRUE(host.StepUntil([&] { return host.Rt().ActiveSceneIndex() == 1; }, 120));
    // The scene changes when the fade-out ends, one DURATION after the request. The fade-in takes
    // another, hence twice DURATION further down.
    EXPECT_NEAR(Now(host) - start, ScreenFader::DURATION, 0.03);
    auto* image = fader->gameObject().GetComponent<Image>();
    EXPECT_TRUE(image->Enabled());  // now fading in

    CUtils::LoadScene(2, true);  // still dropped: the fade-in runs
    ASSERT_TRUE(host.StepUntil([&] { return fader->IsFinished(); }, 120));
    EXPECT_NEAR(Now(host) - start, 2 * ScreenFader::DURATION, 0.05);
    EXPECT_FALSE(image->Enabled());
    host.StepSeconds(0.5);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), 1);

    // Idle again: the next request goes through; the fader survived the load.
    EXPECT_EQ(ScreenFader::Instance(), fader);
    CUtils::LoadScene(2, true);
    ASSERT_TRUE(host.StepUntil([&] { return host.Rt().ActiveSceneIndex() == 2; }, 120));
}

TEST_F(FaderScenes, WithoutTheFaderTheSceneLoadsAtTheEndOfTheFrame) {
    CUtils::LoadScene(2, false);
    // Still 0, because the load waits for the step: code that follows LoadScene runs on in the old
    // scene.
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), 0);
    host.Step();
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), 2);
    EXPECT_TRUE(fader->IsFinished());
}

TEST(CUtils, BuildListFromStringSkipsEmptyPieces) {
    struct Case {
        const char* text;
        char split;
        std::vector<std::string> pieces;
    };
    // Only the given separator splits: "0,1-2,3-" cut at '-' keeps its commas, and the empty piece
    // after the last '-' is dropped.
    const Case cases[] = {
        {"a||b", '|', {"a", "b"}},
        {"", '|', {}},
        {"|-|", '|', {"-"}},
        {"0,1-2,3-", '-', {"0,1", "2,3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUtils::BuildListFromString<std::string>(c.text, c.split), c.pieces) << c.text;
    // Besides the empty piece, "x" is left out because it is no number; it does not turn into 0.
    EXPECT_EQ(CUtils::BuildListFromString<int>("3;;-4;x;7", ';'), (std::vector<int>{3, -4, 7}));
}

TEST(CUtils, StorePageCarriesThePackageIdAsOneQueryValue) {
    EXPECT_EQ(CUtils::StoreAddress("com.example.game"),
              std::string(CUtils::DEFAULT_STORE_DETAILS_URL) + "?id=com.example.game");
    // Unescaped, the '&' would end the id and begin a second query parameter.
    EXPECT_EQ(CUtils::StoreAddress("a&b=c d"), std::string(CUtils::DEFAULT_STORE_DETAILS_URL) + "?id=a%26b%3Dc%20d");
}

}  // namespace
