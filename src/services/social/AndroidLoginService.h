#pragma once
// Sign-in through Play Games. The first attempt of a run is silent; when it fails, one interactive
// attempt follows, and every later attempt is interactive.
#include <memory>

#include "engine/Ref.h"
#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class AndroidLoginService final : public ILoginService {
public:
    explicit AndroidLoginService(std::shared_ptr<IPlayGamesClient> client) : _client(std::move(client)) {}

    void Initialize(bool useCloudSaves) override;
    void SignIn() override;
    void SignOut() override;
    bool IsSignedIn() override;

    bool IsSignInInProgress() const { return _isSignInInProgress; }
    bool UsesSilentMode() const { return _useSilentMode; }

private:
    void Authenticate();
    void OnAuthenticated(bool success);

    std::shared_ptr<IPlayGamesClient> _client;
    bool _isSignInInProgress = false;
    bool _useSilentMode = true;
    // Client callbacks that arrive after the service is gone are dropped.
    engine::Lifetime _lifetime;
};

}  // namespace social
