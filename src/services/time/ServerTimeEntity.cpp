/*
 * Keeps the last network answer together with the boot-clock reading taken when it arrived, and
 * derives the present time from the pair. A poll that finds its query ended replaces both; a
 * failed exchange leaves the earlier pair in use.
 */
#include "services/time/ServerTimeEntity.h"

#include <time.h>

#include "services/core/INetworkChecker.h"
#include "services/network/NetworkManagerReachability.h"

namespace services {

namespace {
// Counts on through a suspend, unlike the steady clock, and ignores changes of the device clock.
TimeTicks SinceBoot() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration_cast<TimeTicks>(std::chrono::seconds(now.tv_sec) +
                                                 std::chrono::nanoseconds(now.tv_nsec));
}
}  // namespace

bool ServerTimeEntity::CanGetUtcNow() {
    if (_getter.Host().empty()) return false;  // network time switched off by the settings
    return _networkChecker ? _networkChecker->IsInternetAvailable() : NetworkReachability::IsAnyNetworkReachable();
}

bool ServerTimeEntity::TryGetUtcNow(UtcTime& utcNow, std::string& error) {
    error.clear();
    if (!_lastAnswer) return false;
    // An answer of 12:00:00 stored at 500 s since boot reads as 12:01:00 at 560 s.
    utcNow = *_lastAnswer + (SinceBoot() - _lastAnswerSinceBoot);
    return true;
}

void ServerTimeEntity::BeginUtcNow() {
    // A running query is kept, so repeated calls start no second thread.
    if (!_query) _query = std::make_unique<NetworkTimeQuery>(_getter);
}

TimePoll ServerTimeEntity::PollUtcNow(UtcTime& utcNow, std::string& error) {
    if (!_query) BeginUtcNow();
    if (!_query->IsDone()) return TimePoll::Pending;
    const std::optional<UtcTime> answer = _query->Result(error);
    // Dropped whatever the outcome, so the next begin starts a new exchange.
    _query.reset();
    if (!answer) return TimePoll::NoAnswer;
    _lastAnswer = answer;
    _lastAnswerSinceBoot = SinceBoot();
    utcNow = *answer;
    return TimePoll::Answered;
}

}  // namespace services
