#pragma once
// One HTTP(S) GET that runs beside the frame loop, with the limits of HttpGet. On the desktop a worker
// thread runs the blocking libcurl helper; in the browser the page's own fetch does the transfer.
// The completion runs exactly once, unless the request is destroyed first: on the worker thread
// (desktop) or from the browser's event loop between frames (web). Destroying a request cancels it.
#include <functional>
#include <memory>
#include <string>

#include "services/network/HttpGet.h"

namespace services {

class HttpFetch {
public:
    using Completion = std::function<void(HttpGetResult)>;

    HttpFetch(const std::string& url, const HttpGetLimits& limits, Completion completion);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    // True once the completion has run.
    bool IsDone() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace services
