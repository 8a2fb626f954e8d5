// The localization component: "???" fallbacks, language switching, the remembered "lang" choice and
// the language-changed notification.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "services/localization/AssetLocalization.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {

// Each test gets a fresh preference store, while `Localization::Instance` is shared by the
// process. The game objects are therefore locals of the tests, so that a component clears the
// instance before the next test begins.
class LocalizationComponent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        _prefs = engine::Preferences::Open(":memory:");
        ASSERT_TRUE(_prefs);
    }

    // A component as the scene makes it, with small tables in place of the assets.
    AssetLocalization& Create(engine::GameObject& object) {
        auto& localization = object.AddComponent<AssetLocalization>();
        localization.UsePreferences(_prefs.get());
        auto& table = localization.Assets().Table();
        // Drops whatever the component loaded for itself, so the tests see just the terms below.
        table = TranslationTable{};
        // A tab separates term and text, and a line break ends the entry. Two gaps are
        // intentional: "Menu/Empty" has no text in either language, and "Menu/Only" is absent from
        // German.
        table.LoadLanguage("en",
                           "Menu/hint\thint\nMenu/Only\tonly in English\nMenu/Empty\t\n"
                           "Standard/NoInternetAvailable\tNo internet\nStandard/LongTimeNotification\tCome back\n"
                           "Custom/Offline\tOffline!\n",
                           "en.txt");
        table.LoadLanguage("de",
                           "Menu/hint\tTipp\nMenu/Empty\t\nStandard/NoInternetAvailable\tKein Internet\n"
                           "Standard/LongTimeNotification\tKomm zurück\n",
                           "de.txt");
        // Comes after the tables are filled and fixes the starting language, which would otherwise
        // depend on the system locale. It leaves a stored choice alone: the restart test calls
        // `Create` again and still finds "de" in the preferences.
        localization.SelectLanguageCode("en");
        return localization;
    }

    // Components hold a plain pointer to this store, so it has to outlive them. It does, since the
    // objects are destroyed at the end of a test body and the fixture later.
    std::unique_ptr<engine::Preferences> _prefs;
};

TEST_F(LocalizationComponent, LocalizeWithoutAnInstanceGivesQuestionMarks) {
    // Also shows that no component from an earlier test has left itself behind as the instance.
    ASSERT_EQ(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::Localize("Menu/hint"), "???");
}

TEST_F(LocalizationComponent, MissingOrEmptyTermsGiveQuestionMarksNotTheKey) {
    engine::GameObject object("Localization");
    auto& localization = Create(object);
    ASSERT_EQ(Localization::Instance(), &localization);
    EXPECT_EQ(Localization::Localize("Menu/hint"), "hint");
    EXPECT_EQ(Localization::Localize("Menu/Unknown"), "???");
    EXPECT_EQ(Localization::Localize("Menu/Empty"), "???");
    EXPECT_EQ(Localization::Localize(""), "???");

    localization.SelectLanguageCode("de");
    EXPECT_EQ(Localization::Localize("Menu/hint"), "Tipp");
    EXPECT_EQ(Localization::Localize("Menu/Only"), "???");  // no silent fallback to English
}

TEST_F(LocalizationComponent, FirstInstanceStaysAndIsClearedWhenDestroyed) {
    {
        engine::GameObject first("First");
        auto& one = Create(first);
        engine::GameObject second("Second");
        Create(second);
        // The second component is created and set up fully but doesn't take over. At the end of
        // the block it is destroyed before the first, and after both the instance is null.
        EXPECT_EQ(Localization::Instance(), &one);
    }
    EXPECT_EQ(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::Localize("Menu/hint"), "???");
}

TEST_F(LocalizationComponent, FixedMessagesFollowThePredefinedKeys) {
    engine::GameObject object("Localization");
    auto& localization = Create(object);
    // Both interfaces are views of the same component, so a language switch must show through
    // references taken before it.
    ICoreLocalization& core = localization;
    INotificationLocalization& notification = localization;
    EXPECT_EQ(core.NoInternetAvailableMessage(), "No internet");
    EXPECT_EQ(notification.LongTimeNotificationMessage(), "Come back");
    localization.SetLanguageCode("de");
    EXPECT_EQ(core.NoInternetAvailableMessage(), "Kein Internet");
    EXPECT_EQ(notification.LongTimeNotificationMessage(), "Komm zurück");

    LocalizationPredefineKey keys;
    // One key is replaced and the rest keep their defaults, as the last check of this test
    // confirms.
    keys.NoInternetAvailableKey = "Custom/Offline";
    localization.SetPredefineKey(keys);
    // "Custom/Offline" exists in the English table alone, so the test goes back to English before
    // it asks for the message.
    localization.SelectLanguageCode("en");
    EXPECT_EQ(core.NoInternetAvailableMessage(), "Offline!");
    EXPECT_EQ(localization.PredefineKey().AdIsNotLoadedKey, "Standard/AdIsNotLoaded");
}

