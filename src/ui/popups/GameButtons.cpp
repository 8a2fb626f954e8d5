/*
 * Passes clicks on to shared helpers: rating goes to CUtils, achievements to NativeSocialManager,
 * with an error logged when that has no instance.
 */
#include "ui/popups/GameButtons.h"

#include "engine/Log.h"
#include "framework/NativeSocialManager.h"
#include "ui/CUtils.h"

void ButtonRate::OnButtonClick() { CUtils::RateGame(); }

void OpenAchievsButton::OnButtonClick() {
    if (NativeSocialManager* social = NativeSocialManager::Instance())
        social->ShowAchievements();
    else
        engine::Log::Error("[OpenAchievsButton]. No social services for the achievements screen");
}
