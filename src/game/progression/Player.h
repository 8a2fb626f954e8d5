#pragma once
// The player's level and experience and the four booster counters. One Player exists, owned by the
// game manager; it lives as long as the process.
#include <cstdint>

#include "engine/Event.h"
#include "rules/save/Dictionary.h"
#include "services/core/SecureValue.h"

class Player {
public:
    static constexpr int32_t SCORE_UNLOCK_LEVEL = 2;
    // Raised after each level-up.
    static inline engine::Event<> LevelUpEvent;

    int32_t Level() const { return _level.Value(); }
    int32_t Expa() const { return _expa.Value(); }
    int32_t MaxExpa() const { return GetMaxExpa(); }
    int32_t ExpaX2Count() const { return _expaX2Count.Value(); }
    int32_t TokensX2Count() const { return _tokensX2Count.Value(); }
    int32_t ScoreX2Count() const { return _scoreX2Count.Value(); }
    int32_t WinAgainCount() const { return _winAgainCount.Value(); }

    int32_t GetMaxExpa() const;
    // At most one level per call; see the experience rules.
    void AddExpa(int32_t expa);
    bool IsScoreUnlocked() const { return Level() >= SCORE_UNLOCK_LEVEL; }

    // No bounds: callers spend only after seeing a count above 0.
    void IncExpaX2() { Add(_expaX2Count, 1); }
    void DecExpaX2() { Add(_expaX2Count, -1); }
    void AddExpaX2(int32_t x2ExpaCount) { Add(_expaX2Count, x2ExpaCount); }
    void IncTokensX2() { Add(_tokensX2Count, 1); }
    void DecTokensX2() { Add(_tokensX2Count, -1); }
    void AddTokensX2(int32_t x2TokensCount) { Add(_tokensX2Count, x2TokensCount); }
    void IncScoreX2() { Add(_scoreX2Count, 1); }
    void DecScoreX2() { Add(_scoreX2Count, -1); }
    void IncWinAgain() { Add(_winAgainCount, 1); }
    void DecWinAgain() { Add(_winAgainCount, -1); }

    // Every key is left out at 0, so a fresh player saves an empty dictionary.
    SaveDictionary SaveToDictionary() const;
    // A missing dictionary keeps the current values; a missing key reads 0.
    void LoadFromDictionary(const SaveDictionary* data);

private:
    static void Add(services::SecureInt& counter, int32_t amount);

    services::SecureInt _level;
    services::SecureInt _expa;
    services::SecureInt _expaX2Count;
    services::SecureInt _tokensX2Count;
    services::SecureInt _scoreX2Count;
    services::SecureInt _winAgainCount;
};
