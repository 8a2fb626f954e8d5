#include "game/board/MainController.h"

#include "dialogs/GameUIManager.h"
#include "dialogs/Toast.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/board/DailyLevel.h"
#include "game/board/Piece.h"
#include "game/board/TileRegion.h"
#include "game/board/Timer.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "rules/GameShape.h"
#include "rules/Scene.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"
#include "rules/level/daily/CivilDate.h"
#include "services/audio/Sound.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {
void PlaySound(Sound::Others sound) {
    if (Sound* s = Sound::Instance()) s->Play(sound);
}
}  // namespace

void MainController::Awake() {
    BaseController::Awake();
    _instance = this;
}

void MainController::Start() {
    level = GameState::chosenLevel;
    world = GameState::chosenWorld;
    // The daily puzzle is taken once: whichever way the scene is left, the next level scene plays a world's level.
    dailyDay = GameState::dailyDay;
    dailyBegunOn = GameState::dailyBegunOn != 0 ? GameState::dailyBegunOn : LevelServices::TrustedDay();
    GameState::dailyDay = 0;
    GameState::dailyBegunOn = 0;
    if (dailyDay != 0) {
        // Made on the device over a few frames; the board is built once it is there.
        auto& maker = gameObject().AddComponent<DailyLevelMaker>();
        engine::Ref<MainController> self(this);
        maker.onMade = [self](std::optional<GameLevel> made) {
            if (MainController* controller = self.Get()) {
                controller->gameLevel = std::move(made);
                controller->StartLevel("Daily " + daily::FormatDate(daily::DateOfDay(controller->dailyDay)));
            }
        };
        if (auto* runtime = engine::Runtime::Instance()) maker.Begin(runtime->Assets(), daily::DateOfDay(dailyDay));
        return;
    }
    gameLevel = levelSource ? levelSource(world, level) : gamelevel::Load(world, level);
    StartLevel(levelformat::LevelResourcePath(world, level));
}

void MainController::StartLevel(const std::string& name) {
    if (!gameLevel) {
        LeaveUnplayableLevel(name, "there is no readable record");
        return;
    }
    if (const auto why = levelrules::WhyUnplayable(*gameLevel)) {
        LeaveUnplayableLevel(name, *why);
        return;
    }
    if (TileRegion* board = tileRegion.Get()) {
        board->recordName = name;
        board->Load(*gameLevel);
    }
    GameState::canPlay = true;
    // Started straight in a level, the saved game may not be read yet; the tutorial asks for the unlocked level
    // once it is.
    if (GameManager::Instance() && !GameManager::IsPostStartGameCompleted()) {
        UntilDestroyed(GameManager::SetPostStartGameCallback(this, &MainController::RefreshTutorialObjects));
        return;
    }
    RefreshTutorialObjects();
}

void MainController::LeaveUnplayableLevel(const std::string& name, const std::string& why) {
    GameState::canPlay = false;
    // Back where the level was chosen: the daily puzzle on the world selection, a world's level on its list.
    const Scene back = dailyDay != 0 ? Scene::WorldSelection : Scene::LevelSelection;
    engine::Log::Error("[MainController]. Level " + name + " cannot be played: " + why + "; back to the " +
                       (dailyDay != 0 ? "world" : "level") + " selection");
    if (Toast* toast = Toast::Instance())
        toast->ShowMessage(Localization::Localize("Level/Damaged"), GameUIManager::MESSAGE_SECONDS);
    // Long enough to read the line, on this screen: the next one has a toast of its own.
    Timer::Schedule(*this, GameUIManager::MESSAGE_SECONDS,
                    [back] { engine::Runtime::Instance()->LoadScene(SceneIndex(back)); });
}

