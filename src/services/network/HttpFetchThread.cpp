#include <atomic>
#include <system_error>
#include <thread>

#include "services/network/HttpFetch.h"

namespace services {

struct HttpFetch::State {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::thread worker;
};

HttpFetch::HttpFetch(const std::string& url, const HttpGetLimits& limits, Completion completion)
    : _state(std::make_shared<State>()) {
    auto work = [state = _state.get(), url, limits](const Completion& completion) {
        HttpGetResult result = HttpGet(url, state->cancel, limits);
        if (completion && !state->cancel) completion(std::move(result));
        state->done.store(true, std::memory_order_release);
    };
    // The completion is kept here until the thread has surely started, so a failed start can still answer.
    auto shared = std::make_shared<Completion>(std::move(completion));
    try {
        _state->worker = std::thread([work, shared] { work(*shared); });
    } catch (const std::system_error& error) {
        // No thread left to start: the fetch fails at once, as a fetch that could not connect would.
        HttpGetResult result;
        result.error = std::string("no thread for the download: ") + error.what();
        if (*shared) (*shared)(std::move(result));
        _state->done.store(true, std::memory_order_release);
    }
}

HttpFetch::~HttpFetch() {
    _state->cancel = true;
    if (_state->worker.joinable()) _state->worker.join();
}

bool HttpFetch::IsDone() const { return _state->done.load(std::memory_order_acquire); }

}  // namespace services
