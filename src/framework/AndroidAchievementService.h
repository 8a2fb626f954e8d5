#pragma once
// Achievements through Play Games.
#include "framework/ClientAchievementService.h"
#include "framework/NativeSocialPlatformClients.h"

namespace social {

using AndroidAchievementService = ClientAchievementService<IPlayGamesClient>;

}  // namespace social
