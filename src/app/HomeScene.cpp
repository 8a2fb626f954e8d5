/*
 * Builds the home screen: the dialog layers first, then one canvas with its controllers, top bar,
 * title, play button, statistics and bottom buttons. Most buttons carry their target as data, a
 * dialog type or a scene, and act without the controller. The other-games button instead calls
 * HomeController, which also receives that button's object. The last step lists the parts to be
 * spread out on wide windows, so it has to follow their creation.
 */
#include "app/HomeScene.h"

#include "app/GameDialogs.h"
#include "dialogs/ButtonOpenDialog.h"
#include "dialogs/CUtils.h"
#include "dialogs/DialogKit.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Pulse.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/OffersPanel.h"
#include "screens/panels/LevelPanel.h"
#include "screens/panels/StatisticsPanel.h"
#include "screens/popups/GameButtons.h"
#include "screens/popups/QuitGame.h"
#include "screens/scenes/ButtonPlay.h"
#include "screens/scenes/HomeController.h"
#include "screens/scenes/MenuLook.h"
#include "screens/scenes/PuzzleRoot.h"
#include "screens/scenes/QuitAtEscape.h"
#include "screens/scenes/WideLayout.h"

namespace app {

void BuildHomeScene() {
    using namespace menulook;
    // Held until the function returns, so it covers the fields set on components after they are
    // added.
    engine::Runtime::BuildBatch batch;
    BuildSceneDialogs();

    engine::GameObject& canvas = Canvas("HomeCanvas");
    Background(canvas);
    auto& controller = canvas.AddComponent<HomeController>();
    // Stores the builder function itself, without calling it; whether and when a root is made is
    // left to the controller.
    controller.gameMaster = &menu::BuildGameMasterRoot;
    canvas.AddComponent<QuitGame>();
    canvas.AddComponent<QuitAtEscape>();

    // Top bar: who the player is, and the settings.
    auto& levelPanel = LevelPanel::Create(canvas, {-170, 552});
    auto& settings = ui::kit::AddIconButton<ButtonOpenDialog>(canvas, "SettingsButton", "settings", {292, 552},
                                                              ui::style::SCREEN_BUTTON_SIZE);
    settings.dialogType = DialogType::Settings;
    settings.dialogShow = DialogShow::REPLACE_CURRENT;
    // The running offer's button, under the settings.
    auto& offers = OffersPanel::Create(canvas, {282, 430}, 96);

    // Title.
    engine::GameObject& logo = Picture(canvas, "Logo", Art("ui/logo.svg"), {0, 330}, {300, 260});
    auto& logoPulse = logo.AddComponent<engine::Pulse>();
    logoPulse.peak = {1.04f, 1.04f, 1};
    logoPulse.legTime = 1.6f;
    engine::GameObject& title = Label(canvas, "Title", {0, 150}, {640, 140}, 118, engine::FontStyle::Display);
    title.GetComponent<engine::Text>()->SetText("Hexfit");

    // The way in.
    auto& play = ui::kit::AddButton<ButtonPlay>(
        canvas, {.name = "PlayButton", .labelTerm = "Home/Play", .position = {0, -50}, .width = 440, .icon = "play"});
    play.gotoIndex = Scene::WorldSelection;
    // The height is set afterwards because the button's description gives only a width. At the
    // pulse's peak the 440 x 136 button measures 462 x 142.8, so neighbours need that much room.
    play.gameObject().size.y = 136;
    auto& playPulse = play.gameObject().AddComponent<engine::Pulse>();
    playPulse.peak = {1.05f, 1.05f, 1};
    playPulse.legTime = 0.9f;

    StatisticsPanel::Create(canvas, {0, -330});

    // Small buttons along the bottom (rating only where the game has a store page); the other games join the top
    // bar once they are ready.
    const bool rating = CUtils::HasStorePage();
    // Keeps the bottom row centred with buttons 180 apart in both cases: three stand at -180, 0
    // and 180, two at -90 and 90.
    const float step = rating ? 180.0f : 90.0f;
    auto& achievements = ui::kit::AddIconButton<ButtonOpenDialog>(canvas, "AchievementsButton", "trophy", {-step, -566},
                                                                  ui::style::SCREEN_BUTTON_SIZE);
    achievements.dialogType = DialogType::Achievs;
    achievements.dialogShow = DialogShow::REPLACE_CURRENT;
    // The shop takes the middle place when the rating button follows it, otherwise the right one.
    auto& shop = ui::kit::AddIconButton<ButtonOpenDialog>(canvas, "ShopButton", "shop", {rating ? 0 : step, -566},
                                                          ui::style::SCREEN_BUTTON_SIZE);
    shop.dialogType = DialogType::Shop;
    shop.dialogShow = DialogShow::REPLACE_CURRENT;
    if (rating)
        ui::kit::AddIconButton<ButtonRate>(canvas, "RateButton", "rate", {step, -566}, ui::style::SCREEN_BUTTON_SIZE);
    auto& ourGames = ui::kit::AddIconButton<MyButton>(canvas, "OurGamesButton", "more_games", {172, 552},
                                                      ui::style::SCREEN_BUTTON_SIZE);
    // The handler keeps an engine::Ref and tests it at the click, so a controller that is gone
    // makes the click do nothing.
    ui::kit::OnClick(ourGames, [ref = engine::Ref<HomeController>(&controller)] {
        if (HomeController* c = ref.Get()) c->ShowOurGamesWindow();
    });
    controller.SetOurGamesButton(&ourGames.gameObject());
    // The number is the side a part belongs to: -1 for the panel on the left, 1 for those on the
    // right. Parts not listed, such as the title and the bottom row, are left out of the
    // spreading.
    SpreadForWidth(canvas, {{&levelPanel.gameObject(), -1},
                            {&settings.gameObject(), 1},
                            {&offers.gameObject(), 1},
                            {&ourGames.gameObject(), 1}});
}

}  // namespace app
