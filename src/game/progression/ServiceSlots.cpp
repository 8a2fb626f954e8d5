/*
 * Forwards requests from the progression code to the analytics, dialog, ad, toast, sound and
 * consent services. Most functions look up the service instance on each call and hold no state, so
 * a service may appear or go away between calls. A missing one leads to a skipped call or a fixed
 * answer.
 */
#include "game/progression/ServiceSlots.h"

#include <string>

#include "dialogs/ButtonSound.h"
#include "dialogs/CUtils.h"
#include "dialogs/DialogController.h"
#include "dialogs/Toast.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/Sound.h"
#include "services/consent/GdprManager.h"
#include "services/localization/Localization.h"

using namespace services;

// A slot whose service is absent is skipped.
namespace ServiceSlots {

void LogAnalyticsEvent(std::string_view category, std::string_view name, int64_t value) {
    // The views are copied into strings because a view need not be null-terminated or outlive the
    // call.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(std::string(category), std::string(name), value);
}

void LogAnalyticsEvent(std::string_view category, std::string_view name, std::string_view text) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(std::string(category), std::string(name), std::string(text));
}

namespace {
// Shared by the dialog functions below, which differ only in the type and in whether the current
// dialog is replaced or covered.
void ShowDialog(DialogType type, DialogShow mode) {
    if (DialogController* dialogs = DialogController::Instance()) dialogs->ShowDialog(type, mode);
}
}  // namespace

void ShowChestRewardDialog() { ShowDialog(DialogType::ChestReward, DialogShow::REPLACE_CURRENT); }
void ShowLevelCompleteDialog() { ShowDialog(DialogType::LevelComplete, DialogShow::REPLACE_CURRENT); }
void ShowRateDialog() { ShowDialog(DialogType::Rate, DialogShow::OVER_CURRENT); }
void ShowRoomCurrencyInfoDialog() { ShowDialog(DialogType::RoomCurrencyInfo, DialogShow::REPLACE_CURRENT); }
void ShowGdprDialog() { ShowDialog(DialogType::GDPR, DialogShow::REPLACE_CURRENT); }
void LoadScene(Scene scene, bool useScreenFader) { CUtils::LoadScene(scene, useScreenFader); }

bool IsRewardedVideoLoaded() {
    AdManager* ads = AdManager::Instance();
    // The null test comes first, so without an ad manager the answer is false and nothing is
    // dereferenced.
    return ads && ads->IsVideoLoaded();
}

bool CanEverShowRewardedVideo() {
    const AdManager* ads = AdManager::Instance();
    return ads && ads->CanEverShowVideo();
}

void ShowRewardedVideo(std::string_view placement, std::function<void()> onSuccess, std::function<void()> onFailure) {
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        // The failure callback runs before this function returns, so callers must be ready for it
        // at once. It is tested first because calling an empty std::function throws.
        if (onFailure) onFailure();
        return;
    }
    ads->ShowVideo(std::string(placement), std::move(onSuccess), std::move(onFailure));
}

engine::Subscriptions ConnectVideoEvents(std::function<void()> onLoaded, std::function<void()> onClosed) {
    engine::Subscriptions subscriptions;
    AdManager* ads = AdManager::Instance();
    // Without ads the caller gets an empty set of handles, and neither callback will run.
    if (!ads) return subscriptions;
    subscriptions += ads->OnVideoLoadedEvent.Connect(std::move(onLoaded));
    subscriptions += ads->OnVideoClosedEvent.Connect(std::move(onClosed));
    return subscriptions;
}

void ShowTip(const char* term) {
    constexpr double TIP_SECONDS = 4.0;
    if (Toast* toast = Toast::Instance()) toast->ShowMessage(Localization::Localize(term), TIP_SECONDS);
}

void PlayCompleteSound() {
    if (Sound* sound = Sound::Instance()) sound->Play(Sound::Others::Complete);
}
void PlayButtonSound() { ui::PlayDefaultButtonSound(); }

bool IsConsentPromptShown() {
    const GdprManager* gdpr = GdprManager::Instance();
    // True when there is no consent manager or when it reports the prompt as shown; false only
    // when a manager exists and says it was not.
    return !gdpr || gdpr->IsShown();
}

}  // namespace ServiceSlots
