// The menus as a player walks them: taps from the home screen down to a level, the back key up again to the
// quit question, the home screen settling once its pulses rest and waking at a press, the world buttons' lock, the room
// screen of world 1 with its upgrade sequence, and a template for every dialog in every scene.
#include <algorithm>
#include <functional>

#include "app/GameSceneFixture.h"
#include "dialogs/Dialog.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Pulse.h"
#include "engine/Runtime.h"
#include "game/board/MainController.h"
#include "game/progression/GameState.h"
#include "game/progression/PlayerRooms.h"
#include "game/progression/rooms/RoomUpgradePopup.h"
#include "game/progression/rooms/RoomVisual.h"
#include "game/progression/rooms/UpgradeRoomItem.h"
#include "game/progression/rooms/UpgradeRoomWidget.h"
#include "rules/Scene.h"
#include "screens/scenes/ButtonLevel.h"
#include "screens/scenes/ButtonWorld.h"
#include "screens/scenes/SelectLevelController.h"
#include "screens/scenes/SnapScrollRect.h"
#include "services/ourgames/OurGamesManager.h"
#include <glm/geometric.hpp>

using namespace services;

namespace {

using scenetest::GameScenes;

template <typename T>
T* FindComponent(const std::function<bool(T&)>& match) {
    T* found = nullptr;
    engine::Runtime::Instance()->ForEachComponent([&](engine::Component& c) {
        if (auto* t = dynamic_cast<T*>(&c); t && !found && match(*t)) found = t;
    });
    return found;
}

bool Active(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

TEST_F(GameScenes, TapsLeadFromHomeToALevelAndTheBackKeyLeadsToTheQuitQuestion) {
    TapNamed("PlayButton");
    ASSERT_TRUE(Settled(Scene::WorldSelection));
    // The world screen gives the day's gift first; the player collects it.
    host.StepSeconds(1.0);
    ASSERT_TRUE(Showing(DialogType::DailyGift));
    TapNamed("CollectButton");
    host.StepSeconds(0.6);
    ASSERT_FALSE(DialogController::Instance()->IsDialogShowing());
    TapNamed("World1");
    ASSERT_TRUE(Settled(Scene::LevelSelection));
    EXPECT_EQ(GameState::chosenWorld, 1);
    ButtonLevel* first = FindComponent<ButtonLevel>([](ButtonLevel& b) { return b.level == 1; });
    ASSERT_NE(first, nullptr);
    host.Tap(first->gameObject());
    ASSERT_TRUE(Settled(Scene::Level));
    EXPECT_EQ(GameState::chosenLevel, 1);
    ASSERT_NE(MainController::Instance(), nullptr);

    // In the level the back key pauses; the pause dialog closes on the key itself.
    Back();
    host.StepSeconds(0.5);
    ASSERT_TRUE(DialogController::Instance()->IsDialogShowing());
    Back();
    host.StepSeconds(0.5);
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());

    host.Rt().LoadScene(SceneIndex(Scene::LevelSelection));
    ASSERT_TRUE(Settled(Scene::LevelSelection));
    Back();
    ASSERT_TRUE(Settled(Scene::WorldSelection));
    Back();
    ASSERT_TRUE(Settled(Scene::Home));
    Back();
    host.StepSeconds(0.5);
    EXPECT_TRUE(Showing(DialogType::QuitGame));
    // An open dialog takes the key: it closes, and the game stays on the home screen.
    Back();
    host.StepSeconds(0.5);
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::Home));
}

