/*
 * Keeps the player's level, experience and booster counts in SecureInt values, leaving the
 * arithmetic to the progression rules. Saving and loading go through the same six keys, with 0
 * standing for a missing one.
 */
#include "game/progression/Player.h"

#include "rules/progression/ExperienceRules.h"
#include "rules/progression/Saturate.h"
#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace {
// These names are part of the save format: after a rename, the value in an existing save would
// read as 0.
constexpr const char* LEVEL_KEY = "level";
constexpr const char* EXPA_KEY = "expa";
constexpr const char* EXPA_X2_KEY = "expaX2";
constexpr const char* TOKENS_X2_KEY = "tokensX2";
constexpr const char* SCORE_X2_KEY = "scoreX2";
constexpr const char* WIN_AGAIN_KEY = "winAgain";
}  // namespace

int32_t Player::GetMaxExpa() const { return progression::MaxExpa(Level()); }

// The rules work out the new level and experience together from the current pair. Both are stored
// before the event is raised, so listeners already read the new values.
void Player::AddExpa(int32_t expa) {
    const progression::ExpaGain gain = progression::AddExpa(Level(), Expa(), expa);
    _level.SetValue(gain.Level);
    _expa.SetValue(gain.Expa);
    if (gain.LevelledUp) LevelUpEvent.Invoke();
}

// Uses AddSaturating because a plain int32_t sum that overflows is undefined. Zero is no floor:
// taking 1 from a count of 0 gives -1.
void Player::Add(SecureInt& counter, int32_t amount) {
    counter.SetValue(progression::AddSaturating(counter.Value(), amount));
}

SaveDictionary Player::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    DictionaryExtensions::SetInt(data, LEVEL_KEY, Level(), 0, true);
    DictionaryExtensions::SetInt(data, EXPA_KEY, Expa(), 0, true);
    DictionaryExtensions::SetInt(data, EXPA_X2_KEY, ExpaX2Count(), 0, true);
    DictionaryExtensions::SetInt(data, TOKENS_X2_KEY, TokensX2Count(), 0, true);
    DictionaryExtensions::SetInt(data, SCORE_X2_KEY, ScoreX2Count(), 0, true);
    DictionaryExtensions::SetInt(data, WIN_AGAIN_KEY, WinAgainCount(), 0, true);
    return data;
}

void Player::LoadFromDictionary(const SaveDictionary* data) {
    if (!data) return;
    // Values are set directly, so loading a higher level does not raise LevelUpEvent.
    _level.SetValue(DictionaryExtensions::GetInt(data, LEVEL_KEY, 0));
    _expa.SetValue(DictionaryExtensions::GetInt(data, EXPA_KEY, 0));
    _expaX2Count.SetValue(DictionaryExtensions::GetCount(data, EXPA_X2_KEY, 0));
    _tokensX2Count.SetValue(DictionaryExtensions::GetCount(data, TOKENS_X2_KEY, 0));
    _scoreX2Count.SetValue(DictionaryExtensions::GetCount(data, SCORE_X2_KEY, 0));
    _winAgainCount.SetValue(DictionaryExtensions::GetCount(data, WIN_AGAIN_KEY, 0));
}
