// Which social services this build uses: Play Games on Android, Game Center and the iCloud
// key-value store on iOS, the logging stand-ins everywhere else.
#include "services/social/DummySocialServices.h"
#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

#if defined(__ANDROID__)
#include "services/social/AndroidAchievementService.h"
#include "services/social/AndroidCloudService.h"
#include "services/social/AndroidLeaderboardService.h"
#include "services/social/AndroidLoginService.h"
#elif defined(HEXFIT_IOS)
#include "services/social/IosAchievementService.h"
#include "services/social/IosCloudService.h"
#include "services/social/IosLeaderboardService.h"
#include "services/social/IosLoginService.h"
#endif

namespace social {

// Fills all four members of SocialServices, so the caller becomes the sole owner of each service
// through its unique_ptr. The preprocessor keeps exactly one branch, and its conditions must match
// those around the includes above, or a service class named here would be undeclared.
SocialServices CreatePlatformSocialServices() {
#if defined(__ANDROID__)
    // The shared_ptr is copied into each service, not moved, so the four work on one client and it
    // lives as long as any of them.
    auto client = PlatformPlayGamesClient();
    SocialServices services;
    services.login = std::make_unique<AndroidLoginService>(client);
    services.achievements = std::make_unique<AndroidAchievementService>(client);
    services.leaderboards = std::make_unique<AndroidLeaderboardService>(client);
    services.cloud = std::make_unique<AndroidCloudService>(client);
    return services;
#elif defined(HEXFIT_IOS)
    auto client = PlatformGameCenterClient();
    SocialServices services;
    services.login = std::make_unique<IosLoginService>(client);
    services.achievements = std::make_unique<IosAchievementService>(client);
    services.leaderboards = std::make_unique<IosLeaderboardService>(client);
    // Cloud saves take the key-value store, not the Game Center client, whose interface has no
    // saved-game calls.
    services.cloud = std::make_unique<IosCloudService>(PlatformKeyValueStore());
    return services;
#else
    return CreateDummySocialServices();
#endif
}

}  // namespace social
