#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/Runtime.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/network/HttpFetch.h"

namespace services {

// The browser's fetch follows redirects itself and speaks only http and https (plus its own page-relative
// addresses, which are refused here before the request starts). The transfer time-out is the request's
// time-out; the body limit is checked as bytes arrive and again on completion.
struct HttpFetch::State {
    Completion completion;
    size_t maxBodyBytes = 0;
    emscripten_fetch_t* fetch = nullptr;
    bool done = false;
    bool cancelled = false;
    bool tooLarge = false;
    // Owned by the request while it runs: the browser may answer after the HttpFetch is gone.
    std::shared_ptr<State> self;
};

namespace {

HttpFetch::State& StateOf(emscripten_fetch_t* fetch) { return *static_cast<HttpFetch::State*>(fetch->userData); }

void Abort(emscripten_fetch_t* fetch) {
    // This emscripten's close only forgets the request; the browser's request must stop as well, or it
    // would write into the freed structure when it ends.
    // clang-format off
    EM_ASM(
        {
            if (typeof Fetch !== 'undefined' && Fetch.xhrs && Fetch.xhrs[$0 - 1]) Fetch.xhrs[$0 - 1].abort();
        },
        fetch->id);
    // clang-format on
}

void Finish(emscripten_fetch_t* fetch, HttpGetResult result) {
    HttpFetch::State& state = StateOf(fetch);
    if (state.done) return;  // closing an unfinished request reports an error once more
    state.done = true;
    std::shared_ptr<HttpFetch::State> keep = std::move(state.self);
    state.fetch = nullptr;
    emscripten_fetch_close(fetch);
    if (!state.cancelled && state.completion) {
        // The completion may destroy its HttpFetch: keep nothing of it around afterwards.
        HttpFetch::Completion completion = std::move(state.completion);
        completion(std::move(result));
    }
}

HttpGetResult Failure(std::string error, long status = 0) {
    HttpGetResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

void OnSuccess(emscripten_fetch_t* fetch) {
    HttpFetch::State& state = StateOf(fetch);
    if (state.tooLarge || fetch->numBytes > state.maxBodyBytes) {
        Finish(fetch, Failure("The answer is larger than the limit", fetch->status));
        return;
    }
    HttpGetResult result;
    result.ok = true;
    result.status = fetch->status;
    result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    Finish(fetch, std::move(result));
}

void OnError(emscripten_fetch_t* fetch) {
    const long status = fetch->status;
    if (StateOf(fetch).tooLarge) {
        Finish(fetch, Failure("The answer is larger than the limit", status));
    } else if (status >= 400 && status < 600) {
        Finish(fetch, Failure("HTTP error " + NumberText::FormatInteger(status), status));
    } else {
        // A refused connection, a time-out and a cross-origin refusal look alike to a page.
        const std::string text = fetch->statusText[0] ? std::string(": ") + fetch->statusText : std::string();
        Finish(fetch, Failure("The request failed" + text));
    }
}

void OnProgress(emscripten_fetch_t* fetch) {
    HttpFetch::State& state = StateOf(fetch);
    if (state.tooLarge) return;
    if (fetch->totalBytes > state.maxBodyBytes || fetch->dataOffset + fetch->numBytes > state.maxBodyBytes) {
        state.tooLarge = true;
        Abort(fetch);
        OnError(fetch);
    }
}

}  // namespace

HttpFetch::HttpFetch(const std::string& url, const HttpGetLimits& limits, Completion completion)
    : _state(std::make_shared<State>()) {
    _state->completion = std::move(completion);
    _state->maxBodyBytes = limits.maxBodyBytes;
    if (!engine::Runtime::IsWebAddress(url)) {
        _state->done = true;
        if (_state->completion) _state->completion(Failure("Only http and https addresses are fetched"));
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits.transferTimeoutSeconds) * 1000u;
    attr.userData = _state.get();
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    _state->self = _state;
    _state->fetch = emscripten_fetch(&attr, url.c_str());
    if (!_state->fetch) {
        _state->self.reset();
        _state->done = true;
        if (_state->completion) _state->completion(Failure("Could not start a web request"));
    }
}

HttpFetch::~HttpFetch() {
    _state->cancelled = true;
    if (emscripten_fetch_t* fetch = _state->fetch) {
        Abort(fetch);
        std::shared_ptr<State> keep = std::move(_state->self);
        _state->fetch = nullptr;
        _state->done = true;
        emscripten_fetch_close(fetch);
    }
}

bool HttpFetch::IsDone() const { return _state->done; }

}  // namespace services
