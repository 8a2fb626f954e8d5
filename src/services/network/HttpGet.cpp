/*
 * Runs one blocking GET through libcurl, whose functions are looked up at run time. HttpGet
 * obtains the library, configures an easy handle and performs the transfer, during which libcurl
 * calls back into AppendBody to collect the body and CheckCancel to poll the caller's flag.
 * Failures come back in the result's error with an empty body; ok is set at the very end.
 */
#include "services/network/HttpGet.h"

#include <curl/curl.h>

#include <memory>

#include "engine/SharedLibrary.h"
#include "rules/save/DictionaryNumberText.h"

namespace services {

namespace {

constexpr long MAX_REDIRECTS = 10;

// libcurl with what it brings (TLS, HTTP/2, name lookup libraries) is loaded at the first request, on the
// worker thread that makes it, rather than by every start.
struct Curl {
    // Must stay the first member: members are initialized in declaration order, and each lookup
    // below uses it.
    engine::SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_global_init) globalInit = library.Find<decltype(curl_global_init)>("curl_global_init");
    decltype(&curl_easy_init) init = library.Find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) cleanup = library.Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setopt = library.Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_perform) perform = library.Find<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_getinfo) getinfo = library.Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) strerror = library.Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    bool ok = false;

    Curl() {
        // The chain stops at the first null pointer, so globalInit is called just when every
        // function was found.
        ok = globalInit && init && cleanup && setopt && perform && getinfo && strerror &&
             globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
};

// Null, with the reason, when libcurl cannot be had.
const Curl* LoadCurl(std::string& error) {
    // Initialized once, even when several threads arrive together. A failed load is remembered as
    // well, so later requests get the same error without another try.
    static const Curl curl;
    if (curl.ok) return &curl;
    error = "Could not start a web request: " +
            (curl.library.Error().empty() ? std::string("libcurl did not start") : curl.library.Error());
    return nullptr;
}

// Carries the cleanup pointer, as the function is known only at run time.
struct EasyHandleFree {
    decltype(&curl_easy_cleanup) cleanup;
    void operator()(CURL* handle) const { cleanup(handle); }
};

struct BodySink {
    std::string* body;
    size_t limit;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // The limit itself is allowed: with 90 bytes held and a limit of 100, a chunk of 10 is kept
    // and one of 11 ends the transfer with a write error.
    if (sink->body->size() + bytes > sink->limit) return 0;  // aborts the transfer
    sink->body->append(data, bytes);
    return bytes;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl abort the transfer, so perform reports an error.
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

HttpGetResult HttpGet(const std::string& url, const std::atomic<bool>& cancel, const HttpGetLimits& limits) {
    HttpGetResult result;
    const Curl* curl = LoadCurl(result.error);
    if (!curl) return result;
    std::unique_ptr<CURL, EasyHandleFree> handle(curl->init(), EasyHandleFree{curl->cleanup});
    if (!handle) {
        result.error = "Could not start a web request";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    BodySink sink{&result.body, limits.maxBodyBytes};
    CURL* h = handle.get();
    curl->setopt(h, CURLOPT_URL, url.c_str());
    // Only web addresses, also after redirects: no file://, no other protocols.
    curl->setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl->setopt(h, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps libcurl from using signals for timeouts, which matters because requests run on worker
    // threads.
    curl->setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A cancelled request must not wait for a name lookup that hangs.
    curl->setopt(h, CURLOPT_QUICK_EXIT, 1L);
    curl->setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl->setopt(h, CURLOPT_TIMEOUT, limits.transferTimeoutSeconds);
    curl->setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl->setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl->setopt(h, CURLOPT_WRITEDATA, &sink);
    // Progress reporting is off by default; without this CheckCancel would not be called and
    // cancelling would have no effect.
    curl->setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl->setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl->setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
    curl->setopt(h, CURLOPT_USERAGENT, "Hexfit");

    const CURLcode code = curl->perform(h);
    if (code != CURLE_OK) {
        // Drops what arrived before the failure, so a partial body isn't mistaken for an answer.
        result.body.clear();
        // The buffer holds the more detailed message but can stay empty; the general text for the
        // code then fills in.
        result.error = errorBuffer[0] ? errorBuffer : curl->strerror(code);
        return result;
    }
    curl->getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    // To libcurl a 404 is a completed transfer, so error statuses are turned into failures here;
    // status keeps the number.
    if (result.status >= 400) {
        result.body.clear();
        result.error = "HTTP error " + NumberText::FormatInteger(result.status);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace services
