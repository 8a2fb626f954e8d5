/*
 * Passes button clicks on to the game's services: rating goes through CUtils, achievements through
 * the social manager, with an error logged if there is none.
 */
#include "screens/popups/GameButtons.h"

#include "dialogs/CUtils.h"
#include "engine/Log.h"
#include "services/social/NativeSocialManager.h"

using namespace services;

void ButtonRate::OnButtonClick() { CUtils::RateGame(); }

void OpenAchievsButton::OnButtonClick() {
    if (NativeSocialManager* social = NativeSocialManager::Instance())
        social->ShowAchievements();
    else
        engine::Log::Error("[OpenAchievsButton]. No social services for the achievements screen");
}
