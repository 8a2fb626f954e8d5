#pragma once
// One HTTP(S) GET for the catalogue, run beside the frame loop (HttpFetch) so the loading routine can wait for
// it frame by frame. The body is kept as bytes (texts and pictures alike). Destroying the request cancels it.
#include <atomic>
#include <memory>
#include <string>

#include "services/network/HttpFetch.h"

namespace services {

class OurGamesWebRequest {
public:
    explicit OurGamesWebRequest(std::string url);
    ~OurGamesWebRequest();
    OurGamesWebRequest(const OurGamesWebRequest&) = delete;
    OurGamesWebRequest& operator=(const OurGamesWebRequest&) = delete;

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Valid once done: whether a body came back, the body, and what went wrong otherwise.
    bool Succeeded() const { return IsDone() && _succeeded; }
    const std::string& Body() const { return _body; }
    const std::string& Error() const { return _error; }

private:
    std::string _url;
    std::string _body;
    std::string _error;
    bool _succeeded = false;
    std::atomic<bool> _done{false};
    // Last: its completion fills the fields above.
    std::unique_ptr<HttpFetch> _fetch;
};

}  // namespace services
