// Which social services this build uses: Play Games on Android, Game Center and the iCloud
// key-value store on iOS, the logging stand-ins everywhere else.
#include "framework/DummySocialServices.h"
#include "framework/NativeSocialPlatformClients.h"
#include "framework/NativeSocialServices.h"

#if defined(__ANDROID__)
#include "framework/AndroidAchievementService.h"
#include "framework/AndroidCloudService.h"
#include "framework/AndroidLeaderboardService.h"
#include "framework/AndroidLoginService.h"
#elif defined(HEXFIT_IOS)
#include "framework/IosAchievementService.h"
#include "framework/IosCloudService.h"
#include "framework/IosLeaderboardService.h"
#include "framework/IosLoginService.h"
#endif

namespace social {

// The branch is chosen at compile time, so just one set of service classes is built, matching the
// headers included above. The caller receives the services inside the returned struct.
SocialServices CreatePlatformSocialServices() {
#if defined(__ANDROID__)
    // The same client is passed to all four services, so sign-in, achievements, leaderboards and
    // cloud work through one Play Games connection.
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
    // Cloud saves take the key-value store instead of the Game Center client that the other three
    // services share.
    services.cloud = std::make_unique<IosCloudService>(PlatformKeyValueStore());
    return services;
#else
    // Reached when neither platform macro is defined, so other builds still get a set of services.
    return CreateDummySocialServices();
#endif
}

}  // namespace social
