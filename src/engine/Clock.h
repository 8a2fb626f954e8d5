#pragma once
// Frame time of the running engine. The runtime advances it once per frame.

namespace engine {

struct Clock {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start (virtual in headless mode)
    float deltaTime = 0;      // scaled seconds of the current frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long frameCount = 0;

    void Advance(double realSeconds) {
        unscaledDeltaTime = static_cast<float>(realSeconds);
        deltaTime = static_cast<float>(realSeconds * timeScale);
        unscaledTime += realSeconds;
        time += realSeconds * timeScale;
        ++frameCount;
    }

    // The clock of the running engine (one per process, owned by the runtime).
    static Clock& Current();
};

}  // namespace engine
