#pragma once
// Play-time accounting: foreground seconds are collected whenever the game is saved, and the counted
// stretch restarts on load and on resume, so time in the background never counts.
// Seconds are 64-bit throughout, so the clock keeps working past January 2038.
// Pure rules: no engine header.
#include <cstdint>
#include <optional>

namespace progression {

class PlayTimeAccount {
public:
    void Restart(int64_t nowSeconds) { _sessionStartSeconds = nowSeconds; }
    // Seconds since the stretch began; the next stretch begins now.
    int64_t Collect(int64_t nowSeconds);
    int64_t SessionStartSeconds() const { return _sessionStartSeconds; }

private:
    int64_t _sessionStartSeconds = 0;
};

// The saved total is a 32-bit count of seconds; it saturates instead of wrapping.
int32_t AddPlayTime(int32_t totalSeconds, int64_t addingSeconds);

// The offline-time correction after a start or a resume.
struct TimeCorrection {
    double LastSaveTimeSeconds = 0;         // the new stored trusted time
    std::optional<int32_t> ElapsedSeconds;  // for the offer timers; none on the first start
};
// elapsed = trusted now − last correction, in single precision, fraction dropped.
TimeCorrection CorrectTimeAfterPause(double lastSaveTimeSeconds, double trustedNowSeconds);
float DeltaGameOffSeconds(double lastSaveTimeSeconds, double trustedNowSeconds);
// Fraction dropped; a gap beyond the 32-bit range stops at its ends.
int32_t WholeSeconds(float seconds);

}  // namespace progression
