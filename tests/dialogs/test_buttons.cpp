// The game's buttons: the click sound comes first, the sprite toggle, the button that opens a dialog, and the
// sounds of the yes/no and OK dialogs.
#include <gtest/gtest.h>

#include "dialogs/ButtonOpenDialog.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogLayer.h"
#include "dialogs/MyButton.h"
#include "dialogs/OkDialog.h"
#include "dialogs/TButton.h"
#include "dialogs/UiTestSupport.h"
#include "dialogs/YesNoDialog.h"
#include "engine/Audio.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "services/audio/AudioManager.h"
#include "services/audio/Sound.h"

using namespace services;

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Stands in for the mixer: writes down each clip it is asked to play.
class RecordingPlayer : public SoundPlayer {
public:
    // Null until SetUp points it at the fixture's log; Play skips recording while it is null.
    Log* log = nullptr;
    void Play() override {
        // The prefix keeps sounds apart from the "action", "listener" or "yes" entries that share
        // the log, so one comparison checks both what happened and in which order. A clip named
        // "button" is written as "sound:button".
        if (log && Clip()) log->push_back("sound:" + Clip()->Name());
    }
    // Reports idle even right after Play, since nothing is really played and no clip has a length
    // to wait for.
    bool IsPlaying() const override { return false; }
};

// Gives each test a host, an audio object whose only player writes to the log, and a canvas for
// buttons. Sounds, callbacks and listeners all append to that one log, which is what makes their
// order testable.
class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Ok());
        GameObject& audioObject = GameObject::Create("audio");
        auto& player = audioObject.AddComponent<RecordingPlayer>();
        player.log = &log;
        auto& audio = audioObject.AddComponent<AudioManager>();
        audio.SetAudioSources({&player});
        audio.Init(&logger);
        auto& sound = audioObject.AddComponent<Sound>();
        // This clip's name is where the "sound:button" in the expected logs comes from.
        sound.buttonClips = {AudioClip::Placeholder("button")};
        canvas = &GameObject::Create("canvas");
        // At this scale the 720x1280 canvas spans 7.2 by 12.8 world units.
        canvas->localScale = {0.01f, 0.01f, 1};
        canvas->size = {720, 1280};
    }
    template <typename B>
    B& MakeButton(const std::string& name) {
        GameObject& o = GameObject::Create(name, canvas);
        o.size = {200, 120};
        // The image goes on before the button component, so it is already there when B is added;
        // the toggle test reads its sprite back from the same object.
        o.AddComponent<Image>();
        return o.AddComponent<B>();
    }

    HeadlessHost host;
    uitest::RecordingLogger logger;
    Log log;
    GameObject* canvas = nullptr;
};

// Set log before the first click: unlike the player, this class does not check it for null.
class CountingButton : public MyButton {
public:
    Log* log = nullptr;

protected:
    void OnButtonClick() override { log->push_back("action"); }
};

TEST_F(Buttons, EveryClickPlaysTheButtonSoundBeforeAnythingElse) {
    auto& button = MakeButton<CountingButton>("button");
    button.log = &log;
    button.onClick.Subscribe(this, 1, [this] { log.push_back("listener"); });
    host.Step();
    host.Tap(button.gameObject());
    EXPECT_EQ(log, (Log{"sound:button", "action", "listener"}));
}

TEST_F(Buttons, SpriteToggleShowsItsState) {
    auto& toggle = MakeButton<TButton>("toggle");
    toggle.on = Sprite::FromSvgText("on", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    toggle.off = Sprite::FromSvgText("off", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    host.Step();
    auto* image = toggle.gameObject().GetComponent<Image>();
    EXPECT_EQ(image->sprite, toggle.on);
    host.Tap(toggle.gameObject());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(image->sprite, toggle.off);
    // Set from code, the sprite changes without another frame and no sound is added: the log below
    // still holds just the tap's one.
    toggle.SetIsOn(true);
    EXPECT_EQ(image->sprite, toggle.on);
    EXPECT_EQ(log, (Log{"sound:button"}));
}

TEST_F(Buttons, OpenDialogButtonUsesItsTypeAndMode) {
    DialogController& controller = ui::BuildDialogLayer();
    // The look is {animated, canDestroyed}: with no animation, the test can check what is showing
    // straight after Click, with no frames in between.
    controller.SetTemplate(DialogType::Rate, uitest::PlainTemplate({false, true}));
    controller.SetTemplate(DialogType::GDPR, uitest::PlainTemplate({false, true}));
    auto& rate = MakeButton<ButtonOpenDialog>("rate");
    rate.dialogType = DialogType::Rate;
    host.Step();
    rate.Click();
    ASSERT_TRUE(controller.IsDialogShowing(DialogType::Rate));
    // The same button is reused: its type and mode are read at the click, so changing the fields
    // is enough.
    rate.dialogType = DialogType::GDPR;
    rate.Click();  // DONT_SHOW_IF_OTHERS_SHOWING: the Rate dialog stays
    EXPECT_TRUE(controller.IsDialogShowing(DialogType::Rate));
    rate.dialogShow = DialogShow::OVER_CURRENT;
    rate.Click();
    EXPECT_TRUE(controller.IsDialogShowing(DialogType::GDPR));
    // OVER_CURRENT adds to the open dialogs instead of replacing them, so Rate and GDPR are both
    // counted.
    EXPECT_EQ(controller.Dialogs().size(), 2u);
}

TEST_F(Buttons, YesNoAndOkDialogsCallBackThenClose) {
    // The name also picks the class built in the loop, so it must agree with the static_cast in
    // press: only "ok" gets an OkDialog.
    struct Case {
        const char* name;
        std::function<void(Dialog&)> press;
        Log expected;
    };
    const Case cases[] = {
        {"yes", [](Dialog& d) { static_cast<YesNoDialog&>(d).OnYesClick(); }, {"yes", "sound:button", "sound:button"}},
        {"no", [](Dialog& d) { static_cast<YesNoDialog&>(d).OnNoClick(); }, {"no", "sound:button", "sound:button"}},
        {"ok",
         [](Dialog& d) { static_cast<OkDialog&>(d).OnOkClick(); },
         {"sound:button", "ok", "sound:button", "sound:button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's log, so entries of the previous one must go first.
        log.clear();
        GameObject& root = GameObject::Create("dialog");
        Dialog* dialog = nullptr;
        if (std::string(c.name) == "ok") {
            auto& ok = root.AddComponent<OkDialog>();
            ok.onOkClick = [this] { log.push_back("ok"); };
            dialog = &ok;
        } else {
            auto& yesNo = root.AddComponent<YesNoDialog>();
            yesNo.onYesClick = [this] { log.push_back("yes"); };
            yesNo.onNoClick = [this] { log.push_back("no"); };
            dialog = &yesNo;
        }
        dialog->Show();
        c.press(*dialog);
        // The last sound is the close's own.
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(dialog->IsShowing());
        host.Step();
    }
}

}  // namespace
