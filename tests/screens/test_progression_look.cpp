// The progression dialogs drawn on a headless screen as the player sees them: the level-complete popup,
// the chest dialog and the room upgrade dialog. The pictures are kept in <build>/progression-dialogs/.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "dialogs/DialogController.h"
#include "dialogs/LookChecks.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SdlHandles.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "game/progression/popups/ProgressionDialogs.h"
#include "game/progression/rooms/RoomUpgradePopup.h"
#include "game/progression/rooms/RoomVisual.h"
#include "screens/DialogTable.h"
#include "screens/LevelCompleteSupport.h"
#include "services/ProgressionTestSupport.h"
#include "services/core/B64XSecurityModule.h"
#include "services/localization/AssetLocalization.h"
#include "support/Pixels.h"
#include "support/TestApplication.h"

using namespace services;

using namespace engine;

namespace {

using testsupport::PixelAt;
using testsupport::Rgb;

// Two thirds of the window's usual size: enough to read every row, and quick to draw frame after frame.
constexpr int SHOT_WIDTH = 360;
constexpr int SHOT_HEIGHT = 640;

class ProgressionLook : public ::testing::Test {
protected:
    virtual std::string Language() const { return "en"; }

    HeadlessHost host{"", SHOT_WIDTH, SHOT_HEIGHT};
    LogWatch log;
    GameManager* game = nullptr;
    DialogController* dialogs = nullptr;
    AssetLocalization* localization = nullptr;

    void SetUp() override {
        GameState::chosenWorld = 1;
        GameState::chosenLevel = 1;
        LevelCompletePopup::ShowRoomPoints = false;
        host.Rt().clearColor = Color::FromRgb(0x2a7fb0);
        {
            Runtime::BuildBatch batch;
            testsupport::BuildTestApplication();
            localization = &GameObject::Create("services").AddComponent<AssetLocalization>();
            localization->SelectLanguageCode(Language());
            dialogs = &ui::BuildGameUi();
            RegisterGameDialogs(*dialogs,
                                {DialogType::LevelComplete, DialogType::ChestReward, DialogType::RoomUpgrade,
                                 DialogType::FirstOpenRoom, DialogType::RoomCurrencyInfo, DialogType::DailyGift});
        }
        host.Step();
        localization->SelectLanguageCode(Language());  // the started game picks the device's language
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
    }

    void TearDown() override { testsupport::ResetChosenLevel(); }

    void FinishLevel(int world, int level) { testsupport::OpenLevelComplete(*game, *dialogs, world, level); }

    // Past the show animation and the rows' appearance, then onto disk; the picture in RGBA.
    SurfacePtr Shoot(const std::string& name, double seconds = 1.2) {
        host.StepSeconds(seconds);
        const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "progression-dialogs";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(host.Screenshot(path));
        SurfacePtr picture(IMG_Load(path.c_str()));
        if (!picture) return picture;
        return SurfacePtr(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
};

}  // namespace

TEST_F(ProgressionLook, LevelCompleteRows) {
    // The room-point bar of the last row: half full after the first level (its left part green).
    const auto barIsDrawn = [this](SDL_Surface* picture) {
        const GameObject& bar = LevelCompletePopup::Instance()->roomPointsBar->gameObject();
        const Vec2 at = host.WorldToScreen(bar.WorldPosition());
        const Rgb p = PixelAt(picture, static_cast<int>(at.x) - picture->w * 60 / 720, static_cast<int>(at.y));
        return p.g > p.r + 40 && p.g > p.b + 40;
    };
    FinishLevel(1, 1);
    SurfacePtr coming = Shoot("level_complete_rows_coming_in", 0.45);
    ASSERT_TRUE(coming);
    EXPECT_FALSE(barIsDrawn(coming.get())) << "the last row came in with the first";
    SurfacePtr first = Shoot("level_complete_first", 0.8);
    ASSERT_TRUE(first);
    EXPECT_TRUE(barIsDrawn(first.get()));
    {
        // No video can come here: no offer under the keys, and the room-point row follows them without a hole.
        LevelCompletePopup& popup = *LevelCompletePopup::Instance();
        EXPECT_FALSE(popup.videoOffered->ActiveSelf());
        const float keysBottom = popup.keysRow.root->WorldPosition().y - popup.keysRow.root->RectSize().y / 2 *
                                                                                popup.keysRow.root->LossyScale().y;
        const float roomTop = popup.roomPointsRow->WorldPosition().y +
                              popup.roomPointsRow->RectSize().y / 2 * popup.roomPointsRow->LossyScale().y;
        EXPECT_NEAR(keysBottom - roomTop, 15 * popup.roomPointsRow->LossyScale().y, 1e-3f);
    }
    dialogs->current()->Close();
    host.StepSeconds(0.35);

    game->Player().IncExpaX2();
    game->Player().IncScoreX2();
    game->Player().IncTokensX2();
    FinishLevel(1, 2);
    host.StepSeconds(1.2);
    LevelCompletePopup::Instance()->SuccessAdFinished();
    ASSERT_TRUE(Shoot("level_complete_charges_and_video", 0.05));
}

TEST_F(ProgressionLook, ChestDialog) {
    game->Player().AddExpa(30);
    game->GameHelper().GetExpaFromMap(2);
    for (uint64_t seed : {8, 3}) {  // a double-score charge with double keys; hints
        host.Rt().Rng().Seed(seed);
        game->Chest().AddTokens(100);
        game->Chest().OpenChest();
        SurfacePtr picture = Shoot("chest_" + std::to_string(seed), 0.5);
        ASSERT_TRUE(picture);
        EXPECT_LT(PixelAt(picture.get(), 4, 4).b, 110) << "the screen behind is dimmed";
        const Rgb panel = PixelAt(picture.get(), picture->w / 4, picture->h / 2);
        EXPECT_TRUE(panel.r > 230 && panel.g > 215) << "the cream panel is up";
        dialogs->current()->Close();
        host.StepSeconds(0.4);
    }
}

TEST_F(ProgressionLook, RoomUpgradeDialog) {
    game->SetUnlockedLevelNumber(1, 61);
    for (int level : {0, 5}) {
        PlayerRoom& room = *game->Rooms().GetRoom(0);
        for (int item = 0; item < 6; ++item) room.SetLevelByIndex(item, level);
        dialogs->ShowDialog(DialogType::RoomUpgrade, DialogShow::REPLACE_CURRENT);
        ASSERT_TRUE(Shoot("room_upgrade_" + std::to_string(level), 0.4));
        if (level == 5) break;
        dialogs->current()->Close();
        host.StepSeconds(0.3);
    }
    // The question mark explains room points in place of the upgrade dialog.
    host.Tap(RoomUpgradePopup::Instance()->infoButton->gameObject());
    ASSERT_TRUE(Shoot("room_currency_info", 0.4));
    EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::RoomCurrencyInfo));
    EXPECT_FALSE(dialogs->IsDialogShowing(DialogType::RoomUpgrade));
}

