#pragma once
// One blocking HTTP(S) GET on libcurl, for worker threads. Only http and https are spoken, for the
// first address and every redirect; a body larger than the limit aborts the transfer.
#include <atomic>
#include <cstddef>
#include <string>

namespace services {

struct HttpGetLimits {
    long connectTimeoutSeconds = 15;
    long transferTimeoutSeconds = 60;
    size_t maxBodyBytes = 32u * 1024u * 1024u;
};

struct HttpGetResult {
    bool ok = false;
    long status = 0;    // the HTTP status when an answer came, else 0
    std::string body;   // empty unless ok
    std::string error;  // what went wrong, without the address
};

// Setting `cancel` from another thread stops the transfer soon after.
HttpGetResult HttpGet(const std::string& url, const std::atomic<bool>& cancel, const HttpGetLimits& limits = {});

}  // namespace services