TEST_F(GameScenes, TheHomeScreenStopsDrawingOnceItsPulsesRestAndAPressWakesThem) {
    engine::GameObject* logo = host.Find("Logo");
    engine::GameObject* play = host.Find("PlayButton");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(play, nullptr);
    engine::Pulse* logoPulse = logo->GetComponent<engine::Pulse>();
    engine::Pulse* playPulse = play->GetComponent<engine::Pulse>();
    ASSERT_NE(logoPulse, nullptr);
    ASSERT_NE(playPulse, nullptr);
    EXPECT_TRUE(logoPulse->Breathing());
    const engine::RenderDevice& device = host.Rt().Device();
    auto drawnOver = [&](double seconds) {
        const long before = device.FramesDrawn();
        host.StepSeconds(seconds);
        return device.FramesDrawn() - before;
    };
    EXPECT_GT(drawnOver(1), 0);

    // The logo's three breaths are the longest (3 x 3.2 s); after them nothing moves and nothing is drawn.
    host.StepSeconds(10);
    EXPECT_FALSE(logoPulse->Breathing());
    EXPECT_FALSE(playPulse->Breathing());
    EXPECT_EQ(logo->localScale, engine::Vec3(1, 1, 1));
    EXPECT_EQ(play->localScale, engine::Vec3(1, 1, 1));
    EXPECT_EQ(drawnOver(3), 0);

    // A press on an empty spot wakes both; the screen draws while they breathe, then settles again.
    const engine::Vec3 empty{-3.3f, -1.6f, 0};
    host.Tap(empty);
    EXPECT_TRUE(logoPulse->Breathing());
    EXPECT_TRUE(playPulse->Breathing());
    EXPECT_GT(drawnOver(1), 0);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::Home));
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
    host.StepSeconds(10);
    EXPECT_EQ(drawnOver(3), 0);
    EXPECT_EQ(logo->localScale, engine::Vec3(1, 1, 1));
}

// A first start: the consent notice opens over the home screen.
class FirstStart : public GameScenes {
protected:
    void BeforeStart() override { host.Rt().Prefs().SetInt("gdpr_shown", 0); }
};

TEST_F(FirstStart, TheHomeScreenDrawsNothingBehindTheConsentNoticeAndBreathesOnceItCloses) {
    host.StepSeconds(1.0);  // the notice has opened
    ASSERT_TRUE(Showing(DialogType::GDPR));
    engine::Pulse* logoPulse = host.Find("Logo")->GetComponent<engine::Pulse>();
    ASSERT_NE(logoPulse, nullptr);
    // The pulses under it would breathe for 9.6 s, unseen: no frame drawn, no raster made for them.
    const engine::RenderDevice& device = host.Rt().Device();
    const long frames = device.FramesDrawn();
    const uint64_t textures = device.TexturesCreated();
    host.Step(300);
    EXPECT_EQ(device.FramesDrawn() - frames, 0);
    EXPECT_EQ(device.TexturesCreated() - textures, 0u);
    EXPECT_FALSE(logoPulse->Breathing());

    TapNamed("AcceptButton");
    host.StepSeconds(1.0);
    ASSERT_FALSE(DialogController::Instance()->IsDialogShowing());
    EXPECT_TRUE(logoPulse->Breathing());
    EXPECT_TRUE(host.Find("PlayButton")->GetComponent<engine::Pulse>()->Breathing());
}

TEST_F(GameScenes, TheBackKeyWaitsWhileADialogIsOpen) {
    host.Rt().LoadScene(SceneIndex(Scene::WorldSelection));
    ASSERT_TRUE(Settled(Scene::WorldSelection));
    DialogController::Instance()->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(0.5);
    Back();  // closes the settings only
    host.StepSeconds(1.0);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::WorldSelection));
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
    Back();
    EXPECT_TRUE(Settled(Scene::Home));
}

TEST_F(GameScenes, ALockedWorldShowsItsLevelAndOpensNothing) {
    host.Rt().LoadScene(SceneIndex(Scene::WorldSelection));
    ASSERT_TRUE(Settled(Scene::WorldSelection));
    ButtonWorld* second = FindComponent<ButtonWorld>([](ButtonWorld& b) { return b.world == 2; });
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->IsUnlocked());
    EXPECT_TRUE(Active(second->LockedRoot()));
    EXPECT_FALSE(Active(second->UnlockedRoot()));
    host.Tap(second->gameObject());
    host.StepSeconds(1.0);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::WorldSelection));
    EXPECT_EQ(host.Rt().PendingSceneIndex(), -1);
}

