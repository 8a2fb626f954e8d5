/*
 * Stands in for a video ad with an overlay that counts down and offers two buttons. The countdown
 * and End, which stops it early, both lead to Finish, where the overlay closes and the ended,
 * closed and loaded events fire in that order.
 */
#include "monetisation/DevAdsService.h"

#include <fmt/format.h>

#include "engine/Text.h"

void DevAdsService::Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) {
    BaseAdService::Init(remoteConfiguration, std::move(logAction));
    Log("placeholder videos for development are on");
    FireVideoLoaded();
}

void DevAdsService::ShowVideo() {
    if (IsPlaying()) return;
    _overlay = DevelopmentOverlay::Create("DevelopmentVideo", "Development video",
                                          fmt::format("Ends in {0} s", _videoSeconds));
    DevelopmentOverlay::AddButton(_overlay, "WatchToEndButton", "Watch to end", 0, [this] { WatchToEnd(); });
    DevelopmentOverlay::AddButton(_overlay, "SkipButton", "Skip", 1, [this] { Skip(); });
    StopAllRoutines();
    StartRoutine(Countdown());
}

engine::Routine DevAdsService::Countdown() {
    // A 3 second video shows 3, 2 and 1 for a second each; a length of 0 ends at once.
    for (int left = _videoSeconds; left > 0; --left) {
        if (_overlay.body) _overlay.body->SetText(fmt::format("Ends in {0} s", left));
        // Real seconds: a paused game (time scale 0) must not freeze the video.
        co_await engine::WaitUnscaled(1.0);
    }
    // Calls Finish and not End, which would stop this very routine while it runs.
    Finish(VideoEndedResult::Success);
}

void DevAdsService::End(VideoEndedResult result) {
    StopAllRoutines();
    Finish(result);
}

void DevAdsService::Finish(VideoEndedResult result) {
    if (!IsPlaying()) return;
    DevelopmentOverlay::Close(_overlay);
    Log(fmt::format("video ended: {0}", VideoEndedResultName(result)));
    FireVideoEnded(result);
    FireVideoClosed();
    FireVideoLoaded();
}
