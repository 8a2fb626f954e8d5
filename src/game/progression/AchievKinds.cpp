#include "game/progression/AchievKinds.h"

#include "game/progression/GameManager.h"

void FinishPuzzleAchiev::Init() {
    _progressEvent = GameManager::WinPopupClosedEvent.Connect(this, &FinishPuzzleAchiev::OnWinPopupClosed);
}

void FinishPuzzleAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance()) SetProgressFromState(game->MapsFinishedCount());
}

void FinishWorldAchiev::Init() {
    _progressEvent = GameManager::WinPopupClosedEvent.Connect(this, &FinishWorldAchiev::OnWinPopupClosed);
}

void FinishWorldAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance())
        SetProgressFromState(static_cast<int64_t>(game->GetUnlockedLevelNumber(_worldNumber)) - 1);
}

void GetLevelAchiev::Init() { _progressEvent = Player::LevelUpEvent.Connect(this, &GetLevelAchiev::OnLevelUp); }

void GetLevelAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance()) SetProgressFromState(game->Player().Level());
}

void OpenChestAchiev::Init() {
    _progressEvent = GameManager::ChestOpenedEvent.Connect(this, &OpenChestAchiev::OnChestOpened);
}

void OpenChestAchiev::RefreshValue() {
    if (GameManager* game = GameManager::Instance()) SetProgressFromState(game->Chest().OpenedChestsCount());
}
