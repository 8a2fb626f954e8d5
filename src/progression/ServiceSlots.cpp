#include "progression/ServiceSlots.h"

// No analytics, dialog, ad, sound or consent service is part of the game yet; every slot is skipped.
namespace ServiceSlots {

void LogAnalyticsEvent(std::string_view, std::string_view, int64_t) {}
void LogAnalyticsEvent(std::string_view, std::string_view, std::string_view) {}

void ShowChestRewardDialog() {}
void ShowLevelCompleteDialog() {}
void ShowRateDialog() {}
void ShowRoomCurrencyInfoDialog() {}
void ShowGdprDialog() {}
void LoadScene(int, bool) {}

bool IsRewardedVideoLoaded() { return false; }
void ShowRewardedVideo(std::string_view, std::function<void()>, std::function<void()> onFailure) {
    if (onFailure) onFailure();
}

void PlayCompleteSound() {}
void PlayButtonSound() {}

bool IsConsentPromptShown() { return true; }

}  // namespace ServiceSlots
