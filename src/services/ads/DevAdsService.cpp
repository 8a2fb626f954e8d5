/*
 * Plays a placeholder video as an overlay with a countdown. ShowVideo builds the overlay and
 * starts the routine; the countdown running out or either button leads to Finish, which closes the
 * overlay and fires the events. The overlay's root doubles as the playing state.
 */
#include "services/ads/DevAdsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Text.h"

namespace services {

void DevAdsService::Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) {
    BaseAdService::Init(remoteConfiguration, std::move(logAction));
    Log("placeholder videos for development are on");
    FireVideoLoaded();
}

void DevAdsService::ShowVideo() {
    // A second call during playback would replace the overlay parts and lose the open one.
    if (IsPlaying()) return;
    _overlay = DevelopmentOverlay::Create("DevelopmentVideo", "Development video", CountdownText(_videoSeconds));
    DevelopmentOverlay::SetNote(_overlay, "Stands in for a rewarded video ad");
    DevelopmentOverlay::AddProgressBar(_overlay);
    DevelopmentOverlay::AddButton(_overlay, "WatchToEndButton", "Watch to end", 0, [this] { WatchToEnd(); });
    DevelopmentOverlay::AddButton(_overlay, "SkipButton", "Skip", 1, [this] { Skip(); });
    StopAllRoutines();
    StartRoutine(Countdown());
}

std::string DevAdsService::CountdownText(int secondsLeft) { return fmt::format("Ends in {0} s", secondsLeft); }

engine::Routine DevAdsService::Countdown() {
    // Real seconds: a paused game (time scale 0) must not freeze the video.
    const engine::Clock& clock = engine::Clock::Current();
    const double start = clock.unscaledTime;
    // A zero or negative setting becomes 0, so the loop breaks on its first check and never
    // reaches the division by length.
    const double length = std::max(_videoSeconds, 0);
    for (;;) {
        const double elapsed = clock.unscaledTime - start;
        if (elapsed >= length) break;
        // Rounded up: with 5 seconds and 3.2 elapsed, 1.8 remain and the text shows 2, so 0 never
        // appears while the video runs.
        if (_overlay.body) _overlay.body->SetText(CountdownText(static_cast<int>(std::ceil(length - elapsed))));
        DevelopmentOverlay::SetProgress(_overlay, static_cast<float>(elapsed / length));
        co_await engine::NextFrame();
    }
    Finish(VideoEndedResult::Success);
}

void DevAdsService::End(VideoEndedResult result) {
    // Stops the countdown first, so that it cannot go on running after a button has ended the
    // video.
    StopAllRoutines();
    Finish(result);
}

void DevAdsService::Finish(VideoEndedResult result) {
    if (!IsPlaying()) return;
    DevelopmentOverlay::Close(_overlay);
    Log(fmt::format("video ended: {0}", VideoEndedResultName(result)));
    // Listeners get the result before the close, and the loaded event comes last to announce the
    // next video.
    FireVideoEnded(result);
    FireVideoClosed();
    FireVideoLoaded();
}

}  // namespace services
