// Every dialog of the settings and small popups drawn on a plain scene in each language.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "dialogs/DialogController.h"
#include "dialogs/LookChecks.h"
#include "dialogs/Toast.h"
#include "dialogs/kit/LocalizedText.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "engine/Controls.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SdlHandles.h"
#include "engine/Text.h"
#include "engine/TextRenderer.h"
#include "game/progression/AchievCatalogue.h"
#include "screens/DialogTable.h"
#include "screens/popups/AchievsPopup.h"
#include "screens/popups/AchievsSource.h"
#include "screens/popups/LegalTextDialog.h"
#include "screens/popups/PauseDialog.h"
#include "screens/popups/QuitGameDialog.h"
#include "screens/popups/SettingsPopup.h"
#include "services/localization/AssetLocalization.h"
#include "support/Pixels.h"

using namespace services;

using namespace engine;

namespace {

using testsupport::PixelAt;
using testsupport::Rgb;

// The game's own achievements at some progress, in the current language.
std::vector<AchievementEntry> SampleAchievements() {
    auto entries = ui::AchievementEntries(AchievCatalogue::DefaultAchievements(),
                                          [](std::string_view term) { return Localization::Localize(term); });
    for (size_t i = 0; i < entries.size(); ++i) {
        // Runs through 0, 0.25, 0.5 and 0.75 and starts over, so the list shows bars of different
        // lengths.
        entries[i].progress = static_cast<float>(i % 4) / 4;
        // Set apart from the progress: the first entry is done although its progress is 0.
        entries[i].done = i == 0;
    }
    return entries;
}

using looktest::LayoutFaults;

// Reports the faults without ending the test, so the caller's other checks still run.
void ExpectReadable(HeadlessHost& host, const GameObject& root, const std::string& workPath) {
    for (const auto& fault : looktest::ReadabilityFaults(host, root, workPath)) ADD_FAILURE() << fault;
}

// One picture to take: open brings the dialog up on a fresh controller. The name goes into both
// the file name and the test name, so it may hold only letters, digits and underscores. With
// dimmed false the test takes its toast branch, where no dialog is expected.
struct Shot {
    const char* name;
    std::function<void(DialogController&)> open;
    bool dimmed = true;
};

// GoogleTest finds this by its name and argument type and prints the shot's name in its messages;
// without it the parameter would appear as raw bytes. It has to stay in the namespace of Shot.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

const std::vector<std::string> LANGUAGES = {"en", "ru", "de", "es", "it", "zh"};

// Pairs a shot with a language. It has no set-up of its own, because each test builds its own host
// and interface.
class DialogLook : public ::testing::TestWithParam<std::tuple<Shot, std::string>> {};

// The panel sits on the dimmed screen, every label fits and every button takes a finger. The pictures are kept in
// <build>/ui-dialogs/ for a look.
TEST_P(DialogLook, FitsTheScreen) {
    const auto& [shot, language] = GetParam();
    const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "ui-dialogs";
    std::filesystem::create_directories(dir);
    // Two thirds of the window: enough to judge the look, and quicker to draw.
    HeadlessHost host("", 360, 640);
    ASSERT_TRUE(host.Ok());
    host.Rt().clearColor = Color::FromRgb(0x2a7fb0);
    // Chosen before the interface is built and the shot is opened, so texts looked up while
    // opening are already in this language.
    GameObject::Create("services").AddComponent<AssetLocalization>().SelectLanguageCode(language);
    DialogController& controller = ui::BuildGameUi();
    host.Step();
    shot.open(controller);
    host.StepSeconds(0.4);
    const std::string path = (dir / (std::string(shot.name) + "_" + language + ".png")).string();
    ASSERT_TRUE(host.Screenshot(path));

    // The checks below read the saved file, so they judge the same picture that is kept for a
    // look.
    SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_TRUE(loaded);
    // A loaded PNG may come in another pixel layout; converting it gives PixelAt the same one each
    // time.
    SurfacePtr picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(picture);
    // A spot near the edge, where only the background shows. Its colour has a blue of 0xb0, which
    // is 176: undimmed it stays above 150, dimmed it must fall below 110.
    const Rgb corner = PixelAt(picture.get(), 4, 4);
    if (!shot.dimmed) {
        // A toast dims nothing; its dark pill sits high on the screen, under the top bar.
        EXPECT_GT(corner.b, 150);
        // Dark along much of the pill's middle row (the white letters are the rest).
        const int pillY = picture->h / 2 - picture->h * 400 / 1280;
        // In a picture of 360 by 640 the row is 320 - 200 = 120, and x runs from 110 to 250 in
        // steps of 4, which makes 36 probes. More than a third must be dark, so at least 13.
        int dark = 0, probes = 0;
        for (int x = picture->w / 2 - 70; x <= picture->w / 2 + 70; x += 4, ++probes)
            dark += PixelAt(picture.get(), x, pillY).b < 100;
        EXPECT_GT(dark * 3, probes);
        ASSERT_NE(Toast::Instance(), nullptr);
        for (const auto& fault : LayoutFaults(host, Toast::Instance()->gameObject())) ADD_FAILURE() << fault;
        ExpectReadable(host, Toast::Instance()->gameObject(), path + ".work.png");
        // A toast is no dialog of the controller, so the checks on the current dialog do not apply
        // to it.
        return;
    }
    EXPECT_LT(corner.b, 110);
    bool panelFound = false;
    // Goes down the column at a quarter of the width, through the middle half of the height, until
    // it meets a light, warm pixel. The background cannot pass for the panel: its red is only
    // 0x2a, which is 42.
    for (int y = picture->h / 4; y < picture->h * 3 / 4 && !panelFound; y += 4) {
        const Rgb p = PixelAt(picture.get(), picture->w / 4, y);
        panelFound = p.r > 230 && p.g > 215 && p.b > 180;
    }
    EXPECT_TRUE(panelFound) << "no panel on the left quarter of the screen";
    Dialog* dialog = controller.current();
    ASSERT_NE(dialog, nullptr);
    for (const auto& fault : LayoutFaults(host, dialog->gameObject())) ADD_FAILURE() << fault;
    for (const auto& fault : looktest::StrandedWords(host, dialog->gameObject())) ADD_FAILURE() << fault;
    ExpectReadable(host, dialog->gameObject(), path + ".work.png");
}

void Open(DialogController& c, DialogType type) { c.ShowDialog(type, DialogShow::REPLACE_CURRENT); }

// Switched from the open settings, the labels change language at once and still fit (the ribbon follows its title).
TEST(DialogLookSwitch, SettingsFollowALanguageSwitchAtOnce) {
    HeadlessHost host("", 270, 480);
    ASSERT_TRUE(host.Ok());
    auto& localization = GameObject::Create("services").AddComponent<AssetLocalization>();
    localization.SelectLanguageCode("en");
    DialogController& controller = ui::BuildGameUi();
    host.Step();
    Open(controller, DialogType::Settings);
    host.StepSeconds(0.4);
    // The cast gives null for any other dialog, and the check below catches that together with a
    // missing dropdown.
    auto* settings = dynamic_cast<SettingsPopup*>(controller.current());
    ASSERT_TRUE(settings && settings->_languageDropdown);
    // No two neighbours are equal, so each step after the first is a real change of language.
    for (int index : {2, 1, 5, 0}) {
        SCOPED_TRACE(index);
        // Goes through the dropdown, as a player's choice does, so its link to the localization is
        // tested too.
        settings->_languageDropdown->SetValue(index);
        // A single frame is all the labels get to follow the new language.
        host.Step();
        EXPECT_EQ(localization.CurrentLanguageCode(), SettingsPopup::LANGUAGE_CODES[static_cast<size_t>(index)]);
        // The expected title is looked up after the switch, so it is in the new language as well.
        EXPECT_EQ(settings->title->GetComponent<Text>()->GetText(), Localization::Localize("Settings/Title"));
        for (const auto& fault : LayoutFaults(host, settings->gameObject())) ADD_FAILURE() << fault;
    }
}

// Thirteen shots in six languages make 78 tests.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLook,
    ::testing::Combine(::testing::Values(
        Shot{"settings", [](DialogController& c) { Open(c, DialogType::Settings); }},
        Shot{"settings_list",
             [](DialogController& c) {
                 // The settings have to be open first, since the dropdown belongs to the popup
                 // that is then current.
                 Open(c, DialogType::Settings);
                 if (auto* s = dynamic_cast<SettingsPopup*>(c.current()); s && s->_languageDropdown) s->_languageDropdown->Show();
             }},
        Shot{"rate", [](DialogController& c) { Open(c, DialogType::Rate); }},
        Shot{"quit", [](DialogController& c) { Open(c, DialogType::QuitGame); }},
        // What it says when the store keeps nothing: the longest of its texts.
        Shot{"quit_not_saved",
             [](DialogController& c) {
                 // The dialog opens with its usual text, and the longer term is put in afterwards,
                 // before the picture is taken.
                 Open(c, DialogType::QuitGame);
                 if (GameObject* message = c.current() ? c.current()->message.Get() : nullptr)
                     if (auto* label = message->GetComponent<LocalizedText>()) label->SetTerm("Quit/TextNotSaved");
             }},
        Shot{"quit_confirm",
             [](DialogController& c) {
                 // Builds the dialog from a template made here, whatever is registered for the
                 // QuitGame type.
                 c.ShowDialog(c.CreateDialog(MakeDialogTemplate<QuitGameDialog>(&BuildQuitGameDialog)),
                              DialogShow::REPLACE_CURRENT);
             }},
        Shot{"consent", [](DialogController& c) { Open(c, DialogType::GDPR); }},
        Shot{"pause", [](DialogController&) { ShowPauseDialog(); }},
        Shot{"privacy_policy", [](DialogController&) { ShowLegalDocument(LegalDocument::PrivacyPolicy); }},
        Shot{"terms_of_use", [](DialogController&) { ShowLegalDocument(LegalDocument::TermsOfUse); }},
        Shot{"achievements_empty", [](DialogController& c) { Open(c, DialogType::Achievs); }},
        Shot{"achievements",
             [](DialogController& c) {
                 // The template has to be replaced before the dialog is opened. Each test has its
                 // own controller, so the empty list of the shot above is not affected.
                 c.SetTemplate(DialogType::Achievs, MakeDialogTemplate<AchievsPopup>([](GameObject& root) {
                                   return BuildAchievsPopup(root, [] { return SampleAchievements(); });
                               }));
                 Open(c, DialogType::Achievs);
             }},
        Shot{"toast",
             [](DialogController&) {
                 // Stays for 3 seconds, well past the 0.4 the test waits before it takes the
                 // picture.
                 Toast::Instance()->ShowMessage(Localization::Localize("Standard/NoInternetAvailable"), 3);
             },
             false}),
                       ::testing::ValuesIn(LANGUAGES)),
    [](const ::testing::TestParamInfo<std::tuple<Shot, std::string>>& info) {
        // Gives names such as quit_not_saved_de. They must differ from one another, which the
        // shot's name and the language together ensure.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

}  // namespace
