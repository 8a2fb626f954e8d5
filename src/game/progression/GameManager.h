#pragma once
// The game's application object: the framework's Game plus the game-wide progression state that no
// smaller object owns (hints, the unlocked level of each world, the daily bonus day, play statistics),
// the progression objects, the game-wide events and the top level of the save dictionary.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/application/Game.h"
#include "game/progression/Chest.h"
#include "game/progression/GameHelper.h"
#include "game/progression/Player.h"
#include "game/progression/PlayerRooms.h"
#include "game/progression/RoomsDB.h"
#include "game/progression/ScoreController.h"
#include "rules/GameShape.h"
#include "rules/progression/ChestReward.h"
#include "rules/progression/DailyPuzzleProgress.h"
#include "rules/progression/PlayTime.h"
#include "rules/save/Dictionary.h"
#include "services/core/IUnlockedLevels.h"
#include "services/core/SecureValue.h"
#include "services/time/TimeUtc.h"

namespace engine {
class GameObject;
}
namespace services {
class OurGamesManager;
}  // namespace services

class GameManager : public Game, public services::IUnlockedLevels {
public:
    static constexpr int MAX_LEVELS_PER_STAGE = GameShape::MAX_LEVELS_PER_STAGE;
    static constexpr int MAX_STAGES = GameShape::MAX_STAGES;
    static constexpr int WORLDS_COUNT = GameShape::WORLDS_COUNT;
    static constexpr int LEVELS_TO_1_ROOM_POINT = 2;
    static constexpr int DEFAULT_FRAME_RATE = 60;
    static constexpr int32_t DEFAULT_HINTS_COUNT = 3;
    // Localization keys of the world names, index = world − 1.
    static constexpr std::array<const char*, WORLDS_COUNT> WORLD_NAMES = GameShape::WorldNameTerms();
    // Stored preference outside the saved game.
    static constexpr const char* IS_GAME_RATED_KEY = "IsGameRated";

    // Sparks: three copies of the effect, 0.2 s after the start and then every 0.25 s.
    static constexpr double SPARKS_FX_START_DELAY = 0.2;
    static constexpr double SPARKS_FX_NEXT_DELAY = 0.25;
    static constexpr int SPARKS_FX_COUNT = 3;
    // Builds one copy of a sparks effect as a root object; the effect removes itself when done.
    using SparksTemplate = std::function<engine::GameObject*()>;

    GameManager();
    ~GameManager() override;

    static GameManager* Instance() { return _instance; }

    // Game-wide events. Subscribers connect when enabled; their handles end the subscription when disabled.
    static inline engine::Event<const ChestReward&> ChestOpenedEvent;
    static inline engine::Event<> WinPopupClosedEvent;
    static inline engine::Event<> HintsBuyedByPurchaseEvent;
    static inline engine::Event<> HintsBuyedByAdEvent;
    static inline engine::Event<> HintsDecreasedEvent;
    static inline engine::Event<> DailyBonusClosedEvent;
    static inline engine::Event<> TokensBoughtEvent;
    static inline engine::Event<> X2ExpaBoughtEvent;
    static inline engine::Event<> X2TokensBoughtEvent;
    static inline engine::Event<> PostStartGameEvent;

    // Each callback runs exactly once per process: at the post-start step when registered before it,
    // at once when registered after it. Registering twice keeps one registration. The registration ends with
    // the returned handle (or RemovePostStartGameCallback).
    template <typename T>
    [[nodiscard]] static engine::Subscription SetPostStartGameCallback(T* object, void (T::*callback)()) {
        PostStartGameEvent.Unsubscribe(object, callback);
        engine::Subscription registration = PostStartGameEvent.Connect(object, callback);
        if (object && callback && _isPostStartGameCompleted) (object->*callback)();
        return registration;
    }
    template <typename T>
    static void RemovePostStartGameCallback(T* object, void (T::*callback)()) {
        PostStartGameEvent.Unsubscribe(object, callback);
    }
    static bool IsPostStartGameCompleted() { return _isPostStartGameCompleted; }

    // The catalogue of the makers' other games (scene data; null when the scene has none).
    services::OurGamesManager* OurGamesManager() const { return _ourGamesManager.Get(); }
    void SetOurGamesManager(services::OurGamesManager* ourGamesManager);

    // Owned objects.
    ::GameHelper& GameHelper() { return _gameHelper; }
    const ::RoomsDB& RoomsDB() const { return _roomsDB; }
    void SetRoomsDB(::RoomsDB roomsDB) { _roomsDB = std::move(roomsDB); }
    ::Player& Player() { return *_player; }
    ::Chest& Chest() { return *_chest; }
    PlayerRooms& Rooms() { return *_playerRooms; }
    ::ScoreController& ScoreController() { return *_scoreController; }

    // Counters.
    int32_t HintsCount() const { return _hintsCount.Value(); }
    int32_t MapsFinishedCount() const { return _mapsFinishedCount.Value(); }
    int32_t MapsFinishedAdsCount() const { return _mapsFinishedAdsCount.Value(); }
    int32_t TotalAdsCount() const { return _totalAdsCount.Value(); }
    int32_t TotalTimeInGame() const { return _totalTimeInGame.Value(); }
    int32_t DailyBonusDay() const { return _dailyBonusDay.Value(); }
    double LastSaveTimeSeconds() const { return _lastSaveTimeSeconds.Value(); }
    std::vector<int32_t> UnlockLevels() const;

