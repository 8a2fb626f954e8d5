// Every dialog of the kit drawn on a plain scene: the panel sits on the dimmed screen, and the pictures are
// kept in <build>/ui-dialogs/ for a look.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <functional>

#include "engine/Controls.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/SdlHandles.h"
#include "services/AssetLocalization.h"
#include "ui/DialogController.h"
#include "ui/Toast.h"
#include "ui/popups/AchievsPopup.h"
#include "ui/popups/GameUi.h"
#include "ui/popups/PauseDialog.h"
#include "ui/popups/QuitGameDialog.h"
#include "ui/popups/SettingsPopup.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

// Converts the whole surface on each call, so the bytes lie in memory as R, G, B, A whatever
// format the source has. The pitch is in bytes and may include padding, which is why the row
// offset is y * pitch and not y * w * 4. Nothing checks x and y, so callers must keep them inside
// the surface.
Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    const auto* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// One entry is complete and two are part way, so a single picture shows both states.
std::vector<AchievementEntry> SampleAchievements() {
    return {{"First Steps", "Finish every level of Beginner", 1.0f, true},
            {"Puzzle Ace", "Finish 50 levels", 0.36f, false},
            {"Rising Star", "Reach player level 10", 0.7f, false}};
}

// One test case. The name serves as the PNG file name and as the test name suffix, so it must be
// unique and hold only letters, digits and underscores, as GoogleTest requires.
struct Shot {
    const char* name;
    const char* language;
    // Brings up the dialog under test. The pause and toast cases ignore the controller and go
    // through ShowPauseDialog and Toast::instance instead.
    std::function<void(DialogController&)> open;
    bool dimmed = true;
};

// GoogleTest finds this overload by argument lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

class DialogLook : public ::testing::TestWithParam<Shot> {};

TEST_P(DialogLook, PanelSitsOnTheDimmedScreen) {
    const Shot& shot = GetParam();
    const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "ui-dialogs";
    std::filesystem::create_directories(dir);
    HeadlessHost host;
    ASSERT_TRUE(host.Ok());
    // The blue of this background is 0xb0, or 176. The corner checks below depend on it: undimmed
    // it stays above 150, dimmed it must fall below 110.
    host.Rt().clearColor = Color::FromRgb(0x2a7fb0);
    // The language is chosen before BuildGameUi runs, so the UI is built with it already selected.
    GameObject::Create("services").AddComponent<AssetLocalization>().SelectLanguageCode(shot.language);
    DialogController& controller = ui::BuildGameUi();
    host.Step();
    shot.open(controller);
    host.StepSeconds(0.4);
    const std::string path = (dir / (std::string(shot.name) + ".png")).string();
    ASSERT_TRUE(host.Screenshot(path));

    // The checks read the saved PNG back, so they judge the same picture that is kept for a look.
    SurfacePtr picture(IMG_Load(path.c_str()));
    ASSERT_TRUE(picture);
    const Rgb corner = PixelAt(picture.get(), 4, 4);
    if (!shot.dimmed) {
        // A toast dims nothing; its dark pill sits low on the screen.
        EXPECT_GT(corner.b, 150);
        // The offset scales with the picture: at a height of 1280 the sample is at 640 + 440 =
        // 1080.
        const Rgb pill = PixelAt(picture.get(), picture->w / 2, picture->h / 2 + picture->h * 440 / 1280);
        EXPECT_LT(pill.b, 100);
        return;
    }
    EXPECT_LT(corner.b, 110);
    bool panelFound = false;
    // Walks down one column at a quarter of the width, through the middle half of the height, and
    // stops at the first light, warm pixel. The background cannot pass for a panel, since its red
    // is only 42.
    for (int y = picture->h / 4; y < picture->h * 3 / 4 && !panelFound; y += 4) {
        const Rgb p = PixelAt(picture.get(), picture->w / 4, y);
        panelFound = p.r > 230 && p.g > 215 && p.b > 180;
    }
    EXPECT_TRUE(panelFound) << "no panel on the left quarter of the screen";
}

void Open(DialogController& c, DialogType type) { c.ShowDialog(type, DialogShow::REPLACE_CURRENT); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLook,
    ::testing::Values(
        Shot{"settings", "en", [](DialogController& c) { Open(c, DialogType::Settings); }},
        Shot{"settings_de_list", "de",
             [](DialogController& c) {
                 Open(c, DialogType::Settings);
                 // The cast runs after Open, so current() is asked once the settings dialog has
                 // been shown. The list opens only if the cast and the dropdown pointer both hold.
                 if (auto* s = dynamic_cast<SettingsPopup*>(c.current()); s && s->_languageDropdown) s->_languageDropdown->Show();
             }},
        Shot{"settings_ru", "ru", [](DialogController& c) { Open(c, DialogType::Settings); }},
        Shot{"rate", "en", [](DialogController& c) { Open(c, DialogType::Rate); }},
        Shot{"rate_zh", "zh", [](DialogController& c) { Open(c, DialogType::Rate); }},
        Shot{"quit", "en", [](DialogController& c) { Open(c, DialogType::QuitGame); }},
        Shot{"quit_confirm", "es",
             [](DialogController& c) {
                 // Shows a dialog made straight from a template, without choosing it by DialogType
                 // as Open does.
                 c.ShowDialog(c.CreateDialog(MakeDialogTemplate<QuitGameDialog>(&BuildQuitGameDialog)),
                              DialogShow::REPLACE_CURRENT);
             }},
        Shot{"consent", "en", [](DialogController& c) { Open(c, DialogType::GDPR); }},
        Shot{"consent_it", "it", [](DialogController& c) { Open(c, DialogType::GDPR); }},
        Shot{"pause", "en", [](DialogController&) { ShowPauseDialog(); }},
        Shot{"pause_de", "de", [](DialogController&) { ShowPauseDialog(); }},
        Shot{"achievements_empty", "en", [](DialogController& c) { Open(c, DialogType::Achievs); }},
        Shot{"achievements", "en",
             [](DialogController& c) {
                 // The template must be replaced before Open, because the sample entries reach the
                 // popup only through this builder.
                 c.SetTemplate(DialogType::Achievs, MakeDialogTemplate<AchievsPopup>([](GameObject& root) {
                                   return BuildAchievsPopup(root, [] { return SampleAchievements(); });
                               }));
                 Open(c, DialogType::Achievs);
             }},
        Shot{"toast", "en",
             [](DialogController&) { Toast::instance()->ShowMessage("No internet connection. Please check your network.", 3); },
             false}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
