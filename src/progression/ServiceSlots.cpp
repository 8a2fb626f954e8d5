/*
 * Lets game code call analytics, dialogs, video and sound through plain functions. The two
 * analytics calls forward to the manager when an instance exists and otherwise drop the event; the
 * rest do nothing or give a fixed answer.
 */
#include "progression/ServiceSlots.h"

#include <string>

#include "monetisation/AnalyticsManager.h"

// Slots whose service is not part of the game yet are skipped.
namespace ServiceSlots {

void LogAnalyticsEvent(std::string_view category, std::string_view name, int64_t value) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(std::string(category), std::string(name), value);
}

void LogAnalyticsEvent(std::string_view category, std::string_view name, std::string_view text) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(std::string(category), std::string(name), std::string(text));
}

void ShowChestRewardDialog() {}
void ShowLevelCompleteDialog() {}
void ShowRateDialog() {}
void ShowRoomCurrencyInfoDialog() {}
void ShowGdprDialog() {}
void LoadScene(int, bool) {}

bool IsRewardedVideoLoaded() { return false; }
// Reports failure before returning, so a caller waiting for an outcome still gets one. An empty
// onFailure must be skipped, because calling an empty std::function throws.
void ShowRewardedVideo(std::string_view, std::function<void()>, std::function<void()> onFailure) {
    if (onFailure) onFailure();
}

void PlayCompleteSound() {}
void PlayButtonSound() {}

bool IsConsentPromptShown() { return true; }

}  // namespace ServiceSlots
