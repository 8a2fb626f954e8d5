/*
 * Works out the experience a level pays and supplies two clocks, one for the device's time and one
 * for play time. Both clocks are replaceable functions that always hold something callable.
 */
#include "game/progression/GameHelper.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/progression/GameState.h"
#include "rules/progression/ExperienceRules.h"

GameHelper::GameHelper() : _clock(&GameHelper::SystemSeconds), _playClock(&GameHelper::EngineSeconds) {}

// Uses the world in GameState at the moment of the call.
int32_t GameHelper::GetExpaFromMap() { return GetExpaFromMap(GameState::chosenWorld); }

int32_t GameHelper::GetExpaFromMap(int worldNum) {
    if (!progression::IsValidWorld(worldNum)) {
        engine::Log::Error(fmt::format("Wrong worldNum: {0}", worldNum));
        // Leaves before the best value is touched, so a wrong world cannot change the chest's
        // base.
        return 0;
    }
    const int32_t expa = progression::ExpaPerLevel(worldNum);
    // The best value only rises here: after a level paying 40, one paying 10 leaves it at 40.
    if (expa > MaxGetExpaPerMap()) SetMaxGetExpaPerMap(expa);
    return expa;
}

void GameHelper::SetClock(SecondsClock clock) {
    // An empty function restores the device clock, because calling an empty std::function would
    // throw.
    _clock = clock ? std::move(clock) : SecondsClock(&GameHelper::SystemSeconds);
}

void GameHelper::SetPlayClock(SecondsClock clock) {
    _playClock = clock ? std::move(clock) : SecondsClock(&GameHelper::EngineSeconds);
}

// Rounded down, so 12.9 seconds of play count as 12.
int64_t GameHelper::EngineSeconds() { return static_cast<int64_t>(std::floor(engine::Clock::Current().unscaledTime)); }

int64_t GameHelper::SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
