/*
 * Fetches text over HTTP on worker threads and delivers it through the main-thread queue.
 * DownloadText stores the callback and starts a thread that runs Fetch; the result is posted to
 * the queue, where Complete logs a failure and calls the callback, with an empty string if the
 * download failed. Queued answers reach the state only through Shared, whose mutex guards the
 * callback and the alive flag, so they may still be waiting when the downloader is gone. The
 * destructor cancels the workers and waits for them.
 */
#include "services/WebRequestTextDownloader.h"

#include <curl/curl.h>

#include <charconv>
#include <mutex>

#include "framework/IGameLogger.h"
#include "framework/MainThreadExecutor.h"

namespace {

constexpr const char* TAG = "[WebRequestTextDownloader]. ";
constexpr long MAX_REDIRECTS = 10;

struct EasyHandleFree {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// The global setup of libcurl belongs before parallel transfers, so DownloadText calls this before
// it starts a thread.
void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl takes a return value other than the number of bytes offered as a write error and stops the
// transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

std::string Decimal(long value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    return std::string(digits, end);
}

}  // namespace

WebRequestTextDownloader::WebRequestTextDownloader(IGameLogger* logger, std::shared_ptr<MainThreadQueue> mainThread)
    : _shared(std::make_shared<Shared>()), _mainThread(std::move(mainThread)) {
    _shared->logger = logger;
}

// The order matters: alive goes off first so that Complete drops late answers, then cancel makes
// running transfers stop, and only then are the threads joined. Joining without cancel could wait
// for the whole transfer timeout.
WebRequestTextDownloader::~WebRequestTextDownloader() {
    {
        std::lock_guard lock(_shared->mutex);
        _shared->alive = false;
    }
    _shared->cancel = true;
    for (auto& worker : _workers)
        if (worker.joinable()) worker.join();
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
    StartCurlOnce();
    std::weak_ptr<Shared> weakShared = _shared;
    // The thread owns a share of the state because Fetch reads the cancel flag in it; the posted
    // answer holds only a weak one and is dropped if the state is gone.
    _workers.emplace_back([url, weakShared, queue = _mainThread, shared = _shared] {
        Result result = Fetch(url, shared->cancel);
        queue->Post([weakShared, result = std::move(result)] {
            if (auto alive = weakShared.lock()) Complete(alive, result);
        });
    });
}

WebRequestTextDownloader::Result WebRequestTextDownloader::Fetch(const std::string& url, const std::atomic<bool>& cancel) {
    Result result;
    std::unique_ptr<CURL, EasyHandleFree> handle(curl_easy_init());
    if (!handle) {
        result.error = "Could not start a web request for " + url;
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Only web addresses, also after redirects: no file://, no other protocols.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A cancelled request must not wait for a name lookup that hangs.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(CONNECT_TIMEOUT.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(TRANSFER_TIMEOUT.count()));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);
    // Without this curl never calls the progress function, and a cancel would go unnoticed.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Hexfit");

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        result.body.clear();
        result.error = "Could not download " + url + ": " + (errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return result;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // For curl an HTTP error is a completed transfer, so a 404 arrives here with the error page as
    // its body; the body is cleared and the result stays a failure.
    if (status >= 400) {
        result.body.clear();
        result.error = "HTTP error " + Decimal(status) + " from " + url;
        return result;
    }
    result.ok = true;
    return result;
}

void WebRequestTextDownloader::Complete(const std::shared_ptr<Shared>& shared, const Result& result) {
    Callback callback;
    IGameLogger* logger;
    {
        std::lock_guard lock(shared->mutex);
        if (!shared->alive) return;
        // Copied so that the callback runs without the lock; one that calls DownloadText again
        // would otherwise lock the mutex twice.
        callback = shared->callback;
        logger = shared->logger;
    }
    if (!result.ok && logger) logger->LogError(std::string(TAG) + result.error);
    if (callback) callback(result.ok ? result.body : std::string());
}
