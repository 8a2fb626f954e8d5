#pragma once
// One source of the current UTC time. The time manager asks its sources by priority, highest first.
#include <string>

#include "engine/Component.h"
#include "services/time/TimeUtc.h"

namespace services {

enum class TimePoll { Pending, Answered, NoAnswer };

class TimeEntity : public engine::Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    virtual std::string EntityName() const = 0;
    // False when asking is pointless right now (no network for a network source).
    virtual bool CanGetUtcNow() = 0;
    // At once, never waiting: true with the time. False with an empty error: the source has no
    // answer. False with an error text: the source failed; the time manager logs the text.
    virtual bool TryGetUtcNow(UtcTime& utcNow, std::string& error) = 0;

    // A fresh answer that may take several frames: BeginUtcNow starts it, PollUtcNow is asked once
    // a frame until it stops saying Pending. Sources that answer at once need not override them.
    virtual void BeginUtcNow() {}
    virtual TimePoll PollUtcNow(UtcTime& utcNow, std::string& error) {
        return TryGetUtcNow(utcNow, error) ? TimePoll::Answered : TimePoll::NoAnswer;
    }

private:
    int _priority = 0;
};

}  // namespace services
