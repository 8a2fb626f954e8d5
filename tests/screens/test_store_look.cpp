// The shop and the two offers drawn on a running game in each language, with the store ready and without one.
// The pictures are kept in <build>/store-dialogs/ for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "dialogs/LookChecks.h"
#include "screens/RetentionTestSupport.h"

namespace {

using retentiontest::GameSetup;
using retentiontest::RetentionFixture;

// Two thirds of the window's usual size, as the other look tests.
constexpr int SHOT_WIDTH = 360;
constexpr int SHOT_HEIGHT = 640;

struct StoreShot {
    const char* name;
    bool withStore;
    // Opens the dialog on the started game.
    std::function<void(GameManager&)> open;
};

void PrintTo(const StoreShot& shot, std::ostream* os) { *os << shot.name; }

// A player with this many level rewards paid and no hints left: the offers start on the level-selection screen
// by it.
void OpenOfferAfter(GameManager& game, int32_t finished) {
    for (int32_t i = game.MapsFinishedCount(); i < finished; ++i) game.IncMapsFinishedCount();
    game.IncHintsCount(-game.HintsCount());
    OfferManager::Instance()->OnLevelsSceneOpened();
}

class StoreLook : public ::testing::TestWithParam<std::tuple<StoreShot, std::string>>, public RetentionFixture {
public:
    StoreLook() : RetentionFixture(SHOT_WIDTH, SHOT_HEIGHT) {}
};

TEST_P(StoreLook, ReadsWellAndFits) {
    const auto& [shot, language] = GetParam();
    host.Rt().clearColor = engine::Color::FromRgb(0x2a7fb0);
    GameSetup setup;
    setup.withStore = shot.withStore;
    GameManager& game = StartGame(setup);
    RegisterGameDialogs(*DialogController::Instance(), {DialogType::Shop});
    services::Localization::Instance()->SelectLanguageCode(language);
    shot.open(game);
    host.StepSeconds(0.6);

    const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "store-dialogs";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (std::string(shot.name) + "_" + language + ".png")).string();
    ASSERT_TRUE(host.Screenshot(path));
    Dialog* dialog = FrontDialog();
    ASSERT_NE(dialog, nullptr);
    for (const auto& fault : looktest::LayoutFaults(host, dialog->gameObject())) ADD_FAILURE() << fault;
    for (const auto& fault : looktest::StrandedWords(host, dialog->gameObject())) ADD_FAILURE() << fault;
    for (const auto& fault : looktest::ReadabilityFaults(host, dialog->gameObject(), path + ".work.png"))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, StoreLook,
    ::testing::Combine(
        ::testing::Values(StoreShot{"shop", true,
                                    [](GameManager&) {
                                        DialogController::Instance()->ShowDialog(DialogType::Shop,
                                                                                 DialogShow::REPLACE_CURRENT);
                                    }},
                          StoreShot{"shop_unavailable", false,
                                    [](GameManager&) {
                                        DialogController::Instance()->ShowDialog(DialogType::Shop,
                                                                                 DialogShow::REPLACE_CURRENT);
                                    }},
                          StoreShot{"starter_pack", true, [](GameManager& game) { OpenOfferAfter(game, 13); }},
                          StoreShot{"keys_offer", true, [](GameManager& game) { OpenOfferAfter(game, 22); }}),
        ::testing::Values("en", "ru", "de", "es", "it", "zh")),
    [](const ::testing::TestParamInfo<std::tuple<StoreShot, std::string>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

}  // namespace
