/*
 * Connects each kind to the static event that moves it and reads its progress afresh from the game
 * manager. An event runs OnProgressEvent, which calls RefreshValue and then reports, so nothing is
 * counted up locally and the next refresh makes good a missed event. Without a game manager
 * RefreshValue leaves the value as it was.
 */
#include "game/progression/AchievKinds.h"

#include "game/progression/GameManager.h"

// The subscriptions last as long as the achievement, which is the whole run in the game.

FinishPuzzleAchiev::~FinishPuzzleAchiev() {
    // The event is static and can outlive this object; a subscription left behind would call into
    // freed memory.
    GameManager::WinPopupClosedEvent.Unsubscribe(this, &FinishPuzzleAchiev::OnWinPopupClosed);
}

void FinishPuzzleAchiev::Init() {
    // Unsubscribing first keeps a second Init from subscribing twice and reporting each win twice.
    GameManager::WinPopupClosedEvent.Unsubscribe(this, &FinishPuzzleAchiev::OnWinPopupClosed);
    GameManager::WinPopupClosedEvent.Subscribe(this, &FinishPuzzleAchiev::OnWinPopupClosed);
}

void FinishPuzzleAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance()) SetProgressFromState(game->MapsFinishedCount());
}

FinishWorldAchiev::~FinishWorldAchiev() {
    GameManager::WinPopupClosedEvent.Unsubscribe(this, &FinishWorldAchiev::OnWinPopupClosed);
}

void FinishWorldAchiev::Init() {
    GameManager::WinPopupClosedEvent.Unsubscribe(this, &FinishWorldAchiev::OnWinPopupClosed);
    GameManager::WinPopupClosedEvent.Subscribe(this, &FinishWorldAchiev::OnWinPopupClosed);
}

void FinishWorldAchiev::RefreshValue() {
    // The unlocked level itself is not finished yet, so an unlocked number of 8 counts as 7.
    if (GameManager* game = GameManager::Instance())
        SetProgressFromState(static_cast<int64_t>(game->GetUnlockedLevelNumber(_worldNumber)) - 1);
}

GetLevelAchiev::~GetLevelAchiev() { Player::LevelUpEvent.Unsubscribe(this, &GetLevelAchiev::OnLevelUp); }

void GetLevelAchiev::Init() {
    Player::LevelUpEvent.Unsubscribe(this, &GetLevelAchiev::OnLevelUp);
    Player::LevelUpEvent.Subscribe(this, &GetLevelAchiev::OnLevelUp);
}

void GetLevelAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance()) SetProgressFromState(game->Player().Level());
}

OpenChestAchiev::~OpenChestAchiev() {
    GameManager::ChestOpenedEvent.Unsubscribe(this, &OpenChestAchiev::OnChestOpened);
}

void OpenChestAchiev::Init() {
    GameManager::ChestOpenedEvent.Unsubscribe(this, &OpenChestAchiev::OnChestOpened);
    GameManager::ChestOpenedEvent.Subscribe(this, &OpenChestAchiev::OnChestOpened);
}

void OpenChestAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance()) SetProgressFromState(game->Chest().OpenedChestsCount());
}
