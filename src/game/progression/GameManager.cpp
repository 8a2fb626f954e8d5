/*
 * Holds the player's progress for the running game and ties it to saving, loading, time and
 * events. Init sets the starting values, LoadFromDictionary replaces them from a save, and
 * PostStartGame runs the steps that need a started game. SaveToDictionary and LoadFromDictionary
 * mirror each other, so a new saved field belongs in both under the same key. Time away is handled
 * by CorrectTimeAfterPause, which passes the gap on to the offers. The Fire methods announce
 * changes to views such as the chest button.
 */
#include "game/progression/GameManager.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/progression/RoomCatalogue.h"
#include "game/progression/ServiceSlots.h"
#include "rules/progression/ExperienceRules.h"
#include "rules/progression/RoomRules.h"
#include "rules/progression/Saturate.h"
#include "rules/progression/UnlockLevels.h"
#include "services/localization/Localization.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"
#include "services/time/TimeManager.h"

using namespace services;

namespace {
// These names are the save format. With a renamed key, the value in an existing save is no longer
// found and the field falls back to its default.
constexpr const char* LAST_SAVE_TIME_KEY = "lastSaveTime";
constexpr const char* TIME_KEY = "time";
constexpr const char* MAX_GET_EXPA_PER_MAP_KEY = "MaxGetExpaPerMap";
constexpr const char* HINTS_KEY = "hints";
constexpr const char* DAILY_BONUS_DAY_KEY = "dailyBonusDay";
constexpr const char* MAPS_FINISHED_KEY = "mapsFinished";
constexpr const char* MAPS_FINISHED_ADS_KEY = "mapsFinishedAds";
constexpr const char* TOTAL_ADS_KEY = "totalAds";
constexpr const char* TOTAL_TIME_KEY = "totalTime";
constexpr const char* UNLOCK_LEVELS_KEY = "unlockLevels";
constexpr const char* PLAYER_KEY = "player";
constexpr const char* CHEST_KEY = "chest";
constexpr const char* SCORES_KEY = "scores";
constexpr const char* ACHIEVEMENTS_KEY = "achievs";
constexpr const char* OFFERS_KEY = "offers";
constexpr const char* ROOMS_KEY = "rooms";
constexpr const char* DAILY_PUZZLE_KEY = "daily";
// These four are read inside the "daily" section, not at the top level of the save.
constexpr const char* DAILY_SOLVED_DAY_KEY = "solvedDay";
constexpr const char* DAILY_STREAK_KEY = "streak";
constexpr const char* DAILY_MONTH_KEY = "month";
constexpr const char* DAILY_MONTH_DAYS_KEY = "monthDays";

SaveDictionary DailyPuzzleToDictionary(const progression::DailyPuzzleProgress& progress) {
    using namespace DictionaryExtensions;
    SaveDictionary data = SaveDictionary::object();
    SetInt(data, DAILY_SOLVED_DAY_KEY, progress.LastSolvedDay, 0, true);
    SetInt(data, DAILY_STREAK_KEY, progress.Streak, 0, true);
    SetInt(data, DAILY_MONTH_KEY, progress.Month, 0, true);
    SetInt(data, DAILY_MONTH_DAYS_KEY, progress.MonthDays, 0, true);
    return data;
}

progression::DailyPuzzleProgress DailyPuzzleFromDictionary(const SaveDictionary* data) {
    using namespace DictionaryExtensions;
    progression::DailyPuzzleProgress progress;
    progress.LastSolvedDay = GetInt(data, DAILY_SOLVED_DAY_KEY, 0);
    // A negative streak in the save becomes 0; the other three values are taken as they are read.
    progress.Streak = std::max(0, GetInt(data, DAILY_STREAK_KEY, 0));
    progress.Month = GetInt(data, DAILY_MONTH_KEY, 0);
    progress.MonthDays = GetInt(data, DAILY_MONTH_DAYS_KEY, 0);
    return progress;
}

// Counted in frames, not in seconds.
constexpr int CONSENT_DELAY_FRAMES = 3;
}  // namespace

