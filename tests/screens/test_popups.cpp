// The settings and small popups: language, music and sound stored through the settings; the consent notice
// shown once; rating; the quit and pause dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "dialogs/CUtils.h"
#include "dialogs/DialogController.h"
#include "dialogs/UiTestSupport.h"
#include "engine/Controls.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/ScrollRect.h"
#include "game/board/MainController.h"
#include "game/progression/BaseAchiev.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "screens/DialogTable.h"
#include "screens/popups/AchievsPopup.h"
#include "screens/popups/AchievsSource.h"
#include "screens/popups/GameButtons.h"
#include "screens/popups/GdprPopup.h"
#include "screens/popups/LegalTextDialog.h"
#include "screens/popups/PauseDialog.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingsPopup.h"
#include "screens/popups/SimpleToggle.h"
#include "services/audio/AudioManager.h"
#include "services/consent/GdprManager.h"
#include "services/localization/AssetLocalization.h"
#include "support/TempFolder.h"

using namespace services;

using namespace engine;

namespace {

// Seconds of game time given to a dialog to finish opening or closing. Checks on the controller's
// current dialog come after this wait, while a dialog's own IsShowing already turns false during
// the call that closes it.
constexpr double SETTLED = 0.4;

// A localization whose current language is whatever the test says.
class FixedLocalization : public Localization {
public:
    std::string code = "en";
    std::string LocalizeText(std::string_view key) override { return std::string(key); }
    // Stores the code without raising the changed event, so a popup that is already open is not
    // told. The tests below make it read the code again by reopening or re-enabling it.
    void SelectLanguageCode(std::string_view languageCode) override { code = languageCode; }
    std::string CurrentLanguageCode() const override { return code; }
    engine::Event<const std::string&>& LanguageChangedEvent() override { return changed; }
    engine::Event<const std::string&> changed;
};

// Every test gets its own host, an empty services object and a built dialog controller. A test
// adds just the services it needs, and adds them before it opens the popup that reads them.
class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // pointers set below without checking them.
        ASSERT_TRUE(host.Ok());
        services = &GameObject::Create("services");
        controller = &ui::BuildGameUi();
        host.Step();
    }
    // The volumes go into the preferences first, because the audio manager is expected to pick
    // them up when it starts. Calling this after a popup has opened would leave that popup without
    // them.
    AudioManager& AddAudio(float musicVolume, float soundVolume) {
        host.Rt().Prefs().SetFloat(AudioManager::MUSIC_KEY, musicVolume);
        host.Rt().Prefs().SetFloat(AudioManager::AUDIO_KEY, soundVolume);
        auto& audio = services->AddComponent<AudioManager>();
        audio.Init(&logger);
        return audio;
    }
    SettingsPopup* OpenSettings() {
        controller->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
        host.StepSeconds(SETTLED);
        // The cast gives null both when no dialog is showing and when another kind is in front, so
        // callers assert on the result. The pointer belongs to this showing: after Close, call
        // OpenSettings again.
        return dynamic_cast<SettingsPopup*>(controller->current());
    }

    HeadlessHost host{"", 270, 480};  // small frames draw quickly; taps go by world position
    uitest::RecordingLogger logger;
    // Both pointers are borrowed from objects made in the host's runtime; the fixture never
    // deletes them.
    GameObject* services = nullptr;
    DialogController* controller = nullptr;
};

