#pragma once
// Achievements through Play Games.
#include "services/social/ClientAchievementService.h"
#include "services/social/NativeSocialPlatformClients.h"

namespace social {

using AndroidAchievementService = ClientAchievementService<IPlayGamesClient>;

}  // namespace social