// The chest keeps working with the player it is given, so the player must exist first. Members are
// initialised in the order the class declares them, whatever the order written here.
GameManager::GameManager()
    : _player(std::make_unique<::Player>()),
      _chest(std::make_unique<::Chest>(*_player)),
      _playerRooms(std::make_unique<PlayerRooms>()),
      _scoreController(std::make_unique<::ScoreController>()) {}

GameManager::~GameManager() {
    // Covers an object that goes without OnDestroy having run. After OnDestroy the instance is
    // already cleared and this does nothing.
    if (_instance == this) {
        _instance = nullptr;
        _isPostStartGameCompleted = false;
    }
}

void GameManager::Awake() {
    Game::Awake();
    // Only the object that Game itself accepted becomes the instance, so a duplicate neither
    // replaces it nor clears it when destroyed.
    if (!_instance && Game::Instance() == this) _instance = this;
}

void GameManager::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
        // The post-start step belongs to this object's run; a new one starts over.
        _isPostStartGameCompleted = false;
    }
    // The base goes last, after this class has given up its own instance.
    Game::OnDestroy();
}

void GameManager::Init() {
    Game::Init();
    _hintsCount.SetValue(DEFAULT_HINTS_COUNT);
    // Cleared first, so that a repeated Init does not append a second set of worlds.
    _unlockLevelList.clear();
    for (int32_t level : progression::NewUnlockLevels()) _unlockLevelList.emplace_back(level);
    // Play time counts from here, not from the start of the process.
    RestartPlayTime();
    // A catalogue that is already filled is kept; it is loaded only when there is none.
    if (_roomsDB.RoomInfos.empty()) {
        if (auto* runtime = engine::Runtime::Instance()) _roomsDB = RoomCatalogue::LoadRoomsDB(runtime->Assets());
    }
    InitCloudSave();
    InitAchievements();
    InitSocial();
    InitOffers();
    SubscribeServiceEvents();
}

void GameManager::PostStartGame() {
    Game::PostStartGame();
    if (auto* runtime = engine::Runtime::Instance()) {
        runtime->SetTargetFrameRate(DEFAULT_FRAME_RATE);
        runtime->SetScreenSleepEnabled(false);
    }
    // Set before the services and callbacks below run, so they already see the start as completed.
    _isPostStartGameCompleted = true;
    PostStartSocial();
    PostStartOffers();
    PostStartAchievements();
    StartRoutine(ConsentRoutine());
    PostStartGameEvent.Invoke();
    // Each callback is for one start only; clearing the list keeps it from being called again.
    PostStartGameEvent.Clear();
    // Comes before the save, so that when the time is answered at once the save already holds the
    // correction.
    CorrectTimeAfterPause();
    SaveGameFull();
    PostStartOurGames();
}

void GameManager::OnApplicationPause(bool isPaused) {
    Game::OnApplicationPause(isPaused);
    // Only a return to the game goes on. A return before the start has completed is skipped too,
    // as PostStartGame makes the same correction and save itself.
    if (isPaused || !_isPostStartGameCompleted) return;
    // Starts a new stretch of play, so time spent away is not added to the total.
    RestartPlayTime();
    CorrectTimeAfterPause();
    SaveGameFull();
}

engine::Routine GameManager::ConsentRoutine() {
    for (int i = 0; i < CONSENT_DELAY_FRAMES; ++i) co_await engine::NextFrame();
    // Asked after the wait, so the answer is the one that holds when the prompt would appear.
    if (IsConsentPromptPending()) ShowConsentPrompt();
}

// Uses the play clock, the same one SaveToDictionary collects from; mixing in the device clock
// would give meaningless differences.
void GameManager::RestartPlayTime() { _playTime.Restart(_gameHelper.GetPlaySeconds()); }

// Both callers save right after this returns. An answer given during the request is covered by
// that save; a later one has to save for itself.
void GameManager::CorrectTimeAfterPause() {
    TimeManager* time = GetManagers().timeManager.Get();
    if (!time) return;
    // Network time answers on a later frame; the correction and the save after it wait for it.
    auto answeredLater = std::make_shared<bool>(false);
    // The answer may come after this object is destroyed, so the callback holds a reference it can
    // check instead of a bare pointer.
    engine::Ref<GameManager> self(this);
    time->RequestUtcNow([self, answeredLater](UtcTime now) {
        GameManager* game = self.Get();
        if (!game) return;
        game->ApplyTimeCorrection(now);
        // False while the request is still running and true once it has returned, which tells the
        // two cases apart.
        if (*answeredLater) game->SaveGameFull();
    });
    *answeredLater = true;
}

