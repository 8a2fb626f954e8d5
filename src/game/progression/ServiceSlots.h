#pragma once
// Calls from progression into the services around it (analytics, dialogs, ads, sound, consent), in one
// place. Each slot forwards to its service; while that is absent (tests, tools, a service that has not
// joined yet) the slot is skipped and answers "nothing happened", never a fake success.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ServiceSlots {

// AnalyticsManager.LogEvent (category, name, value or text).
void LogAnalyticsEvent(std::string_view category, std::string_view name, int64_t value);
void LogAnalyticsEvent(std::string_view category, std::string_view name, std::string_view text);

// Dialogs this subsystem opens, with the mode each caller uses.
void ShowChestRewardDialog();       // ChestReward, REPLACE_CURRENT
void ShowLevelCompleteDialog();     // LevelComplete, REPLACE_CURRENT
void ShowRateDialog();              // Rate, OVER_CURRENT
void ShowRoomCurrencyInfoDialog();  // RoomCurrencyInfo, REPLACE_CURRENT
void ShowGdprDialog();              // GDPR, REPLACE_CURRENT
// CUtils.LoadScene(index, useScreenFader).
void LoadScene(int sceneIndex, bool useScreenFader);

// Rewarded video (AdManager). Without an ad service no video is loaded and a request fails.
bool IsRewardedVideoLoaded();
void ShowRewardedVideo(std::string_view placement, std::function<void()> onSuccess, std::function<void()> onFailure);
// The ad manager's video-loaded and video-closed events, keyed by the subscriber.
void SubscribeVideoEvents(const void* owner, std::function<void()> onLoaded, std::function<void()> onClosed);
void UnsubscribeVideoEvents(const void* owner);

// Sounds (AudioManager): the "Complete" jingle and the default button click.
void PlayCompleteSound();
void PlayButtonSound();

// Consent (GdprManager): whether the consent prompt was shown already. Unknown counts as shown, so
// nothing is asked for that no service could record.
bool IsConsentPromptShown();

}  // namespace ServiceSlots
