/*
 * Starts each download as its own HttpFetch and carries the outcome to the main thread as a queued
 * call to Complete. The callback, logger and alive flag sit in a Shared block under a mutex;
 * queued completions hold it weakly, so one that runs after the destructor does nothing.
 */
#include "services/network/WebRequestTextDownloader.h"

#include "services/core/IGameLogger.h"
#include "services/core/MainThreadExecutor.h"
#include "services/network/HttpFetch.h"

namespace services {

namespace {

constexpr const char* TAG = "[WebRequestTextDownloader]. ";

}  // namespace

WebRequestTextDownloader::WebRequestTextDownloader(IGameLogger* logger, std::shared_ptr<MainThreadQueue> mainThread)
    : _shared(std::make_shared<Shared>()), _mainThread(std::move(mainThread)) {
    _shared->logger = logger;
}

WebRequestTextDownloader::~WebRequestTextDownloader() {
    {
        std::lock_guard lock(_shared->mutex);
        // Cleared before the requests are destroyed, so a completion that arrives during that
        // finds the downloader dead.
        _shared->alive = false;
    }
    _requests.clear();
}

void WebRequestTextDownloader::DownloadText(const std::string& url, Callback callback) {
    {
        std::lock_guard lock(_shared->mutex);
        _shared->callback = std::move(callback);
    }
    if (!_mainThread || _mainThread->IsClosed()) {
        // Nothing would bring the answer back to the main thread: fail now, on this one.
        Complete(_shared, {false, {}, "No main-thread executor; " + url + " is not downloaded"});
        return;
    }
    // Only finished requests go; destroying a running one would cancel it. An earlier download
    // therefore continues and reports to the newest callback.
    std::erase_if(_requests, [](const std::unique_ptr<HttpFetch>& request) { return request->IsDone(); });
    std::weak_ptr<Shared> weakShared = _shared;
    const HttpGetLimits limits{static_cast<long>(CONNECT_TIMEOUT.count()), static_cast<long>(TRANSFER_TIMEOUT.count())};
    _requests.push_back(
        std::make_unique<HttpFetch>(url, limits, [url, weakShared, queue = _mainThread](HttpGetResult got) {
            queue->Post([weakShared, result = ToResult(url, std::move(got))] {
                if (auto alive = weakShared.lock()) Complete(alive, result);
            });
        }));
}

WebRequestTextDownloader::Result WebRequestTextDownloader::ToResult(const std::string& url, HttpGetResult got) {
    Result result;
    result.ok = got.ok;
    result.body = std::move(got.body);
    if (!got.ok)
        result.error = got.status >= 400 ? got.error + " from " + url : "Could not download " + url + ": " + got.error;
    return result;
}

void WebRequestTextDownloader::Complete(const std::shared_ptr<Shared>& shared, const Result& result) {
    Callback callback;
    IGameLogger* logger;
    {
        std::lock_guard lock(shared->mutex);
        if (!shared->alive) return;
        // Copied, not moved, as later completions use it too. It is called after the lock is
        // released, so it may start another download without deadlocking.
        callback = shared->callback;
        logger = shared->logger;
    }
    if (!result.ok && logger) logger->LogError(std::string(TAG) + result.error);
    if (callback) callback(result.ok ? result.body : std::string());
}

}  // namespace services
