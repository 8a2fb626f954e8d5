/*
 * Binds each kind of progress to BaseAchiev: Init subscribes, RefreshValue reads the game state
 * and the destructor unsubscribes. The private handlers only match their event's signature and
 * pass on to OnProgressEvent.
 */
#pragma once
// The four kinds of achievement: levels finished, one world finished, the player level, chests opened. Each
// refreshes and reports on the event that changes it.
#include "game/progression/BaseAchiev.h"
#include "rules/progression/ChestReward.h"

class FinishPuzzleAchiev : public BaseAchiev {
public:
    using BaseAchiev::BaseAchiev;
    ~FinishPuzzleAchiev() override;
    void Init() override;
    void RefreshValue() override;

private:
    void OnWinPopupClosed() { OnProgressEvent(); }
};

class FinishWorldAchiev : public BaseAchiev {
public:
    // Needs its own constructor for the world; the inherited one takes only an identifier and a
    // target.
    FinishWorldAchiev(std::string storeAchievId, int32_t needValue, int worldNumber)
        : BaseAchiev(std::move(storeAchievId), needValue), _worldNumber(worldNumber) {}
    ~FinishWorldAchiev() override;
    void Init() override;
    void RefreshValue() override;
    int WorldNumber() const { return _worldNumber; }

private:
    void OnWinPopupClosed() { OnProgressEvent(); }
    // Passed to GetUnlockedLevelNumber; the catalogue counts worlds from 1.
    int _worldNumber;
};

class GetLevelAchiev : public BaseAchiev {
public:
    using BaseAchiev::BaseAchiev;
    ~GetLevelAchiev() override;
    void Init() override;
    void RefreshValue() override;

private:
    void OnLevelUp() { OnProgressEvent(); }
};

class OpenChestAchiev : public BaseAchiev {
public:
    using BaseAchiev::BaseAchiev;
    ~OpenChestAchiev() override;
    void Init() override;
    void RefreshValue() override;

private:
    // The reward is ignored: progress is the total of opened chests, not what a chest held.
    void OnChestOpened(const ChestReward&) { OnProgressEvent(); }
};
