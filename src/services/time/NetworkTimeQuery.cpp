/*
 * Runs a blocking time exchange on a detached thread and lets the owner poll for its outcome. The
 * two sides meet only in Shared: the thread writes the time and error under the mutex and then
 * sets done, and the owner reads them after seeing done. A lookup that outlasts the time-out ends
 * the query on the owner's side alone.
 */
#include "services/time/NetworkTimeQuery.h"

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include "rules/save/DictionaryNumberText.h"

namespace services {

struct NetworkTimeQuery::Shared {
    std::atomic<bool> resolved{false};
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::optional<UtcTime> time;
    std::string error;
};

NetworkTimeQuery::NetworkTimeQuery(StandardServerTimeGetter getter)
    : _shared(std::make_shared<Shared>()),
      _started(std::chrono::steady_clock::now()),
      _resolveTimeout(getter.Timeout()),
      _host(getter.Host()) {
    // The thread keeps the state alive; whoever asked may be gone by the time it ends.
    try {
        // The time-out and host were copied in the initialiser list because getter is moved from
        // here.
        StartThread(std::move(getter));
    } catch (const std::system_error& error) {
        // No thread left to start: the query ends at once without a time.
        const std::lock_guard lock(_shared->mutex);
        _shared->error = std::string("no thread for the time query: ") + error.what();
        _shared->done = true;
    }
}

void NetworkTimeQuery::StartThread(StandardServerTimeGetter getter) {
    std::thread([shared = _shared, getter = std::move(getter)] {
        std::optional<UtcTime> time;
        std::string error;
        try {
            const sockaddr_in address = getter.Resolve();
            // Ends the resolver deadline in IsDone; from here the socket's own time-outs bound the
            // wait.
            shared->resolved = true;
            time = getter.Exchange(address);
        } catch (const std::exception& e) {
            error = e.what();
        }
        {
            const std::lock_guard lock(shared->mutex);
            shared->time = time;
            shared->error = std::move(error);
        }
        // Set last, so whoever sees done finds time and error already written.
        shared->done = true;
    }).detach();
}

NetworkTimeQuery::~NetworkTimeQuery() = default;

bool NetworkTimeQuery::IsDone() {
    if (_shared->done || _gaveUp) return true;
    if (!_shared->resolved && std::chrono::steady_clock::now() - _started > _resolveTimeout) _gaveUp = true;
    return _gaveUp;
}

std::optional<UtcTime> NetworkTimeQuery::Result(std::string& error) {
    // Testing done first means an answer that lands after the query gave up is still handed over.
    if (!_shared->done) {
        error = _gaveUp ? "Could not resolve '" + _host + "' within " +
                              NumberText::FormatInteger(_resolveTimeout.count()) + " ms"
                        : "The time exchange has not ended";
        return std::nullopt;
    }
    const std::lock_guard lock(_shared->mutex);
    error = _shared->error;
    return _shared->time;
}

}  // namespace services