void GameManager::ApplyTimeCorrection(UtcTime now) {
    TimeManager* time = GetManagers().timeManager.Get();
    if (!time) return;
    const double lastSaveTime = _lastSaveTimeSeconds.Value();
    // With no earlier time there is no gap to measure: the first run only notes the current time
    // and gives the offers nothing.
    if (lastSaveTime <= 0) {
        _lastSaveTimeSeconds.SetValue(TimeUtc::ToUnixSeconds(now));
        return;
    }
    // Measured before the stored time is overwritten, since it needs the old value.
    const float delta = time->CalculateDeltaGameOffSeconds(lastSaveTime, now);
    // Moved forward before the gap is processed, so the next correction starts from now and does
    // not count the same gap again.
    _lastSaveTimeSeconds.SetValue(TimeUtc::ToUnixSeconds(now));
    FastProcess(progression::WholeSeconds(delta));
}

// Time away advances the offers and nothing else here.
void GameManager::FastProcess(int32_t deltaSeconds) { ProcessOffers(deltaSeconds); }

// Copies the values out as plain numbers, in world order; changing the result does not change the
// game.
std::vector<int32_t> GameManager::UnlockLevels() const {
    std::vector<int32_t> levels;
    levels.reserve(_unlockLevelList.size());
    for (const SecureInt& level : _unlockLevelList) levels.push_back(level.Value());
    return levels;
}

int GameManager::GetUnlockedLevelNumber(int worldNumber) {
    const int index = worldNumber - 1;
    // Worlds count from 1 and the list from 0, so world 3 reads index 2. World 0 gives -1, which
    // must be caught before the cast to an unsigned type turns it into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= _unlockLevelList.size()) {
        LogError(fmt::format("Wrong world number '{0}'", worldNumber));
        return 0;
    }
    return _unlockLevelList[static_cast<size_t>(index)].Value();
}

void GameManager::SetUnlockedLevelNumber(int worldNumber, int levelNumber) {
    const int index = worldNumber - 1;
    // The world has to be valid by the rules and also have an entry in the list; otherwise nothing
    // is changed.
    if (!progression::IsValidWorld(worldNumber) || static_cast<size_t>(index) >= _unlockLevelList.size()) {
        LogError(fmt::format("Wrong world number '{0}'", worldNumber));
        return;
    }
    // Stored as given: a lower level replaces a higher one, so callers that only want progress
    // must compare first.
    _unlockLevelList[static_cast<size_t>(index)].SetValue(levelNumber);
}

// Takes negative amounts as well, for hints that are spent.
void GameManager::IncHintsCount(int addingHintsCount) {
    _hintsCount.SetValue(progression::AddSaturating(HintsCount(), addingHintsCount));
    // Raised after the new count is stored, so handlers read the reduced number. Adding hints, or
    // adding 0, raises nothing.
    if (addingHintsCount < 0) HintsDecreasedEvent.Invoke();
}

void GameManager::IncMapsFinishedCount() {
    // Saturating addition holds the counter at its limit instead of overflowing.
    _mapsFinishedCount.SetValue(progression::AddSaturating(MapsFinishedCount(), 1));
}

void GameManager::IncMapsFinishedAdsCount() {
    _mapsFinishedAdsCount.SetValue(progression::AddSaturating(MapsFinishedAdsCount(), 1));
}

int32_t GameManager::GetGotPoints(int roomIndex) {
    // Rooms count from 0 and worlds from 1: room 0 earns its points from world 1. An index outside
    // the list is logged and counts as level 0.
    return progression::RoomPointsEarned(GetUnlockedLevelNumber(roomIndex + 1));
}

int32_t GameManager::GetFreeRoomPoints(int roomIndex) {
    // Worked out at each call from the level reached and the points used, so no separate balance
    // has to be kept in step.
    return progression::RoomPointsFree(GetGotPoints(roomIndex), _playerRooms->GetRoomUsedPoints(roomIndex));
}

