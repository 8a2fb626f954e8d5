/*
 * Holds the key balance and the count of opened chests, applying the shared progression rules to
 * both. AddTokens fills the balance, and OpenChest spends from it, counts the chest, then shows
 * the reward and logs the new count.
 */
#include "game/progression/Chest.h"

#include "game/progression/Player.h"
#include "game/progression/ServiceSlots.h"
#include "rules/progression/NumberText.h"
#include "rules/progression/Saturate.h"
#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace {
constexpr const char* TOKENS_KEY = "tokens";
constexpr const char* OPENED_CHESTS_KEY = "openedChests";
}  // namespace

bool Chest::IsChestUnlocked() const { return progression::IsChestUnlocked(_player.Level()); }

// The sum saturates, so a large gain cannot wrap round to a negative balance.
void Chest::AddTokens(int32_t addingTokens) { _tokens.SetValue(progression::AddSaturating(Tokens(), addingTokens)); }

void Chest::OpenChest() {
    if (!CanOpenChest()) return;
    // One call opens one chest: 250 keys become 150, enough for another call. The check above
    // keeps the balance from going below zero.
    _tokens.SetValue(Tokens() - MAX_TOKENS);
    _openedChestsCount.SetValue(progression::AddSaturating(OpenedChestsCount(), 1));
    ServiceSlots::ShowChestRewardDialog();
    ServiceSlots::LogAnalyticsEvent("Important", "ChestsCount", progression::IntText(OpenedChestsCount()));
}

SaveDictionary Chest::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    DictionaryExtensions::SetInt(data, TOKENS_KEY, Tokens(), 0, true);
    DictionaryExtensions::SetInt(data, OPENED_CHESTS_KEY, OpenedChestsCount(), 0, true);
    return data;
}

void Chest::LoadFromDictionary(const SaveDictionary* data) {
    // No saved data leaves both values as they are.
    if (!data) return;
    _tokens.SetValue(DictionaryExtensions::GetCount(data, TOKENS_KEY, 0));
    _openedChestsCount.SetValue(DictionaryExtensions::GetCount(data, OPENED_CHESTS_KEY, 0));
}
