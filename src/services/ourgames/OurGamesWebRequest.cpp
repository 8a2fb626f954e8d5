#include "services/ourgames/OurGamesWebRequest.h"

namespace services {

OurGamesWebRequest::OurGamesWebRequest(std::string url) : _url(std::move(url)) {
    // The default body limit (32 MiB) is far above any catalogue text or picture.
    _fetch = std::make_unique<HttpFetch>(_url, HttpGetLimits{}, [this](HttpGetResult result) {
        _succeeded = result.ok;
        _body = std::move(result.body);
        _error = std::move(result.error);
        _done.store(true, std::memory_order_release);
    });
}

// The fetch goes first (its member order), cancelled before the fields it would fill.
OurGamesWebRequest::~OurGamesWebRequest() { _fetch.reset(); }

}  // namespace services
