#pragma once
// Network time from an NTP server pool. Asked only while some network is reachable.
#include <memory>

#include "services/time/StandardServerTimeGetter.h"
#include "services/time/TimeEntity.h"

class INetworkChecker;

class ServerTimeEntity : public TimeEntity {
public:
    explicit ServerTimeEntity(StandardServerTimeGetter getter = StandardServerTimeGetter())
        : _getter(std::move(getter)) {}

    // Who tells whether a network is reachable; without one the system's interfaces are asked.
    void SetNetworkChecker(INetworkChecker* checker) { _networkChecker = checker; }
    void SetGetter(StandardServerTimeGetter getter) { _getter = std::move(getter); }
    const StandardServerTimeGetter& Getter() const { return _getter; }

    std::string EntityName() const override { return "ServerTime"; }
    bool CanGetUtcNow() override;
    bool TryGetUtcNow(UtcTime& utcNow, std::string& error) override;

private:
    StandardServerTimeGetter _getter;
    INetworkChecker* _networkChecker = nullptr;
};