TEST_F(Popups, SettingsShowTheVolumesAsSwitchesAndStoreWhatIsSwitched) {
    AudioManager& audio = AddAudio(0.5f, 1.0f);
    SettingsPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    SimpleToggle* music = settings->_musicToggle.Get();
    SimpleToggle* sound = settings->_soundToggle.Get();
    ASSERT_TRUE(music && sound);
    EXPECT_FALSE(music->Value());  // 0.5 is not full volume
    EXPECT_TRUE(sound->Value());
    EXPECT_FALSE(music->_onStateRoot->ActiveSelf());
    EXPECT_TRUE(music->_offStateRoot->ActiveSelf());

    // Switching on goes to full volume, not back to the stored 0.5: the switch knows only full and
    // silent.
    host.Tap(music->gameObject());
    EXPECT_TRUE(music->Value());
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 1.0f);
    // The fallback of -1 is no volume the test ever sets, so a missing key cannot pass for a
    // stored value. This matters most for the sound below, where the expected value is 0.
    EXPECT_FLOAT_EQ(host.Rt().Prefs().GetFloat(AudioManager::MUSIC_KEY, -1), 1.0f);
    EXPECT_TRUE(music->_onStateRoot->ActiveSelf());

    host.Tap(sound->gameObject());
    EXPECT_FLOAT_EQ(audio.GetAudioVolume(), 0.0f);
    EXPECT_FLOAT_EQ(host.Rt().Prefs().GetFloat(AudioManager::AUDIO_KEY, -1), 0.0f);

    // Shown again, the popup reads the volumes afresh.
    settings->Close();
    host.StepSeconds(SETTLED);
    // The music switch was left on and is changed behind the closed popup, so reading false
    // afterwards shows that the value came from the audio manager. The sound is still 0 from the
    // tap above.
    audio.SetMusicVolume(0);
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->_musicToggle->Value());
    EXPECT_FALSE(settings->_soundToggle->Value());
}

TEST_F(Popups, LanguageDropDownSwitchesAndRemembersTheLanguage) {
    auto& localization = services->AddComponent<AssetLocalization>();
    host.Step();
    SettingsPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    Dropdown* dropdown = settings->_languageDropdown.Get();
    ASSERT_NE(dropdown, nullptr);
    // The index of an entry decides the language, so the order matters as much as the count. The
    // checks here and in the next test tie 2 to German, 3 to Spanish and 4 to Italian.
    ASSERT_EQ(dropdown->options.size(), 6u);
    EXPECT_EQ(dropdown->options[1], "Русский");
    EXPECT_EQ(dropdown->options[5], "简体中文");

    dropdown->SetValue(4);  // the fifth entry, as a tap on it does
    EXPECT_EQ(localization.CurrentLanguageCode(), "it");
    EXPECT_EQ(host.Rt().Prefs().GetString(Localization::SAVE_KEY), "it");
    // The open popup follows the new language.
    EXPECT_EQ(settings->title->GetComponent<Text>()->GetText(), Localization::Localize("Settings/Title"));
    // Guards the check above: if the lookup still gave the plain English word, title and lookup
    // could agree without any change of language.
    EXPECT_NE(Localization::Localize("Settings/Title"), "Settings");

    // The six entries are 0 to 5, so 6 is the first value past the end and -1 the last before the
    // start. The handler is called directly, and both calls must leave the language at Italian.
    settings->OnLanguageDropdownValueChanged(6);
    settings->OnLanguageDropdownValueChanged(-1);
    EXPECT_EQ(localization.CurrentLanguageCode(), "it");
}

// German and Spanish have entries in the list, Portuguese has none. A code without an entry must
// not move the selection, whatever the selection was before.
TEST_F(Popups, UnknownCurrentLanguageLeavesTheDropDownWhereItWas) {
    auto& localization = services->AddComponent<FixedLocalization>();
    localization.code = "de";
    SettingsPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_languageDropdown->Value(), 2);
    settings->Close();
    host.StepSeconds(SETTLED);

    localization.code = "pt";
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // A new copy starts on the first entry and stays there.
    EXPECT_EQ(settings->_languageDropdown->Value(), 0);
    // Switching the same copy off and on makes it read the language again without building a new
    // popup. That is why the last check still finds entry 3 from Spanish, while the new copy above
    // stood on 0.
    settings->gameObject().SetActive(false);
    localization.code = "es";
    settings->gameObject().SetActive(true);
    EXPECT_EQ(settings->_languageDropdown->Value(), 3);
    localization.code = "pt";
    settings->gameObject().SetActive(false);
    settings->gameObject().SetActive(true);
    EXPECT_EQ(settings->_languageDropdown->Value(), 3);
}

