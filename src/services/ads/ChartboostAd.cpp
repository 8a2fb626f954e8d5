/*
 * Translates Chartboost callbacks into log lines and the base class's ended events. A successful
 * DidInitialize sets the flag that ShowVideo checks, and nothing here clears it again.
 */
#include "services/ads/ChartboostAd.h"

namespace services {

void ChartboostAd::ShowVideo() {
    if (!m_IsInitialized) Log("Chartboost. ShowVideo. Not Initialized");
}

void ChartboostAd::DidInitialize(bool success) {
    if (success) {
        Log("Chartboost is initialized");
        m_IsInitialized = true;
    } else {
        Log("Chartboost is not initialized");
    }
}

void ChartboostAd::DidCloseRewardedVideo() {
    Log("Chartboost video closed");
    FireVideoEnded(VideoEndedResult::Skipped);
}

void ChartboostAd::DidCompleteRewardedVideo() {
    Log("Chartboost video complete");
    FireVideoEnded(VideoEndedResult::Success);
}

}  // namespace services
