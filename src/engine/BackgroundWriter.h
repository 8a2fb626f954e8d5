#pragma once
// Hands work to one writer thread that commits it while the caller goes on. Work handed while earlier
// work waits is merged into it (the later wins), so a slow disk never piles up a queue. A commit that
// fails keeps its work and is tried again after a pause (at once when newer work comes or someone
// waits); after a few failures in a row the writer counts as failing until a commit succeeds again.
// Where the platform has no threads, Hand commits at once on the caller's thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

template <class Work>
class BackgroundWriter {
public:
    using Commit = std::function<bool(const Work&)>;
    // Folds newer work into older work still waiting.
    using Merge = std::function<void(Work& older, Work&& newer)>;
    static constexpr int FAILURES_UNTIL_FAILING = 3;

    BackgroundWriter(Commit commit, Merge merge) : _commit(std::move(commit)), _merge(std::move(merge)) {}
    ~BackgroundWriter() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Returns the work's number, for WaitFor.
    uint64_t Hand(Work work) {
        std::unique_lock lock(_mutex);
        const uint64_t number = ++_handed;
        if (_pending)
            _merge(*_pending, std::move(work));
        else
            _pending = std::move(work);
        _newWork = true;
#ifdef __EMSCRIPTEN__
        lock.unlock();
        RunOnce();
#else
        if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
        lock.unlock();
        _wake.notify_all();
#endif
        return number;
    }

    // Waits until the work up to `number` is committed, or one attempt begun after this call has failed
    // (no pause before it). Whether it was committed.
    bool WaitFor(uint64_t number) {
        std::unique_lock lock(_mutex);
        if (_committed >= number) return true;
#ifdef __EMSCRIPTEN__
        lock.unlock();
        RunOnce();
        lock.lock();
        return _committed >= number;
#endif
        const uint64_t mark = _attemptsBegun;
        _urgent = true;
        _wake.notify_all();
        _done.wait(lock, [&] { return _committed >= number || _attemptsEnded > mark || _stop; });
        return _committed >= number;
    }

    // WaitFor everything handed so far.
    bool Drain() {
        uint64_t handed = 0;
        {
            std::lock_guard lock(_mutex);
            handed = _handed;
        }
        return WaitFor(handed);
    }

    // Work handed and not yet committed.
    bool Busy() const {
        std::lock_guard lock(_mutex);
        return _committed < _handed;
    }
    bool Failing() const {
        std::lock_guard lock(_mutex);
        return _failuresInARow >= FAILURES_UNTIL_FAILING;
    }

private:
    using SteadyClock = std::chrono::steady_clock;

    static SteadyClock::duration PauseAfter(int failures) {
        using namespace std::chrono_literals;
        return failures <= 1 ? SteadyClock::duration(200ms) : failures == 2 ? SteadyClock::duration(1s) : 5s;
    }

    bool ReadyToTry() const {
        return _pending && (_failuresInARow == 0 || _newWork || _urgent || SteadyClock::now() >= _retryAt);
    }

    void Loop() {
        std::unique_lock lock(_mutex);
        while (!_stop) {
            if (!ReadyToTry()) {
                if (_pending)
                    _wake.wait_until(lock, _retryAt);
                else
                    _wake.wait(lock);
                continue;
            }
            lock.unlock();
            RunOnce();
            lock.lock();
        }
        _done.notify_all();
    }

    void RunOnce() {
        std::unique_lock lock(_mutex);
        if (!_pending) return;
        Work work = std::move(*_pending);
        _pending.reset();
        const uint64_t upTo = _handed;
        _newWork = _urgent = false;
        ++_attemptsBegun;
        lock.unlock();
        const bool committed = _commit(work);
        lock.lock();
        ++_attemptsEnded;
        if (committed) {
            _committed = upTo;
            _failuresInARow = 0;
        } else {
            // Newer work waiting goes on top of the work that failed.
            if (_pending) _merge(work, std::move(*_pending));
            _pending = std::move(work);
            ++_failuresInARow;
            _retryAt = SteadyClock::now() + PauseAfter(_failuresInARow);
        }
        _done.notify_all();
    }

    const Commit _commit;
    const Merge _merge;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::optional<Work> _pending;
    uint64_t _handed = 0;
    uint64_t _committed = 0;
    uint64_t _attemptsBegun = 0;
    uint64_t _attemptsEnded = 0;
    int _failuresInARow = 0;
    SteadyClock::time_point _retryAt{};
    bool _newWork = false;
    bool _urgent = false;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace engine
