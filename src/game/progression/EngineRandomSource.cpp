/*
 * Adapts the engine's generator to draws that include both ends.
 */
#include "game/progression/EngineRandomSource.h"

int32_t EngineRandomSource::IntInclusive(int32_t min, int32_t max) {
    if (max <= min) return min;
    // A request for 1 to 3 becomes Range(1, 4).
    return _random.Range(min, max + 1);
}

double EngineRandomSource::RealInclusive(double min, double max) {
    return _random.Range(static_cast<float>(min), static_cast<float>(max));
}