TEST_F(GameScenes, EveryDialogHasItsTemplateInEveryScene) {
    GameState::chosenWorld = 1;
    GameState::chosenLevel = 1;
    for (Scene scene : {Scene::Home, Scene::WorldSelection, Scene::LevelSelection, Scene::Level}) {
        host.Rt().LoadScene(SceneIndex(scene));
        ASSERT_TRUE(Settled(scene)) << "scene " << SceneIndex(scene);
        DialogController& dialogs = *DialogController::Instance();
        for (int t = 0; t < DIALOG_TYPE_COUNT; ++t) {
            const auto type = static_cast<DialogType>(t);
            EXPECT_TRUE(dialogs.HasTemplate(type)) << "scene " << SceneIndex(scene) << ": " << DialogTypeName(type);
        }
    }
}

// The completion popup pays when it shows, and an offer's popup opens only while its offer runs; every other
// dialog opens and closes on the level selection, which can ask for any of them.
TEST_F(GameScenes, EveryDialogOpensAndClosesOnTheMenus) {
    host.Rt().LoadScene(SceneIndex(Scene::LevelSelection));
    ASSERT_TRUE(Settled(Scene::LevelSelection));
    DialogController& dialogs = *DialogController::Instance();
    for (int t = 0; t < DIALOG_TYPE_COUNT; ++t) {
        const auto type = static_cast<DialogType>(t);
        if (type == DialogType::LevelComplete || type == DialogType::StarterPack || type == DialogType::KeysOffer)
            continue;
        dialogs.ShowDialog(type, DialogShow::REPLACE_CURRENT);
        host.StepSeconds(0.5);
        ASSERT_TRUE(dialogs.IsDialogShowing(type)) << DialogTypeName(type);
        dialogs.CloseCurrentDialog();
        host.StepSeconds(0.6);
        EXPECT_FALSE(dialogs.IsDialogShowing()) << DialogTypeName(type);
    }
}

class RoomScreen : public GameScenes {
protected:
    void OpenLevels(int world, int unlockedLevel) {
        Game().SetUnlockedLevelNumber(world, unlockedLevel);
        GameState::chosenWorld = world;
        host.Rt().LoadScene(SceneIndex(Scene::LevelSelection));
        ASSERT_TRUE(Settled(Scene::LevelSelection));
        controller = SelectLevelController::Instance();
        ASSERT_NE(controller, nullptr);
    }
    SelectLevelController* controller = nullptr;
};

TEST_F(RoomScreen, IsHiddenUntilTheFirstRoomPointIsEarned) {
    OpenLevels(1, 2);  // one level finished: no point yet
    EXPECT_FALSE(Active(controller->ToRoomButton()));
}

