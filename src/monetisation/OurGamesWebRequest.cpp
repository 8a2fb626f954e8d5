/*
 * Downloads one address into memory on a worker thread of its own, started by the constructor. Run
 * sets up libcurl, performs the transfer and leaves either a body with the success flag or an
 * error text with an empty body. The done flag is raised last, whatever the outcome, and the
 * destructor cancels and waits for the worker.
 */
#include "monetisation/OurGamesWebRequest.h"

#include <curl/curl.h>

#include <charconv>
#include <mutex>

namespace {
constexpr long CONNECT_TIMEOUT_SECONDS = 15;
constexpr long TRANSFER_TIMEOUT_SECONDS = 60;
constexpr long MAX_REDIRECTS = 10;
// Catalogue pictures are small; anything far larger is not what the catalogue promised.
constexpr size_t MAX_BODY_BYTES = 32u * 1024u * 1024u;

struct EasyHandleFree {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl treats a return value other than the number of bytes offered as a write error. A body of
// exactly MAX_BODY_BYTES still passes.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t bytes = size * count;
    if (body->size() + bytes > MAX_BODY_BYTES) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

// Runs on the worker during the transfer; a nonzero result makes libcurl abort. The user pointer
// must be the atomic flag set as CURLOPT_XFERINFODATA.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

std::string Decimal(long value) {
    // A 64-bit long needs at most 20 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    return std::string(digits, end);
}
}  // namespace

OurGamesWebRequest::OurGamesWebRequest(std::string url) : _url(std::move(url)) {
    StartCurlOnce();
    _worker = std::thread([this] {
        Run();
        // The release store publishes the body and error: a thread that reads true with acquire
        // order also sees what Run wrote.
        _done.store(true, std::memory_order_release);
    });
}

OurGamesWebRequest::~OurGamesWebRequest() {
    _cancel = true;
    // The worker uses this object's members, so it must end before they go; a thread still
    // joinable at destruction would also terminate the program.
    if (_worker.joinable()) _worker.join();
}

void OurGamesWebRequest::Run() {
    std::unique_ptr<CURL, EasyHandleFree> handle(curl_easy_init());
    if (!handle) {
        _error = "Could not start a web request";
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, _url.c_str());
    // Only web addresses, also after redirects.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps libcurl from using signals for timeouts, which do not suit a transfer outside the main
    // thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, TRANSFER_TIMEOUT_SECONDS);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &_body);
    // Progress is off by default, and CheckCancel would never be called without this.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &_cancel);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Hexfit");

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        _body.clear();
        // libcurl may leave the buffer empty, and the general text for the code is used then.
        _error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        return;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error still counts as CURLE_OK here, so the status is tested separately and the
    // server's error page is dropped.
    if (status >= 400) {
        _body.clear();
        _error = "HTTP error " + Decimal(status);
        return;
    }
    _succeeded = true;
}
