#pragma once
// HTTP(S) GET beside the frame loop (HttpFetch: libcurl on a worker thread, or the browser's fetch); the
// result reaches the main thread through the main-thread queue. Only http and https are spoken, for the first address
// and every redirect. One pending request per downloader: a second call replaces the remembered callback, which then
// receives every completion.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/network/HttpGet.h"
#include "services/network/ITextDownloader.h"

namespace services {

class HttpFetch;
class IGameLogger;
class MainThreadQueue;

class WebRequestTextDownloader final : public ITextDownloader {
public:
    static constexpr std::chrono::seconds CONNECT_TIMEOUT{15};
    static constexpr std::chrono::seconds TRANSFER_TIMEOUT{60};

    WebRequestTextDownloader(IGameLogger* logger, std::shared_ptr<MainThreadQueue> mainThread);
    // Cancels what is still running (and waits for the worker threads of the desktop).
    ~WebRequestTextDownloader() override;
    WebRequestTextDownloader(const WebRequestTextDownloader&) = delete;
    WebRequestTextDownloader& operator=(const WebRequestTextDownloader&) = delete;

    void DownloadText(const std::string& url, Callback callback) override;

private:
    struct Result {
        bool ok = false;
        std::string body;
        std::string error;
    };
    // What the main-thread completion needs; outlives the downloader when a completion is late.
    struct Shared {
        std::mutex mutex;
        Callback callback;
        IGameLogger* logger = nullptr;
        bool alive = true;
    };

    static Result ToResult(const std::string& url, HttpGetResult got);
    static void Complete(const std::shared_ptr<Shared>& shared, const Result& result);

    std::shared_ptr<Shared> _shared;
    std::shared_ptr<MainThreadQueue> _mainThread;
    std::vector<std::unique_ptr<HttpFetch>> _requests;
};

}  // namespace services
