#pragma once
// Experience paid per world, the chest's experience base and the device clock in seconds.
// Owned by the game manager.
#include <cstdint>
#include <functional>

#include "services/core/SecureValue.h"

class GameHelper {
public:
    using SecondsClock = std::function<int64_t()>;

    GameHelper();

    // Experience of one level of the chosen world.
    int32_t GetExpaFromMap();
    // Experience of one level of that world (10, 20, 40, 80); raises the best value a level has paid.
    // Any other world logs "Wrong worldNum: {0}" and pays 0.
    int32_t GetExpaFromMap(int worldNum);
    int32_t GetDefaultExpaFromChest() const { return MaxGetExpaPerMap(); }
    int32_t MaxGetExpaPerMap() const { return _maxGetExpaPerMap.Value(); }
    void SetMaxGetExpaPerMap(int32_t value) { _maxGetExpaPerMap.SetValue(value); }

    // Whole Unix seconds of the device clock (UTC). 64-bit, so it keeps counting after January 2038.
    int64_t GetCurrentSeconds() const { return _clock(); }
    // Tests and tools run on a clock of their own.
    void SetClock(SecondsClock clock);
    static int64_t SystemSeconds();

    // Whole seconds of play: the engine's frame clock, which is monotonic and takes at most a tenth of a
    // second from any one frame, so setting the device clock or stopping the process adds or removes nothing.
    int64_t GetPlaySeconds() const { return _playClock(); }
    void SetPlayClock(SecondsClock clock);
    static int64_t EngineSeconds();

private:
    services::SecureInt _maxGetExpaPerMap;
    SecondsClock _clock;
    SecondsClock _playClock;
};
