#pragma once
// One HTTP(S) GET for the catalogue, run on a worker thread so the loading routine can wait for it frame by
// frame. The body is kept as bytes (texts and pictures alike). Destroying the request cancels it and waits
// for the thread.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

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
    void Run();

    std::string _url;
    std::string _body;
    std::string _error;
    bool _succeeded = false;
    std::atomic<bool> _cancel{false};
    std::atomic<bool> _done{false};
    std::thread _worker;
};
