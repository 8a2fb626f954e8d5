/*
 * Declares sign-in through a shared Game Center client, which needs no setup here.
 */
#pragma once
// Sign-in, achievements and leaderboards through Game Center.
#include <memory>

#include "engine/Ref.h"
#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class IosLoginService final : public ILoginService {
public:
    explicit IosLoginService(std::shared_ptr<IGameCenterClient> client) : _client(std::move(client)) {}
    void Initialize(bool) override {}
    void SignIn() override;
    void SignOut() override {}
    // Asks the client each time instead of keeping a copy of the state. As SignOut does nothing, a
    // call to it does not change this answer.
    bool IsSignedIn() override { return _client->IsLocalUserAuthenticated(); }

private:
    std::shared_ptr<IGameCenterClient> _client;
    bool _isSignInInProgress = false;
    engine::Lifetime _lifetime;
};

}  // namespace social
