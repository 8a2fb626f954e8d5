#include "services/ourgames/OurGamesWebRequest.h"

#include "services/network/HttpGet.h"

OurGamesWebRequest::OurGamesWebRequest(std::string url) : _url(std::move(url)) {
    _worker = std::thread([this] {
        Run();
        _done.store(true, std::memory_order_release);
    });
}

OurGamesWebRequest::~OurGamesWebRequest() {
    _cancel = true;
    if (_worker.joinable()) _worker.join();
}

void OurGamesWebRequest::Run() {
    // The default body limit (32 MiB) is far above any catalogue text or picture.
    HttpGetResult result = HttpGet(_url, _cancel);
    _succeeded = result.ok;
    _body = std::move(result.body);
    _error = std::move(result.error);
}
