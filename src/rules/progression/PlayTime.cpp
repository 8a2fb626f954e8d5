/*
 * Measures time in two separate ways: PlayTimeAccount keeps a start mark that Collect moves
 * forward, and CorrectTimeAfterPause compares a stored time with the current one. Restart has to
 * run before the first Collect, since the mark begins at 0 and the whole clock reading would count
 * as played.
 */
#include "rules/progression/PlayTime.h"

#include <cmath>
#include <limits>

#include "rules/progression/Saturate.h"

namespace progression {

int64_t PlayTimeAccount::Collect(int64_t nowSeconds) {
    const int64_t elapsed = nowSeconds - _sessionStartSeconds;
    // Moving the mark keeps seconds from counting twice: started at 100, collecting at 130 and 150
    // gives 30, then 20.
    _sessionStartSeconds = nowSeconds;
    return elapsed;
}

int32_t AddPlayTime(int32_t totalSeconds, int64_t addingSeconds) { return AddSaturating(totalSeconds, addingSeconds); }

float DeltaGameOffSeconds(double lastSaveTimeSeconds, double trustedNowSeconds) {
    // Subtracting in double comes first, because floats near 1.7 billion are 128 apart.
    return static_cast<float>(trustedNowSeconds - lastSaveTimeSeconds);
}

int32_t WholeSeconds(float seconds) {
    // Converting a float outside the int range is undefined; such a gap is only a broken clock.
    if (!std::isfinite(seconds)) return 0;
    if (seconds >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (seconds < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

TimeCorrection CorrectTimeAfterPause(double lastSaveTimeSeconds, double trustedNowSeconds) {
    TimeCorrection correction;
    correction.LastSaveTimeSeconds = trustedNowSeconds;
    // With no earlier time stored, ElapsedSeconds stays empty, which differs from an elapsed time
    // of 0.
    if (lastSaveTimeSeconds <= 0) return correction;
    correction.ElapsedSeconds = WholeSeconds(DeltaGameOffSeconds(lastSaveTimeSeconds, trustedNowSeconds));
    return correction;
}

}  // namespace progression