void GameManager::Save(bool saveToCloud) {
    if (saveToCloud)
        SaveGameFull();
    else
        SaveGameToPreferences();
}

std::string GameManager::SaveGameFull() {
    std::string saveString = Game::SaveGameFull();
    // An empty text means there is nothing to upload, so the cloud copy is left alone.
    if (saveString.empty()) return {};
    SaveToCloud(saveString);
    return saveString;
}

void GameManager::LoadFromCloud(const std::string& base64SaveJson) {
    Log("Start load game from Cloud");
    Log("Cloud Json: " + base64SaveJson);
    if (base64SaveJson.empty()) {
        Log("Save data is empty");
        return;
    }
    // Without a saving logic the result is false and the game goes on as it is.
    GameSavingLogic* savingLogic = SavingLogic();
    const bool result = savingLogic && savingLogic->TryLoadGame(base64SaveJson, [this](const SaveDictionary& data) {
        LoadFromDictionary(&data);
    });
    Log(fmt::format("Finish load game from Cloud. Result: {0}", result ? "True" : "False"));
    // The loaded values are already in this object; loading the home scene again lets the views
    // show them.
    if (result) RestartGame();
}

void GameManager::RestartGame() { ServiceSlots::LoadScene(Scene::Home, true); }

bool GameManager::IsGameRated() {
    auto* runtime = engine::Runtime::Instance();
    // Kept in the preferences under its own key and not among the fields of the save, so
    // LoadFromDictionary does not change it.
    return runtime && runtime->Prefs().GetInt(IS_GAME_RATED_KEY, 0) == 1;
}

void GameManager::SetIsGameRated() {
    if (auto* runtime = engine::Runtime::Instance()) runtime->Prefs().SetInt(IS_GAME_RATED_KEY, 1);
}

// The template and position are parameters by value: the routine continues after its caller has
// returned and needs copies of its own.
engine::Routine GameManager::SparksRoutine(SparksTemplate sparksTemplate, engine::Vec3 worldPosition) {
    co_await engine::Wait(SPARKS_FX_START_DELAY);
    for (int i = 0; i < SPARKS_FX_COUNT; ++i) {
        // Waits only between effects: the first follows the start delay alone, and no wait comes
        // after the last.
        if (i > 0) co_await engine::Wait(SPARKS_FX_NEXT_DELAY);
        if (!sparksTemplate) continue;
        if (engine::GameObject* sparks = sparksTemplate()) {
            sparks->localRotation = 0;
            sparks->SetWorldPosition(worldPosition);
        }
    }
}

void GameManager::FireChestOpenedEvent(const ChestReward& chestReward) {
    // With no subscribers there is nobody to tell, so the event is not invoked; the Fire methods
    // below do the same.
    if (ChestOpenedEvent.Count() > 0) ChestOpenedEvent.Invoke(chestReward);
}
void GameManager::FireWinPopupClosedEvent() {
    if (WinPopupClosedEvent.Count() > 0) WinPopupClosedEvent.Invoke();
}
void GameManager::FireHintsBuyedByPurchase() {
    if (HintsBuyedByPurchaseEvent.Count() > 0) HintsBuyedByPurchaseEvent.Invoke();
}
void GameManager::FireHintsBuyedByAd() {
    if (HintsBuyedByAdEvent.Count() > 0) HintsBuyedByAdEvent.Invoke();
}
void GameManager::FireDailyBonusClosed() {
    if (DailyBonusClosedEvent.Count() > 0) DailyBonusClosedEvent.Invoke();
}
void GameManager::FireTokensBought() {
    if (TokensBoughtEvent.Count() > 0) TokensBoughtEvent.Invoke();
}
void GameManager::FireX2ExpaBoughtEvent() {
    if (X2ExpaBoughtEvent.Count() > 0) X2ExpaBoughtEvent.Invoke();
}
void GameManager::FireX2TokensBoughtEvent() {
    if (X2TokensBoughtEvent.Count() > 0) X2TokensBoughtEvent.Invoke();
}

