#pragma once
// One network time exchange on a thread of its own, so no frame waits on the resolver or the
// server. The resolver has no time-out of its own: a query still resolving after the getter's
// time-out gives up and leaves the thread to finish on its own (it holds only its own state).
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "services/time/StandardServerTimeGetter.h"

namespace services {

class NetworkTimeQuery {
public:
    explicit NetworkTimeQuery(StandardServerTimeGetter getter);
    ~NetworkTimeQuery();
    NetworkTimeQuery(const NetworkTimeQuery&) = delete;
    NetworkTimeQuery& operator=(const NetworkTimeQuery&) = delete;

    // True once the exchange ended, failed or gave up on the resolver.
    bool IsDone();
    // After IsDone: the server's time, or none with the reason.
    std::optional<UtcTime> Result(std::string& error);

private:
    void StartThread(StandardServerTimeGetter getter);
    struct Shared;
    std::shared_ptr<Shared> _shared;
    std::chrono::steady_clock::time_point _started;
    std::chrono::milliseconds _resolveTimeout;
    std::string _host;
    bool _gaveUp = false;
};

}  // namespace services
