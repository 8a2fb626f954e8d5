/*
 * Logs a fault with its file name and line, and aborts the process when stopping is on. The set of
 * places already reported and the stopping switch sit in one shared state behind a mutex, so
 * reports may come from several threads.
 */
#include "engine/Fault.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine::fault {
namespace {

// Sanitizer builds stop whatever their build type.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr bool STOP_BY_DEFAULT = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool STOP_BY_DEFAULT = true;
#else
constexpr bool STOP_BY_DEFAULT = false;
#endif
#else
constexpr bool STOP_BY_DEFAULT = false;
#endif

struct Reported {
    std::mutex mutex;
    std::set<std::pair<std::string, unsigned>> places;
    bool stopping = STOP_BY_DEFAULT;
};

Reported& State() {
    // Built on first use, so a fault reported during static initialisation finds it ready.
    static Reported state;
    return state;
}

std::string FileName(const char* path) {
    const std::string full(path);
    const auto slash = full.rfind('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

}  // namespace

void Report(std::string_view what, CodePlace where) {
    Reported& state = State();
    bool stop = false;
    {
        // The lock covers only the bookkeeping; logging happens after its release, so the
        // non-recursive mutex is not held during the log call.
        std::lock_guard lock(state.mutex);
        stop = state.stopping;
        // With stopping on, a repeated place still goes on to log and abort.
        if (!state.places.emplace(where.file, where.line).second && !stop) return;
    }
    Log::Error("[" + FileName(where.file) + ":" + std::to_string(where.line) + "] " + std::string(what));
    if (stop) std::abort();
}

bool Stopping() {
    std::lock_guard lock(State().mutex);
    return State().stopping;
}

void SetStopping(bool stopping) {
    std::lock_guard lock(State().mutex);
    State().stopping = stopping;
}

}  // namespace engine::fault