TEST_F(RoomScreen, FirstVisitExplainsTheRoomAndAnUpgradeRedrawsIt) {
    OpenLevels(1, 5);  // four levels finished: two points
    ASSERT_EQ(Game().GetFreeRoomPoints(0), 2);
    EXPECT_TRUE(Active(controller->ToRoomButton()));
    EXPECT_TRUE(Active(controller->ToRoomButtonTutorialArrow()));
    EXPECT_TRUE(Active(controller->ToRoomButtonExclPoint()));
    EXPECT_FALSE(Active(controller->RoomRoot()));

    host.Tap(*controller->ToRoomButton());
    host.StepSeconds(0.6);
    EXPECT_TRUE(Active(controller->RoomRoot()));
    EXPECT_TRUE(Showing(DialogType::FirstOpenRoom));
    EXPECT_FALSE(Active(controller->ToRoomButtonTutorialArrow()));
    EXPECT_TRUE(Active(controller->ShowRoomUpgradePopupTutorialArrow()));
    DialogController::Instance()->CloseCurrentDialog();
    host.StepSeconds(0.6);

    ASSERT_TRUE(Active(controller->ShowUpgradePopupButton()));
    EXPECT_TRUE(Active(controller->UpgradeButtonExclPoint()));
    host.Tap(*controller->ShowUpgradePopupButton());
    host.StepSeconds(0.6);
    ASSERT_TRUE(Showing(DialogType::RoomUpgrade));
    EXPECT_FALSE(Active(controller->ShowRoomUpgradePopupTutorialArrow()));

    RoomUpgradePopup* popup = RoomUpgradePopup::Instance();
    ASSERT_TRUE(popup && popup->widget);
    UpgradeRoomItem* wall = popup->widget->items[0].Get();
    ASSERT_TRUE(wall && wall->buyButton);
    host.Tap(wall->buyButton->gameObject());
    host.Step(3);
    // The sequence: every touch held off, the dialog away while the room shows its new wall, the dialog back.
    EXPECT_TRUE(Active(controller->AllCanvasBlocker()));
    host.StepSeconds(0.8);
    EXPECT_FALSE(Showing(DialogType::RoomUpgrade));
    EXPECT_EQ(Game().Rooms().GetRoom(0)->GetLevelByIndex(0), 1);
    host.StepSeconds(2.0);
    EXPECT_TRUE(Showing(DialogType::RoomUpgrade));
    EXPECT_FALSE(Active(controller->AllCanvasBlocker()));
    ASSERT_NE(controller->RoomPicture(), nullptr);
    EXPECT_EQ(controller->RoomPicture()->ItemLevel(0), 1);
    EXPECT_EQ(Game().GetFreeRoomPoints(0), 1);

    DialogController::Instance()->CloseCurrentDialog();
    host.StepSeconds(0.6);
    controller->HidePlayerRoom();
    host.StepSeconds(0.6);
    EXPECT_FALSE(Active(controller->RoomRoot()));
    EXPECT_TRUE(Active(controller->ToRoomButtonExclPoint()));  // one point still to spend
}

// Back on the room screen closes the room; the next back leaves the level selection.
TEST_F(RoomScreen, TheBackKeyClosesTheRoomBeforeItLeavesTheScene) {
    OpenLevels(1, 5);
    Game().Rooms().GetRoom(0)->SetLevelByIndex(0, 1);  // a visited room: no first-visit dialog
    host.Tap(*controller->ToRoomButton());
    host.StepSeconds(0.6);
    ASSERT_TRUE(Active(controller->RoomRoot()));
    ASSERT_FALSE(DialogController::Instance()->IsDialogShowing());
    host.PressKey(engine::Key::Escape);
    host.StepSeconds(0.8);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), 2);
    EXPECT_FALSE(Active(controller->RoomRoot()));
    EXPECT_FALSE(controller->IsPlayerRoomShown());
    host.PressKey(engine::Key::Escape);
    EXPECT_TRUE(Settled(Scene::WorldSelection));
}

TEST_F(RoomScreen, LaterWorldsOpenTheAchievementsInstead) {
    OpenLevels(2, 5);
    EXPECT_FALSE(Active(controller->ToRoomButtonExclPoint()));
    ASSERT_TRUE(Active(controller->ToRoomButton()));
    host.Tap(*controller->ToRoomButton());
    host.StepSeconds(0.6);
    EXPECT_TRUE(Showing(DialogType::Achievs));
    EXPECT_FALSE(Active(controller->RoomRoot()));
}

}  // namespace

