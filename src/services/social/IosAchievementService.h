#pragma once
// Achievements through Game Center.
#include "services/social/ClientAchievementService.h"
#include "services/social/NativeSocialPlatformClients.h"

namespace social {

using IosAchievementService = ClientAchievementService<IGameCenterClient>;

}  // namespace social