TEST_F(Popups, RatingFromThePopupClosesItMarksTheGameAndOpensTheStore) {
    // Makes sure the game starts unrated, so the later true can only come from RateGame.
    EXPECT_FALSE(GameManager::IsGameRated());
    controller->ShowDialog(DialogType::Rate, DialogShow::OVER_CURRENT);
    host.StepSeconds(SETTLED);
    auto* rate = dynamic_cast<RatePopup*>(controller->current());
    ASSERT_NE(rate, nullptr);
    rate->RateGame();
    // Checked before any frame has run: the dialog stops showing within the call itself. The
    // controller is asked only after the closing has had time to finish.
    EXPECT_FALSE(rate->IsShowing());
    EXPECT_TRUE(GameManager::IsGameRated());
    ASSERT_EQ(host.Rt().OpenedUrls().size(), 1u);
    EXPECT_EQ(host.Rt().OpenedUrls()[0], CUtils::StoreAddress(CUtils::GamePackageId()));
    host.StepSeconds(SETTLED);
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(Popups, RateButtonOpensTheStoreAndMarksTheGame) {
    GameObject& canvas = GameObject::Create("canvas");
    // The scale turns canvas units into world units: the 120 by 120 button becomes 1.2 by 1.2
    // units, a target the tap can hit by world position.
    canvas.localScale = {0.01f, 0.01f, 1};
    GameObject& o = GameObject::Create("rate", &canvas);
    o.size = {120, 120};
    o.AddComponent<Image>();
    o.AddComponent<ButtonRate>();
    host.Step();
    host.Tap(o);
    EXPECT_TRUE(GameManager::IsGameRated());
    EXPECT_EQ(host.Rt().OpenedUrls().size(), 1u);
}

TEST_F(Popups, QuitSlotAsksBeforeTheGameEnds) {
    controller->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(SETTLED);
    Dialog* quit = controller->current();
    ASSERT_NE(quit, nullptr);
    GameObject* stay = quit->gameObject().FindChild("StayButton");
    GameObject* leave = quit->gameObject().FindChild("QuitButton");
    ASSERT_TRUE(stay && leave);
    host.Tap(*stay);
    // Staying must close the dialog without asking for the end of the game. The second half shows
    // the dialog again and takes the other way out.
    EXPECT_FALSE(host.Rt().QuitRequested());
    host.StepSeconds(SETTLED);
    EXPECT_FALSE(controller->IsDialogShowing());

    controller->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(SETTLED);
    // The button is looked up again because the earlier pointers belong to the dialog that has
    // closed.
    host.Tap(*controller->current()->gameObject().FindChild("QuitButton"));
    EXPECT_TRUE(host.Rt().QuitRequested());
}

TEST_F(Popups, PauseReplayClosesTheDialogAndRestartsTheLevel) {
    auto& level = GameObject::Create("Level").AddComponent<MainController>();
    // The source answers with no level at all, so the replay runs without any level data and the
    // test depends on no level file.
    level.levelSource = [](int, int) { return std::optional<GameLevel>{}; };
    host.Step();
    // The flag is static and not part of the dialog. It starts false here so that the true below
    // can only come from the replay.
    GameState::canPlay = false;
    PauseDialog* pause = ShowPauseDialog();
    ASSERT_NE(pause, nullptr);
    host.StepSeconds(SETTLED);
    host.Tap(*pause->gameObject().FindChild("ReplayButton"));
    EXPECT_FALSE(pause->IsShowing());
    EXPECT_TRUE(GameState::canPlay);  // the level controller's replay lets the pieces be touched again
    host.StepSeconds(SETTLED);
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(Popups, AchievementsShowTheSourcePageByPageOrTheEmptyState) {
    controller->ShowDialog(DialogType::Achievs, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(SETTLED);
    auto* empty = dynamic_cast<AchievsPopup*>(controller->current());
    ASSERT_NE(empty, nullptr);
    // The template built by SetUp has no achievements to list here, so the popup shows its empty
    // state and hides the page arrows.
    EXPECT_TRUE(empty->_emptyState->ActiveSelf());
    EXPECT_FALSE(empty->_pager->ActiveSelf());
    empty->Close();
    host.StepSeconds(SETTLED);

    std::vector<AchievementEntry> entries;
    // Seven entries fill one page and part of a second. Progress runs from 0 to 0.6, and only the
    // first entry is marked done.
    for (int i = 0; i < 7; ++i) entries.push_back({"Title " + std::to_string(i), "Description", 0.1f * i, i == 0});
    // The new template must be in place before the dialog is shown. The lambdas hold their own
    // copies of the entries, so the source does not depend on this test's local list.
    controller->SetTemplate(DialogType::Achievs, MakeDialogTemplate<AchievsPopup>([entries](GameObject& root) {
                                return BuildAchievsPopup(root, [entries] { return entries; });
                            }));
    controller->ShowDialog(DialogType::Achievs, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(SETTLED);
    auto* popup = dynamic_cast<AchievsPopup*>(controller->current());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_emptyState->ActiveSelf());
    EXPECT_EQ(popup->PageCount(), 2);
    auto rowsShown = [&] {
        int rows = 0;
        // A removed row can still be among the children until it is really gone, so rows marked as
        // destroyed are not counted.
        for (auto& child : popup->_listRoot->Children()) rows += !child->IsDestroyed();
        return rows;
    };
    EXPECT_EQ(rowsShown(), AchievsPopup::ROWS_PER_PAGE);
    // An arrow with no page behind it looks faded and takes no taps.
    auto live = [&](const char* name) {
        engine::GameObject* arrow = popup->_pager->FindChild(name);
        return arrow->GetComponent<engine::Button>()->Interactable() && engine::GetAlpha(*arrow) > 0.9f;
    };
    EXPECT_FALSE(live("PreviousPage")) << "on the first page";
    // Being live needs both taps and full opacity, so a false answer alone does not prove the
    // fading. This checks the opacity by itself.
    EXPECT_LT(engine::GetAlpha(*popup->_pager->FindChild("PreviousPage")), 0.5f);
    EXPECT_TRUE(live("NextPage"));
    host.Tap(*popup->_pager->FindChild("NextPage"));
    EXPECT_EQ(popup->Page(), 1);
    // The 7 entries less the 5 of a full page leave 2. Page() counts from 0, while the text shown
    // to the player counts from 1, so page 1 reads as "2 / 2".
    EXPECT_EQ(rowsShown(), 2);
    EXPECT_EQ(popup->_pageText->GetText(), "2 / 2");
    EXPECT_TRUE(live("PreviousPage"));
    EXPECT_FALSE(live("NextPage")) << "on the last page";
    // Called directly, since the faded arrow would not pass a tap on. On the last page the call
    // must leave the page number as it is.
    popup->NextPage();
    EXPECT_EQ(popup->Page(), 1);
}

// An achievement whose progress the test sets.
class SetAchiev final : public BaseAchiev {
public:
    // The progress is set once, in the constructor. Init and RefreshValue do nothing, so no game
    // state can replace the number the test chose.
    SetAchiev(int32_t target, const char* titleTerm, const char* descriptionTerm, int64_t progress)
        : BaseAchiev("test." + std::string(titleTerm), target) {
        TitleTerm = titleTerm;
        DescriptionTerm = descriptionTerm;
        SetProgressFromState(progress);
    }
    void Init() override {}
    void RefreshValue() override {}
};

TEST(AchievementRows, TranslatedWithTheTargetAndTheirProgress) {
    std::vector<std::unique_ptr<BaseAchiev>> achievs;
    // 20 of 50 gives the progress 0.4 expected below, and the 50 takes the place of {0} in the
    // description.
    achievs.push_back(std::make_unique<SetAchiev>(50, "Achiev/FinishLevels50", "Achiev/FinishLevels_Description", 20));
    achievs.push_back(std::make_unique<SetAchiev>(1, "Achiev/OpenChests1", "Achiev/OpenChests_Description", 3));
    achievs.push_back(std::make_unique<SetAchiev>(10, "Achiev/Broken", "Achiev/Broken_Description", 0));
    // The target is 1, but the table has no _One sentence for this description. The row has to
    // fall back to the general one and reads "Finish 1 levels".
    achievs.push_back(std::make_unique<SetAchiev>(1, "Achiev/FinishLevels10", "Achiev/FinishLevels_Description", 0));
    // The transparent comparison lets find take the string view directly, without building a
    // string for each lookup.
    const std::map<std::string, std::string, std::less<>> texts = {
        {"Achiev/FinishLevels50", "Puzzle Fan"},
        {"Achiev/FinishLevels10", "Warming Up"},
        {"Achiev/FinishLevels_Description", "Finish {0} levels"},
        {"Achiev/OpenChests1", "First Treasure"},
        {"Achiev/OpenChests_Description", "Open {0} chests"},
        {"Achiev/OpenChests_Description_One", "Open your first chest"},
        {"Achiev/Broken", "Broken"},
        {"Achiev/Broken_Description", "Finish {1 levels"}};
    const auto rows = ui::AchievementEntries(achievs, [&](std::string_view term) {
        auto it = texts.find(term);
        return it == texts.end() ? std::string("???") : it->second;
    });
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].title, "Puzzle Fan");
    EXPECT_EQ(rows[0].description, "Finish 50 levels");
    EXPECT_FLOAT_EQ(rows[0].progress, 0.4f);
    EXPECT_FALSE(rows[0].done);
    // Progress is capped at the target; a target of one reads as its own sentence where the table has one.
    EXPECT_EQ(rows[1].description, "Open your first chest");
    EXPECT_FLOAT_EQ(rows[1].progress, 1.0f);
    EXPECT_TRUE(rows[1].done);
    // A translation with a broken placeholder shows as written instead of failing the whole list.
    EXPECT_EQ(rows[2].description, "Finish {1 levels");
    EXPECT_EQ(rows[3].description, "Finish 1 levels");
}

TEST(Consent, ShownUntilClosedThenNeverAgain) {
    // The folder is declared before both hosts and outlives them. The first host is gone before
    // the second starts, so the acceptance can reach the second one only through the stored
    // preferences.
    const testsupport::TempFolder folder("hexfit-consent");
    const std::string dataDir = folder.String();
    uitest::RecordingLogger logger;
    {
        HeadlessHost host(dataDir);
        ASSERT_TRUE(host.Ok());
        auto& gdpr = GameObject::Create("services").AddComponent<GdprManager>();
        // The privacy address is given and the terms address is left empty, so one notice covers
        // both outcomes: an address that opens and a document with nothing to open.
        gdpr.SetOverridenUrls("https://docs.example/privacy", "");
        gdpr.Init(&logger);
        DialogController& controller = ui::BuildGameUi();
        host.Step();
        ASSERT_FALSE(gdpr.IsShown());
        controller.ShowDialog(DialogType::GDPR, DialogShow::REPLACE_CURRENT);
        host.StepSeconds(SETTLED);
        auto* notice = dynamic_cast<GdprPopup*>(controller.current());
        ASSERT_NE(notice, nullptr);

        // Reading the documents does not accept; the override replaces the built-in address.
        host.Tap(*notice->gameObject().FindChild("PrivacyPolicyButton"));
        host.Tap(*notice->gameObject().FindChild("TermsOfUseButton"));
        // No terms address and no viewer: nothing to open, and that is logged.
        EXPECT_EQ(host.Rt().OpenedUrls(), (std::vector<std::string>{"https://docs.example/privacy"}));
        EXPECT_EQ(logger.errors, (std::vector<std::string>{"[GdprManager]. Terms Of Use url is null"}));
        EXPECT_FALSE(gdpr.IsShown());
        EXPECT_TRUE(notice->IsShowing());

        // The back key closes it, and closing accepts.
        host.PressKey(Key::Escape);
        EXPECT_TRUE(gdpr.IsShown());
        EXPECT_EQ(host.Rt().Prefs().GetInt(GdprManager::SHOWN_KEY), 1);
        // The preferences are written out explicitly, and a failure stops the test here. Otherwise
        // the second run would report a forgotten acceptance when the real trouble was the saving.
        ASSERT_TRUE(host.Rt().Prefs().Save());
    }
    {
        HeadlessHost host(dataDir);
        auto& gdpr = GameObject::Create("services").AddComponent<GdprManager>();
        // No dialog is opened in this run: the manager must know from its start that the notice
        // was accepted.
        gdpr.Init(&logger);
        EXPECT_TRUE(gdpr.IsShown());
    }
}

TEST(Consent, SettingsReplaceTheDocumentAddresses) {
    const testsupport::TempFolder folder("hexfit-consent");
    const std::string dataDir = folder.String();
    {
        // The inner block closes the stream, so the file is complete on disk before the host and
        // the manager start.
        std::ofstream settings(std::filesystem::path(dataDir) / "settings.json");
        settings << R"({"privacy_policy_url": "https://legal.example/privacy"})";
    }
    {
        HeadlessHost host(dataDir);
        uitest::RecordingLogger logger;
        auto& gdpr = GameObject::Create("services").AddComponent<GdprManager>();
        // The configured terms address stays, as no setting names it.
        gdpr.SetOverridenUrls("", "https://docs.example/terms");
        gdpr.Init(&logger);
        // The privacy address comes from the settings file and the terms address from the call
        // above. The opened list keeps the order of these two calls.
        gdpr.OpenPrivacyPolicyUrl();
        gdpr.OpenTermsOfUseUrl();
        EXPECT_EQ(host.Rt().OpenedUrls(),
                  (std::vector<std::string>{"https://legal.example/privacy", "https://docs.example/terms"}));
    }
}

// With no address set (the default) the documents this build ships open in the game, in the player's
// language, over the consent notice; the player drags through them.
TEST_F(Popups, WithoutAnAddressTheShippedDocumentsOpenInTheGame) {
    services->AddComponent<AssetLocalization>().SetLanguageCode("de");
    auto& gdpr = services->AddComponent<GdprManager>();
    // The viewer is what lets a document without an address open. In the consent test above, where
    // no viewer is set, the same request only logs an error.
    gdpr.SetDocumentViewer(&ShowLegalDocument);
    gdpr.Init(&logger);
    host.Step();
    ASSERT_EQ(Localization::Instance()->CurrentLanguageCode(), "de");
    controller->ShowDialog(DialogType::GDPR, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(SETTLED);
    Dialog* notice = controller->current();
    ASSERT_NE(dynamic_cast<GdprPopup*>(notice), nullptr);

    // Each document is paired with its own opening words, so showing the wrong one of the two is
    // caught as well. The function type is needed because the two lambdas have different types.
    for (const auto& [open, firstWords] :
         {std::pair<std::function<void()>, std::string>{[&] { gdpr.OpenPrivacyPolicyUrl(); }, "Hier steht, was"},
          {[&] { gdpr.OpenTermsOfUseUrl(); }, "Diese Bedingungen gelten"}}) {
        open();
        host.StepSeconds(SETTLED);
        auto* legal = dynamic_cast<LegalTextDialog*>(controller->current());
        ASSERT_NE(legal, nullptr);
        EXPECT_TRUE(host.Rt().OpenedUrls().empty());
        // The message after the check is evaluated only when the check fails, and then the list
        // has at least one entry, so front() is valid.
        EXPECT_TRUE(logger.errors.empty()) << logger.errors.front();
        ASSERT_GT(legal->lines.size(), 10u);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with these words.
        EXPECT_EQ(legal->lines.front()->GetComponent<Text>()->GetText().rfind(firstWords, 0), 0u);
        EXPECT_GT(legal->ContentHeight(), LegalTextDialog::VIEW_HEIGHT) << "long enough to need scrolling";
        // The top is shown, the end is not, and a mark says more follows; scrolled to the end, the other way round.
        EXPECT_TRUE(legal->lines.front()->ActiveSelf());
        EXPECT_FALSE(legal->lines.back()->ActiveSelf());
        EXPECT_TRUE(legal->moreBelow->ActiveSelf());
        // The wheel scrolls the view under the pointer: towards the player brings the text up.
        const float top = legal->content->localPosition.y;
        // The pointer has to be over the view before the wheel turns, as the wheel acts on what
        // lies under it.
        host.PointerMove(legal->viewport->WorldPosition());
        host.Rt().GetInput().QueueWheel(-2);
        host.Step(2);
        EXPECT_NEAR(legal->content->localPosition.y, top + 2 * legal->scroll->wheelStep, 1e-3f);
        // The view is 2 steps down and the wheel turns 5 back, so 3 steps are left over and must
        // be cut off at the top edge.
        host.Rt().GetInput().QueueWheel(5);
        host.Step(2);
        EXPECT_NEAR(legal->content->localPosition.y, top, 1e-3f) << "not past the top";
        legal->scroll->SetNormalizedPosition({0, 0});  // the bottom edge in view
        // The lines are switched on and off by position, so a frame has to pass before they follow
        // the new scroll position.
        host.Step();
        EXPECT_FALSE(legal->lines.front()->ActiveSelf());
        EXPECT_TRUE(legal->lines.back()->ActiveSelf());
        EXPECT_FALSE(legal->moreBelow->ActiveSelf());
        // Opening a document is not accepting the notice; closing the document shows the notice again.
        EXPECT_FALSE(gdpr.IsShown());
        // Closing also prepares the next round of the loop: the second document must open over the
        // same notice as the first.
        legal->Close();
        host.StepSeconds(SETTLED);
        EXPECT_EQ(controller->current(), notice);
    }
}

// Every language has both documents, and each says what this build stores and whom it contacts.
TEST(Consent, TheShippedDocumentsExistInEveryLanguageAndNameWhatIsKept) {
    HeadlessHost host;
    for (const char* language : {"en", "ru", "de", "es", "it", "zh"}) {
        SCOPED_TRACE(language);
        const std::string privacy = LegalDocuments::Load(host.Rt().Assets(), LegalDocument::PrivacyPolicy, language);
        // These names must stand in the text exactly as written, so a translation has to leave
        // them untranslated.
        for (const char* named : {"prefs.db", "analytics.jsonl", "log.txt", "settings.json", "pool.ntp.org", "123"})
            EXPECT_NE(privacy.find(named), std::string::npos) << named;
        // Load falls back to English, so its result does not prove that a language has its own
        // text. Reading the asset path directly does, for both documents.
        EXPECT_TRUE(host.Rt().Assets().ReadText(LegalDocuments::AssetPath(LegalDocument::PrivacyPolicy, language)));
        EXPECT_TRUE(host.Rt().Assets().ReadText(LegalDocuments::AssetPath(LegalDocument::TermsOfUse, language)));
    }
    // A language without its own text falls back to English.
    EXPECT_EQ(LegalDocuments::Load(host.Rt().Assets(), LegalDocument::TermsOfUse, "xx"),
              LegalDocuments::Load(host.Rt().Assets(), LegalDocument::TermsOfUse, "en"));
}

TEST(Consent, AnEmptyAddressIsReportedNotOpened) {
    HeadlessHost host;
    uitest::RecordingLogger logger;
    auto& gdpr = GameObject::Create("services").AddComponent<GdprManager>();
    gdpr.Init(&logger);
    // Set after Init, and still used by the next request. An address that is present but is not a
    // web address must be refused: nothing opens, and exactly one error names it.
    gdpr.SetOverridenUrls("ftp://not-a-web-page", "");
    gdpr.OpenPrivacyPolicyUrl();
    EXPECT_TRUE(host.Rt().OpenedUrls().empty());
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_EQ(logger.errors[0], "[GdprManager]. Could not open 'ftp://not-a-web-page'");
}

}  // namespace
