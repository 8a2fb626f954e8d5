/*
 * Looks up what a level pays, keeps the highest payment as the chest's base, and reads time
 * through a replaceable clock.
 */
#include "game/progression/GameHelper.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/Log.h"
#include "game/progression/GameState.h"
#include "rules/progression/ExperienceRules.h"

GameHelper::GameHelper() : _clock(&GameHelper::SystemSeconds) {}

int32_t GameHelper::GetExpaFromMap() { return GetExpaFromMap(GameState::chosenWorld); }

int32_t GameHelper::GetExpaFromMap(int worldNum) {
    if (!progression::IsValidWorld(worldNum)) {
        engine::Log::Error(fmt::format("Wrong worldNum: {0}", worldNum));
        return 0;
    }
    const int32_t expa = progression::ExpaPerLevel(worldNum);
    // The best value only rises here: after 40 from world 3, a level of world 1 paying 10 leaves
    // it at 40.
    if (expa > MaxGetExpaPerMap()) SetMaxGetExpaPerMap(expa);
    return expa;
}

void GameHelper::SetClock(SecondsClock clock) {
    // An empty function selects the system clock, since calling an empty std::function would throw
    // in GetCurrentSeconds.
    _clock = clock ? std::move(clock) : SecondsClock(&GameHelper::SystemSeconds);
}

int64_t GameHelper::SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
