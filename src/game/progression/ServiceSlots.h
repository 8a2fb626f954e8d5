#pragma once
// Calls from progression into the services around it (analytics, dialogs, ads, sound, consent), in one
// place. Each slot forwards to its service; where that is absent (tests, tools, a scene without it) the
// slot is skipped and answers "nothing happened", never a fake success.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include "rules/Scene.h"

#include "engine/Subscription.h"

namespace ServiceSlots {

void LogAnalyticsEvent(std::string_view category, std::string_view name, int64_t value);
void LogAnalyticsEvent(std::string_view category, std::string_view name, std::string_view text);

// Dialogs this subsystem opens, with the mode each caller uses.
void ShowChestRewardDialog();       // ChestReward, REPLACE_CURRENT
void ShowLevelCompleteDialog();     // LevelComplete, REPLACE_CURRENT
void ShowRateDialog();              // Rate, OVER_CURRENT
void ShowRoomCurrencyInfoDialog();  // RoomCurrencyInfo, REPLACE_CURRENT
void ShowGdprDialog();              // GDPR, REPLACE_CURRENT
void LoadScene(Scene scene, bool useScreenFader);

// Rewarded video (AdManager). Without an ad service no video is loaded and a request fails.
bool IsRewardedVideoLoaded();
// Whether a video can ever come in this run (some real ad network is active); without one no video offer shows.
bool CanEverShowRewardedVideo();
void ShowRewardedVideo(std::string_view placement, std::function<void()> onSuccess, std::function<void()> onFailure);
// The ad manager's video-loaded and video-closed events, for as long as the returned handles live.
[[nodiscard]] engine::Subscriptions ConnectVideoEvents(std::function<void()> onLoaded, std::function<void()> onClosed);

// A first-time line of words in the toast (the translation of term).
void ShowTip(const char* term);

// Sounds (AudioManager): the "Complete" jingle and the default button click.
void PlayCompleteSound();
void PlayButtonSound();

// Consent (GdprManager): whether the consent prompt was shown already. Unknown counts as shown, so
// nothing is asked for that no service could record.
bool IsConsentPromptShown();

}  // namespace ServiceSlots