void MainController::RefreshTutorialObjects() {
    const int unlocked = _services.GetUnlockedLevelNumber(GameState::chosenWorld);
    if (engine::GameObject* f = _tutorialFinger1.Get()) f->SetActive(false);
    if (engine::GameObject* f = _tutorialFinger2.Get()) f->SetActive(false);
    if (engine::GameObject* line = _tutorialLine.Get()) line->SetActive(false);
    // The daily puzzle is no first level: no finger, whatever world 1 shows.
    if (dailyDay != 0 || GameState::chosenWorld != 1 || unlocked != 1) return;
    TileRegion* board = tileRegion.Get();
    if (!board) return;
    board->ShowHint();
    if (engine::GameObject* f = _tutorialFinger1.Get()) f->SetActive(true);
    if (engine::GameObject* line = _tutorialLine.Get()) line->SetActive(true);
    board->TutorialFinger1 = _tutorialFinger1;
    board->TutorialFinger2 = _tutorialFinger2;
}

void MainController::Replay() {
    GameState::canPlay = true;
    if (TileRegion* board = tileRegion.Get())
        for (Piece* piece : board->pieces) piece->MoveToBottom();
    PlaySound(Sound::Others::Replay);
}

void MainController::ShowHint() {
    if (_services.HintsCount() <= 0) {
        if (LevelServices::CanBuyHints())
            _services.ShowDialog(LevelDialog::Shop);
        else
            LevelServices::Say("Hint/HowToEarn");
        return;
    }
    TileRegion* board = tileRegion.Get();
    if (!board) return;
    if (board->ShowHint())
        AddHint(-1);
    else
        LevelServices::Say("Hint/NothingLeft");
}

void MainController::AddHint(int num) { _services.IncHintsCount(num); }

void MainController::OnComplete(int numTile) {
    GameState::canPlay = false;
    if (dailyDay != 0) {
        Timer::Schedule(*this, COMPLETE_DELAY + COMPLETE_DELAY_PER_TILE * numTile, [this] { LeaveCompletedDaily(); });
        return;
    }
    const int unlocked = _services.GetUnlockedLevelNumber(world);
    if (unlocked == level) _services.SetUnlockedLevelNumber(world, unlocked + 1);
    Timer::Schedule(*this, COMPLETE_DELAY + COMPLETE_DELAY_PER_TILE * numTile,
                    [this, unlocked] { LeaveCompletedLevel(unlocked); });
}

void MainController::LeaveCompletedDaily() {
    // Paid and saved before the popup shows it; the puzzle came from the world selection and returns there.
    LevelServices::CompleteDaily(dailyDay, dailyBegunOn);
    engine::Runtime::Instance()->LoadScene(SceneIndex(Scene::WorldSelection));
    ShowPopupOnApplication(LevelDialog::DailyComplete);
}

void MainController::ShowPopupOnApplication(LevelDialog dialog) {
    engine::Component* application = _services.ApplicationObject();
    if (!application) {
        engine::Log::Error("[MainController]. No application object to open the completion popup on");
        return;
    }
    // The popup belongs to the next scene: scheduled on the application object, which outlives this one, so the
    // task must not reach back into this controller.
    Timer::ScheduleNextFrame(*application, [dialog] { LevelServices::ShowDialog(dialog); });
}

void MainController::LeaveCompletedLevel(int unlockedLevel) {
    if (GameState::chosenLevel != GameShape::MAX_LEVEL) ++GameState::chosenLevel;
    engine::Runtime::Instance()->LoadScene(SceneIndex(Scene::LevelSelection));
    _services.SetShowRoomPoints(level == unlockedLevel);
    bool replayed = false;
    if (level < unlockedLevel && _services.WinAgainCount() > 0) {
        _services.DecWinAgain();
    } else if (level != unlockedLevel) {
        replayed = true;
    }
    if (replayed) {
        // A level solved again pays nothing: it still gets a word on the way back, in the next scene.
        if (engine::Component* application = _services.ApplicationObject())
            Timer::ScheduleNextFrame(*application, [] { LevelServices::Say("Celebrate/Replayed"); });
        return;
    }
    ShowPopupOnApplication(LevelDialog::LevelComplete);
}
