#pragma once
// The engine's random numbers as a random source for the reward draws.
#include "engine/Random.h"
#include "rules/progression/ChestDraw.h"

class EngineRandomSource final : public progression::IRandomSource {
public:
    explicit EngineRandomSource(engine::Random& random) : _random(random) {}
    int32_t IntInclusive(int32_t min, int32_t max) override;
    double RealInclusive(double min, double max) override;

private:
    engine::Random& _random;
};