namespace {

class LevelPager : public RoomScreen {
protected:
    SnapScrollRect& Pager() { return *controller->scroll; }
    engine::Vec3 PageCentre() { return Pager().gameObject().WorldPosition(); }
    // A finger across the pager, a quarter of a page to the side, in `frames` frames.
    void Swipe(float pages, int frames) {
        const engine::Vec3 from = PageCentre();
        const float width = SnapScrollRect::PAGE_WIDTH * 0.01f;  // layout units to world
        host.Drag(from, from + engine::Vec3{pages * width, 0, 0}, frames);
        host.StepSeconds(1.2);
    }
};

TEST_F(LevelPager, OpensOnTheStageOfTheHighestUnlockedLevel) {
    OpenLevels(1, 41);
    EXPECT_EQ(Pager().Screens(), 3);
    EXPECT_EQ(Pager().Index(), 2);
    EXPECT_TRUE(Active(Pager().indicators[2]));
    EXPECT_FALSE(Active(Pager().indicators[0]));
}

TEST_F(LevelPager, AQuickSwipeTurnsThePageAndASlowDragSettlesBack) {
    OpenLevels(1, 21);
    ASSERT_EQ(Pager().Index(), 1);
    // A quarter page to the right in a tenth of a second: on to the page before.
    Swipe(0.25f, 5);
    EXPECT_EQ(Pager().Index(), 0);
    EXPECT_NEAR(Pager().Position(), Pager().Points()[0], 0.01f);
    // The same distance the other way, slowly: the nearest page is still this one.
    Swipe(-0.25f, 40);
    EXPECT_EQ(Pager().Index(), 0);
    EXPECT_NEAR(Pager().Position(), Pager().Points()[0], 0.01f);
    // Most of a page slowly: the next page is nearer.
    Swipe(-0.8f, 40);
    EXPECT_EQ(Pager().Index(), 1);
}

TEST_F(LevelPager, PageArrowsSitWithTheDotsAndGreyOutWithoutAPage) {
    OpenLevels(1, 21);  // two pages, on the second
    engine::GameObject* canvas = host.Find("LevelSelectCanvas");
    engine::GameObject* back = canvas->FindChild("BackButton");
    engine::GameObject* previous = canvas->FindChild("PreviousPage");
    engine::GameObject* next = canvas->FindChild("NextPage");
    ASSERT_TRUE(back && previous && next);
    // With the pager, far from back, and not dressed like it.
    for (engine::GameObject* arrow : {previous, next}) {
        EXPECT_TRUE(Active(arrow));
        EXPECT_LT(std::abs(arrow->WorldPosition().y - Pager().indicators[0]->WorldPosition().y), 0.1f);
        EXPECT_GT(glm::length(arrow->WorldPosition() - back->WorldPosition()), 5.0f);
        EXPECT_NE(arrow->GetComponent<engine::Image>()->sprite, back->GetComponent<engine::Image>()->sprite);
    }
    auto enabled = [](engine::GameObject* arrow) {
        return arrow->GetComponent<engine::Button>()->Interactable() && engine::GetAlpha(*arrow) > 0.9f;
    };
    EXPECT_TRUE(enabled(previous));
    EXPECT_FALSE(enabled(next)) << "no page after the last";
    EXPECT_LT(engine::GetAlpha(*next), 0.5f);
    for (engine::GameObject* arrow : {previous, next}) {
        const engine::Vec3 at = arrow->WorldPosition();
        engine::GameObject* top = host.Rt().GetInput().RaycastTopMost({at.x, at.y});
        EXPECT_TRUE(top && top->Name() == arrow->Name()) << "the arrow takes the tap";
    }
    host.Tap(*next);
    host.StepSeconds(0.6);
    EXPECT_EQ(Pager().Index(), 1);
    host.Tap(*previous);
    host.StepSeconds(0.8);
    EXPECT_EQ(Pager().Index(), 0);
    EXPECT_FALSE(enabled(previous));
    EXPECT_TRUE(enabled(next));
}

TEST_F(GameScenes, OtherGamesButtonWaitsForProgressAndTheCatalogue) {
    OurGamesManager* catalogue = OurGamesManager::Instance();
    ASSERT_NE(catalogue, nullptr);
    engine::GameObject* button = host.Find("OurGamesButton");
    ASSERT_NE(button, nullptr);
    catalogue->IsReady = true;
    host.Step(2);
    EXPECT_FALSE(Active(button));  // two levels of world 1 still to finish
    Game().SetUnlockedLevelNumber(1, 3);
    host.Step(2);
    EXPECT_TRUE(Active(button));
    catalogue->IsReady = false;
    host.Step(2);
    EXPECT_TRUE(Active(button));  // it stays for the rest of the visit
}

}  // namespace
