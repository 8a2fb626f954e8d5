/*
 * Sets up the Play Games client and runs sign-in as one operation of up to two attempts, ending in
 * a single SingedInEvent.
 */
#include "services/social/AndroidLoginService.h"

#include "engine/Log.h"

namespace social {

void AndroidLoginService::Initialize(bool useCloudSaves) {
    PlayGamesClientConfiguration configuration;
    configuration.enableSavedGames = useCloudSaves;
    _client->InitializeInstance(configuration);
    _client->SetDebugLogEnabled(true);
    _client->Activate();
}

void AndroidLoginService::SignIn() {
    if (_isSignInInProgress) {
        engine::Log::Error("SignIn already in progress");
        return;
    }
    _isSignInInProgress = true;
    Authenticate();
}

void AndroidLoginService::Authenticate() {
    std::weak_ptr<char> alive = _lifetime.Token();
    _client->Authenticate(_useSilentMode, [this, alive](bool success) {
        if (!alive.expired()) OnAuthenticated(success);
    });
}

void AndroidLoginService::OnAuthenticated(bool success) {
    // A failed silent attempt is not reported: the mode switches and the retry runs with the
    // in-progress flag still set, so SignIn stays blocked meanwhile. A silent success leaves the
    // mode silent.
    if (!success && _useSilentMode) {
        _useSilentMode = false;
        Authenticate();
        return;
    }
    // Cleared before the event so that a handler may call SignIn again.
    _isSignInInProgress = false;
    SingedInEvent.Invoke(success);
}

void AndroidLoginService::SignOut() { _client->SignOut(); }

bool AndroidLoginService::IsSignedIn() { return _client->IsLocalUserAuthenticated(); }

}  // namespace social