TEST_F(LocalizationComponent, ChosenLanguageIsRememberedAndAppliedAfterRestartAtPostStart) {
    {
        engine::GameObject object("Localization");
        auto& localization = Create(object);
        // `SetLanguageCode` switches and stores the choice; the block then ends to imitate closing
        // the game, with the preferences surviving in the fixture.
        localization.SetLanguageCode("de");
        EXPECT_EQ(localization.CurrentLanguageCode(), "de");
        EXPECT_EQ(_prefs->GetString(Localization::SAVE_KEY), "de");
    }
    // Next run: the start-up language holds until the post-start step reads the stored choice.
    engine::GameObject object("Localization");
    auto& localization = Create(object);
    // The stored "de" has no effect yet, although the component already has the preferences.
    EXPECT_EQ(Localization::Localize("Menu/hint"), "hint");
    localization.PostStartGame();
    EXPECT_EQ(localization.CurrentLanguageCode(), "de");
    EXPECT_EQ(Localization::Localize("Menu/hint"), "Tipp");
}

TEST_F(LocalizationComponent, PostStartWithoutOrWithAStaleChoiceKeepsTheStartupLanguage) {
    engine::GameObject object("Localization");
    auto& localization = Create(object);
    localization.PostStartGame();
    EXPECT_EQ(localization.CurrentLanguageCode(), "en");

    // No French table is loaded, as when a language was removed after the player chose it. The
    // stored code is ignored and the current language stays.
    _prefs->SetString(Localization::SAVE_KEY, "fr");
    localization.PostStartGame();
    EXPECT_EQ(localization.CurrentLanguageCode(), "en");
    EXPECT_EQ(Localization::Localize("Menu/hint"), "hint");
}

TEST_F(LocalizationComponent, LanguageChangedEventFiresOncePerRealChange) {
    engine::GameObject object("Localization");
    auto& localization = Create(object);
    std::vector<std::string> seen;
    int owner = 0;
    // The callback localizes a term itself, which proves that the new language is already in force
    // when the event fires: the entry must read "de:Tipp", not "de:hint".
    localization.LanguageChangedEvent().Subscribe(
        &owner, 0, [&](const std::string& code) { seen.push_back(code + ":" + Localization::Localize("Menu/hint")); });
    localization.SetLanguageCode("de");
    localization.SetLanguageCode("de");
    localization.SetLanguageCode("xx");
    localization.SelectLanguageCode("en");
    // Four calls give two events. The repeated "de" and the unknown "xx" change nothing, while
    // `SelectLanguageCode` does notify.
    EXPECT_EQ(seen, (std::vector<std::string>{"de:Tipp", "en:hint"}));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string because the pointer from `getenv` may stop being
        // valid once the variable is changed. A null `value` means the variable is removed for the
        // duration.
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable didn't exist before, and then it is removed again
        // instead of being set to an empty text.
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Kept as a pointer and used again in the destructor, so the name must live as long as the
    // object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(LocalizationComponent, ShippedTablesAndSystemLocaleDecideTheStartupLanguage) {
    // Set before the runtime and the component exist, because the start-up language is chosen
    // while the component is created. As the first locals they are also restored last.
    const ScopedEnv lang("LANG", "de_DE.UTF-8");
    // Removed so that the setting of the machine running the test can't affect the result.
    const ScopedEnv language("LANGUAGE", nullptr);
    engine::RuntimeOptions options;
    options.headless = true;
    options.writeLogFile = false;
    options.assetsDir = HEXFIT_BUILD_DIR "/assets";
    engine::Runtime runtime(options);

    engine::GameObject object("Localization");
    // Added directly and not through `Create`, which would replace the shipped tables with the
    // small ones.
    auto& localization = object.AddComponent<AssetLocalization>();
    localization.UsePreferences(_prefs.get());
    EXPECT_EQ(localization.Assets().Languages(), (std::vector<std::string>{"en", "ru", "de", "es", "it", "zh"}));
    EXPECT_EQ(localization.CurrentLanguageCode(), "de");
    EXPECT_EQ(Localization::Localize("Settings/Title"), "Einstellungen");

    // A stored choice outranks the system locale, but not before the post-start step: until then
    // the component stays on "de".
    _prefs->SetString(Localization::SAVE_KEY, "zh");
    localization.PostStartGame();
    EXPECT_EQ(Localization::Localize("Settings/Title"), "设置");
}

}  // namespace
