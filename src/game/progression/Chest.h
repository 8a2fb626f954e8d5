#pragma once
// Keys and opened chests. Every 100 keys open one chest; keys beyond that wait for further chests.
// One Chest exists, owned by the game manager.
#include <cstdint>

#include "rules/progression/KeyRules.h"
#include "rules/save/Dictionary.h"
#include "services/core/SecureValue.h"

class Player;

class Chest {
public:
    static constexpr int32_t TOKENS_FROM_MAP = progression::TOKENS_FROM_MAP;
    static constexpr int32_t UNLOCK_LEVEL = progression::CHEST_UNLOCK_LEVEL;
    static constexpr int32_t MAX_TOKENS = progression::MAX_TOKENS;

    explicit Chest(const Player& player) : _player(player) {}

    int32_t UnlockLevel() const { return UNLOCK_LEVEL; }
    int32_t Tokens() const { return _tokens.Value(); }
    int32_t MaxTokens() const { return MAX_TOKENS; }
    int32_t ChestsCount() const { return progression::ChestsCount(Tokens()); }
    int32_t OpenedChestsCount() const { return _openedChestsCount.Value(); }

    bool IsChestUnlocked() const;
    void AddTokens(int32_t addingTokens);
    bool CanOpenChest() const { return progression::CanOpenChest(Tokens()); }
    // Spends 100 keys and shows the reward dialog; nothing without enough keys.
    void OpenChest();

    // The word on the first chest that can be opened was said in this run (not saved: until the first chest is
    // opened it is said again in the next run).
    bool firstChestTipShown = false;

    SaveDictionary SaveToDictionary() const;
    void LoadFromDictionary(const SaveDictionary* data);

private:
    const Player& _player;
    services::SecureInt _tokens;
    services::SecureInt _openedChestsCount;
};
