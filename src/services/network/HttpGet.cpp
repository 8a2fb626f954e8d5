#include "services/network/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "rules/save/DictionaryNumberText.h"

namespace {

constexpr long MAX_REDIRECTS = 10;

struct EasyHandleFree {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
    std::string* body;
    size_t limit;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->limit) return 0;  // aborts the transfer
    sink->body->append(data, bytes);
    return bytes;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

HttpGetResult HttpGet(const std::string& url, const std::atomic<bool>& cancel, const HttpGetLimits& limits) {
    StartCurlOnce();
    HttpGetResult result;
    std::unique_ptr<CURL, EasyHandleFree> handle(curl_easy_init());
    if (!handle) {
        result.error = "Could not start a web request";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    BodySink sink{&result.body, limits.maxBodyBytes};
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
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.transferTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Hexfit");

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        result.body.clear();
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    if (result.status >= 400) {
        result.body.clear();
        result.error = "HTTP error " + NumberText::FormatInteger(result.status);
        return result;
    }
    result.ok = true;
    return result;
}
