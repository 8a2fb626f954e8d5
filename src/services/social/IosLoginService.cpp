/*
 * Runs one Game Center sign-in at a time and reports its result.
 */
#include "services/social/IosLoginService.h"

#include "engine/Log.h"

namespace social {

void IosLoginService::SignIn() {
    if (_isSignInInProgress) {
        engine::Log::Error("SignIn already in progress");
        return;
    }
    _isSignInInProgress = true;
    std::weak_ptr<char> alive = _lifetime.Token();
    _client->Authenticate([this, alive](bool success) {
        if (alive.expired()) return;
        // Cleared before the event, so a handler may start a new sign-in at once.
        _isSignInInProgress = false;
        SingedInEvent.Invoke(success);
    });
}

}  // namespace social