// Every item level adds detail and colour: the room picture holds more distinct colours (4 bits a channel)
// at each level than at the one before.
TEST_F(ProgressionLook, EachRoomLevelIsRicherThanTheOneBefore) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {720, 1280};
    RoomVisual& visual = RoomVisual::Create(canvas, 600);
    size_t previousColours = 0;
    for (int level = 0; level <= 5; ++level) {
        visual.SetContent(level, level, level, level, level, level);
        SurfacePtr picture = Shoot("room_level_" + std::to_string(level), 0);
        ASSERT_TRUE(picture);
        std::set<int> colours;
        const int side = picture->w * 600 / 720;
        for (int y = (picture->h - side) / 2; y < (picture->h + side) / 2; y += 2)
            for (int x = (picture->w - side) / 2; x < (picture->w + side) / 2; x += 2) {
                const Rgb p = PixelAt(picture.get(), x, y);
                colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
            }
        EXPECT_GT(colours.size(), previousColours) << "level " << level;
        previousColours = colours.size();
    }
}

namespace {

class ProgressionLookInLanguage : public ProgressionLook, public ::testing::WithParamInterface<std::string> {
protected:
    std::string Language() const override { return GetParam(); }

    // No short word is left alone on a line of the open dialog and no type is smaller than minSize (with
    // fitting: every label fits its box too); the picture is kept under the dialog's name and the language.
    void CheckOpenDialog(const std::string& name, float minSize, double seconds = 1.2, bool fitting = false) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shoot(name + "_" + GetParam(), seconds));
        Dialog* dialog = dialogs->current();
        ASSERT_NE(dialog, nullptr);
        if (fitting)
            for (const auto& fault : looktest::LayoutFaults(host, dialog->gameObject())) ADD_FAILURE() << fault;
        for (const auto& fault : looktest::StrandedWords(host, dialog->gameObject())) ADD_FAILURE() << fault;
        for (const auto& fault : looktest::SmallTexts(dialog->gameObject(), minSize)) ADD_FAILURE() << fault;
        const std::string work =
            (std::filesystem::path(HEXFIT_BUILD_DIR) / "progression-dialogs" / (name + "_" + GetParam() + ".work.png"))
                .string();
        for (const auto& fault : looktest::ReadabilityFaults(host, dialog->gameObject(), work)) ADD_FAILURE() << fault;
        dialog->Close();
        host.StepSeconds(0.4);
    }
};

// The level-complete popup keeps its type at 26 units or more (capitals about 20 tall); the other popups at
// least at the small type of the kit shrunk a little.
constexpr float POPUP_MIN_TYPE = 26;
constexpr float DIALOG_MIN_TYPE = 20;

}  // namespace

TEST_P(ProgressionLookInLanguage, PopupsReadWellInEveryLanguage) {
    FinishLevel(1, 1);
    CheckOpenDialog("level_complete", POPUP_MIN_TYPE, 1.2, true);
    // With every charge: the bonus line and the sums under each row.
    game->Player().IncExpaX2();
    game->Player().IncScoreX2();
    game->Player().IncTokensX2();
    FinishLevel(1, 2);
    CheckOpenDialog("level_complete_charges", POPUP_MIN_TYPE, 1.2, true);
    game->Player().AddExpa(30);
    game->GameHelper().GetExpaFromMap(2);
    host.Rt().Rng().Seed(8);
    game->Chest().AddTokens(100);
    game->Chest().OpenChest();
    CheckOpenDialog("chest", DIALOG_MIN_TYPE, 0.5);
    dialogs->ShowDialog(DialogType::FirstOpenRoom, DialogShow::REPLACE_CURRENT);
    CheckOpenDialog("first_room_visit", DIALOG_MIN_TYPE, 0.5);
    dialogs->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
    CheckOpenDialog("daily_gift", DIALOG_MIN_TYPE, 0.8);
    game->SetUnlockedLevelNumber(1, 61);
    dialogs->ShowDialog(DialogType::RoomUpgrade, DialogShow::REPLACE_CURRENT);
    CheckOpenDialog("room_upgrade", DIALOG_MIN_TYPE, 0.5);
    dialogs->ShowDialog(DialogType::RoomCurrencyInfo, DialogShow::REPLACE_CURRENT);
    CheckOpenDialog("room_currency_info", DIALOG_MIN_TYPE, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressionLookInLanguage, ::testing::Values("en", "ru", "de", "es", "it", "zh"),
                         [](const auto& info) { return info.param; });
