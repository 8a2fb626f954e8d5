/*
 * Runs the blocking GET on a thread that borrows the state; the destructor sets cancel and then
 * joins, so the borrowed pointer stays valid.
 */
#include <atomic>
#include <thread>

#include "services/network/HttpFetch.h"

struct HttpFetch::State {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::thread worker;
};

HttpFetch::HttpFetch(const std::string& url, const HttpGetLimits& limits, Completion completion)
    : _state(std::make_shared<State>()) {
    _state->worker = std::thread([state = _state.get(), url, limits, completion = std::move(completion)] {
        HttpGetResult result = HttpGet(url, state->cancel, limits);
        if (completion && !state->cancel) completion(std::move(result));
        // Set last, so whoever reads true also sees what the completion wrote.
        state->done.store(true, std::memory_order_release);
    });
}

HttpFetch::~HttpFetch() {
    _state->cancel = true;
    if (_state->worker.joinable()) _state->worker.join();
}

bool HttpFetch::IsDone() const { return _state->done.load(std::memory_order_acquire); }
