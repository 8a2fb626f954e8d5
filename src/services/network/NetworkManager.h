#pragma once
// Whether the internet may be reached, and the factory of text downloaders.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "services/core/INetworkChecker.h"
#include "services/network/BaseTextDownloaderFactory.h"

namespace services {

class NetworkManager : public engine::Component, public INetworkChecker {
public:
    ~NetworkManager() override;
    static NetworkManager* Instance() { return _instance; }

    // Configuration: the factory (the web-request one in this program).
    void SetTextDownloaderFactory(std::shared_ptr<BaseTextDownloaderFactory> factory) {
        _textDownloaderFactory = std::move(factory);
    }
    BaseTextDownloaderFactory* TextDownloaderFactory() const { return _textDownloaderFactory.get(); }

    // True when some network interface other than loopback is up with an address.
    bool IsInternetAvailable() override;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline NetworkManager* _instance = nullptr;
    std::shared_ptr<BaseTextDownloaderFactory> _textDownloaderFactory;
};

}  // namespace services
