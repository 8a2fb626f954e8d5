#pragma once
// Network time from an NTP server pool. Asked only while some network is reachable. The exchange runs
// off the main thread (BeginUtcNow / PollUtcNow); between exchanges the last answer is carried
// forward on the time since boot, so a changed device clock does not move it.
#include <memory>
#include <optional>

#include "services/time/NetworkTimeQuery.h"
#include "services/time/StandardServerTimeGetter.h"
#include "services/time/TimeEntity.h"

namespace services {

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
    // The last network answer carried forward; no answer before the first exchange succeeded.
    bool TryGetUtcNow(UtcTime& utcNow, std::string& error) override;
    void BeginUtcNow() override;
    TimePoll PollUtcNow(UtcTime& utcNow, std::string& error) override;
    bool IsExchangeRunning() const { return static_cast<bool>(_query); }

private:
    StandardServerTimeGetter _getter;
    INetworkChecker* _networkChecker = nullptr;
    std::unique_ptr<NetworkTimeQuery> _query;
    std::optional<UtcTime> _lastAnswer;
    TimeTicks _lastAnswerSinceBoot{};
};

}  // namespace services