void GameManager::OnVideoFinished(bool isSuccess) {
    // A video that did not finish successfully is not counted.
    if (!isSuccess) return;
    _totalAdsCount.SetValue(progression::AddSaturating(TotalAdsCount(), 1));
    // Sent after the increase, so the reported total includes this video.
    ServiceSlots::LogAnalyticsEvent("Important", "TotalAdsCount", static_cast<int64_t>(TotalAdsCount()));
}

void GameManager::OnPurchaseSucceed2(const std::string& /*productId*/, int /*totalPurchaseCount*/) {
    ShowSimpleMessage(Localization::Localize("Menu/Success"));
}

// More than a read: it also moves the play time collected so far into the total, so each call can
// change this object.
SaveDictionary GameManager::SaveToDictionary() {
    using namespace DictionaryExtensions;
    SaveDictionary data = Game::SaveToDictionary();
    // Done before the fields are written, because both "time" and "totalTime" take the updated
    // total.
    _totalTimeInGame.SetValue(
        progression::AddPlayTime(TotalTimeInGame(), _playTime.Collect(_gameHelper.GetPlaySeconds())));

    // Writes the time as it is held; the clock is not asked here.
    SetDouble(data, LAST_SAVE_TIME_KEY, _lastSaveTimeSeconds.Value(), 0, true);
    SetInt(data, TIME_KEY, TotalTimeInGame(), 0, true);
    SetInt(data, MAX_GET_EXPA_PER_MAP_KEY, _gameHelper.MaxGetExpaPerMap(), 0, true);
    SetInt(data, HINTS_KEY, HintsCount(), DEFAULT_HINTS_COUNT, true);
    SetInt(data, DAILY_BONUS_DAY_KEY, DailyBonusDay(), 0, true);
    SetInt(data, MAPS_FINISHED_KEY, MapsFinishedCount(), 0, true);
    SetInt(data, MAPS_FINISHED_ADS_KEY, MapsFinishedAdsCount(), 0, true);
    SetInt(data, TOTAL_ADS_KEY, TotalAdsCount(), 0, true);
    SetInt(data, TOTAL_TIME_KEY, TotalTimeInGame(), 0, true);
    // A plain array in world order: the first entry is world 1.
    data[UNLOCK_LEVELS_KEY] = UnlockLevels();
    SetDictionary(data, PLAYER_KEY, _player->SaveToDictionary());
    SetDictionary(data, CHEST_KEY, _chest->SaveToDictionary());
    SetDictionary(data, SCORES_KEY, _scoreController->SaveToDictionary());
    SetDictionary(data, ACHIEVEMENTS_KEY, AchievementsToDictionary());
    SetDictionary(data, OFFERS_KEY, OffersToDictionary());
    SetDictionary(data, ROOMS_KEY, _playerRooms->SaveToDictionary());
    SetDictionary(data, DAILY_PUZZLE_KEY, DailyPuzzleToDictionary(_dailyPuzzle));
    return data;
}

