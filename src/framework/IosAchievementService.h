#pragma once
// Achievements through Game Center.
#include "framework/ClientAchievementService.h"
#include "framework/NativeSocialPlatformClients.h"

namespace social {

using IosAchievementService = ClientAchievementService<IGameCenterClient>;

}  // namespace social