    // 0 after "Wrong world number '{0}'" for a world outside the list.
    int GetUnlockedLevelNumber(int worldNumber);
    // Stores the level as is for worlds 1 to 4.
    void SetUnlockedLevelNumber(int worldNumber, int levelNumber) override;
    // Signed, unbounded; a negative amount raises HintsDecreasedEvent.
    void IncHintsCount(int addingHintsCount);
    void SetDailyBonusDay(int day) { _dailyBonusDay.SetValue(day); }
    // The daily puzzles solved: saved under "daily", which older saves lack (no streak yet).
    const progression::DailyPuzzleProgress& DailyPuzzle() const { return _dailyPuzzle; }
    progression::DailyPuzzleProgress& DailyPuzzle() { return _dailyPuzzle; }
    void IncMapsFinishedCount();
    void IncMapsFinishedAdsCount();

    // Room points of a room (index = world − 1): one for every two levels of its world finished.
    bool HasFreeRoomPoints(int roomIndex) { return GetFreeRoomPoints(roomIndex) > 0; }
    int32_t GetFreeRoomPoints(int roomIndex);
    int32_t GetGotPoints(int roomIndex);

    // true: local save and cloud upload; false: local save only.
    void Save(bool saveToCloud);
    std::string SaveGameFull() override;
    void LoadFromCloud(const std::string& base64SaveJson);
    void RestartGame();

    static bool IsGameRated();
    static void SetIsGameRated();

    // The celebration a panel runs on itself: three copies of the effect at the position.
    static engine::Routine SparksRoutine(SparksTemplate sparksTemplate, engine::Vec3 worldPosition);

    void FireChestOpenedEvent(const ChestReward& chestReward);
    void FireWinPopupClosedEvent();
    void FireHintsBuyedByPurchase();
    void FireHintsBuyedByAd();
    void FireDailyBonusClosed();
    void FireTokensBought();
    void FireX2ExpaBoughtEvent();
    void FireX2TokensBoughtEvent();

    // A rewarded video ended; a success counts towards the ads total.
    void OnVideoFinished(bool isSuccess);
    void OnPurchaseSucceed2(const std::string& productId, int totalPurchaseCount);

    SaveDictionary SaveToDictionary() override;
    void LoadFromDictionary(const SaveDictionary* data) override;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

protected:
    void Init() override;
    void PostStartGame() override;

private:
    void CorrectTimeAfterPause();
    void ApplyTimeCorrection(services::UtcTime now);
    void FastProcess(int32_t deltaSeconds);
    void RestartPlayTime();
    engine::Routine ConsentRoutine();

    // Calls into the cloud save, achievements, social, offers, ads, store and other-games services
    // (GameManagerServiceSlots.cpp); each is skipped where its service is absent.
    void InitCloudSave();
    void InitAchievements();
    void InitSocial();
    void InitOffers();
    void SubscribeServiceEvents();
    void PostStartSocial();
    void PostStartOffers();
    void PostStartAchievements();
    void PostStartOurGames();
    bool IsConsentPromptPending();
    void ShowConsentPrompt();
    void SaveToCloud(const std::string& saveString);
    void ProcessOffers(int32_t deltaSeconds);
    void ShowSimpleMessage(const std::string& message);
    SaveDictionary AchievementsToDictionary();
    void AchievementsFromDictionary(const SaveDictionary* data);
    SaveDictionary OffersToDictionary();
    void OffersFromDictionary(const SaveDictionary* data);

    static inline GameManager* _instance = nullptr;
    static inline bool _isPostStartGameCompleted = false;

    ::GameHelper _gameHelper;
    engine::Ref<services::OurGamesManager> _ourGamesManager;
    ::RoomsDB _roomsDB;
    std::unique_ptr<::Player> _player;
    std::unique_ptr<::Chest> _chest;
    std::unique_ptr<PlayerRooms> _playerRooms;
    std::unique_ptr<::ScoreController> _scoreController;

    std::vector<services::SecureInt> _unlockLevelList;
    services::SecureInt _hintsCount;
    services::SecureInt _dailyBonusDay;
    progression::DailyPuzzleProgress _dailyPuzzle;
    services::SecureInt _mapsFinishedCount;
    services::SecureInt _mapsFinishedAdsCount;
    services::SecureInt _totalAdsCount;
    services::SecureInt _totalTimeInGame;
    services::SecureDouble _lastSaveTimeSeconds;
    // 64-bit seconds: a 32-bit count runs out in January 2038.
    progression::PlayTimeAccount _playTime;

    // What the save held for owners that this build does not have yet; written back unchanged so a
    // load and a save never drop them.
    // Held by pointer so that this header needs only the dictionary's declaration.
    std::unique_ptr<SaveDictionary> _achievementsData;
    std::unique_ptr<SaveDictionary> _offersData;
};