// Field by field: a field that does not read takes its default and is logged, and every other one is
// kept; at the end the load still fails, so the whole text is kept aside as it was.
void GameManager::LoadFromDictionary(const SaveDictionary* data) {
    using namespace DictionaryExtensions;
    // Collects the keys that failed, for the message thrown at the end.
    std::vector<std::string> failed;
    // Runs one field's load on its own, so that an exception costs that field only. Without a
    // reset the field keeps whatever it holds after the failed attempt. Only std::exception and
    // its descendants are caught.
    const auto field = [&](const char* key, const std::function<void()>& load, const std::function<void()>& reset) {
        try {
            load();
        } catch (const std::exception& e) {
            if (reset) reset();
            failed.emplace_back(key);
            LogError(fmt::format("The save's '{0}' does not load ({1}); it takes its default", key, e.what()));
        }
    };
    // The base class loads first and is called even when there is no data.
    field("Billing", [&] { Game::LoadFromDictionary(data); }, nullptr);
    // Without a save the fields below keep their current values.
    if (!data) return;

    // One default serves both a missing key and a failed read, so the two cases cannot drift
    // apart. The value is set only after the read has succeeded.
    const auto scalar = [&](const char* key, auto& value, auto read, auto defaultValue) {
        field(key, [&] { value.SetValue(read(data, key, defaultValue)); }, [&] { value.SetValue(defaultValue); });
    };
    const auto getInt = [](const SaveDictionary* d, const char* k, int32_t v) { return GetInt(d, k, v); };
    const auto getCount = [](const SaveDictionary* d, const char* k, int32_t v) { return GetCount(d, k, v); };
    field(LAST_SAVE_TIME_KEY, [&] { _lastSaveTimeSeconds.SetValue(GetDouble(data, LAST_SAVE_TIME_KEY, 0)); },
          [&] { _lastSaveTimeSeconds.SetValue(0); });
    scalar(TIME_KEY, _totalTimeInGame, getInt, 0);
    field(MAX_GET_EXPA_PER_MAP_KEY, [&] { _gameHelper.SetMaxGetExpaPerMap(GetInt(data, MAX_GET_EXPA_PER_MAP_KEY, 0)); },
          [&] { _gameHelper.SetMaxGetExpaPerMap(0); });
    scalar(HINTS_KEY, _hintsCount, getCount, DEFAULT_HINTS_COUNT);
    scalar(DAILY_BONUS_DAY_KEY, _dailyBonusDay, getInt, 0);
    scalar(MAPS_FINISHED_KEY, _mapsFinishedCount, getCount, 0);
    scalar(MAPS_FINISHED_ADS_KEY, _mapsFinishedAdsCount, getCount, 0);
    scalar(TOTAL_ADS_KEY, _totalAdsCount, getCount, 0);
    // "totalTime" decides; "time" is only read first.
    scalar(TOTAL_TIME_KEY, _totalTimeInGame, getInt, 0);

    field(UNLOCK_LEVELS_KEY, [&] {
        const std::vector<int32_t> stored = GetIntArray(data, UNLOCK_LEVELS_KEY);
        // Combines the current levels with the stored ones by the unlock rules. Both lists are
        // copies, so clearing the member below loses nothing.
        const std::vector<int32_t> levels = progression::LoadedUnlockLevels(UnlockLevels(), stored);
        _unlockLevelList.clear();
        for (int32_t level : levels) _unlockLevelList.emplace_back(level);
    }, nullptr);  // read whole before anything changes: the list stays as it was

    // Loading an empty dictionary serves as the reset for these parts: each goes to the state it
    // takes from a save without entries.
    const SaveDictionary empty = SaveDictionary::object();
    field(PLAYER_KEY, [&] { _player->LoadFromDictionary(GetDictionary(data, PLAYER_KEY)); },
          [&] { _player->LoadFromDictionary(&empty); });
    field(CHEST_KEY, [&] { _chest->LoadFromDictionary(GetDictionary(data, CHEST_KEY)); },
          [&] { _chest->LoadFromDictionary(&empty); });
    field(SCORES_KEY, [&] { _scoreController->LoadFromDictionary(GetDictionary(data, SCORES_KEY)); },
          [&] { _scoreController->LoadFromDictionary(&empty); });
    field(ACHIEVEMENTS_KEY, [&] { AchievementsFromDictionary(GetDictionary(data, ACHIEVEMENTS_KEY)); },
          [&] { AchievementsFromDictionary(&empty); });
    field(OFFERS_KEY, [&] { OffersFromDictionary(GetDictionary(data, OFFERS_KEY)); },
          [&] { OffersFromDictionary(&empty); });
    field(ROOMS_KEY, [&] { _playerRooms->LoadFromDictionary(GetDictionary(data, ROOMS_KEY)); }, nullptr);
    field(DAILY_PUZZLE_KEY, [&] {
        // A save without this section leaves the current daily progress alone.
        if (const SaveDictionary* daily = GetDictionary(data, DAILY_PUZZLE_KEY))
            _dailyPuzzle = DailyPuzzleFromDictionary(daily);
    }, nullptr);  // read whole before it is set
    // Comes before the throw, so play time starts afresh after a partly failed load too.
    RestartPlayTime();
    // Thrown only after every field has had its turn. If hints and daily failed, the message ends
    // in "hints, daily".
    if (!failed.empty()) {
        std::string names;
        for (const std::string& name : failed) names += (names.empty() ? "" : ", ") + name;
        throw std::runtime_error("these fields did not load and took their defaults: " + names);
    }
}
