#pragma once
// Shared test helpers: a security module for the protected counters, a watch on the engine log, and
// trusted time under the test's control.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/SecureModule.h"
#include "services/time/TimeEntity.h"
#include "support/LogWatch.h"

// Protected counters need a registered module; without one every write would be lost.
class SecureModuleScope {
public:
    SecureModuleScope() {
        _previous = services::SecurityModule::Instance();
        services::SecurityModule::SetInstance(&_module);
        // The registry may not have looked yet; make sure it does not replace ours.
        (void)services::SecurityModule::HasInstance();
        services::SecurityModule::SetInstance(&_module);
    }
    ~SecureModuleScope() { services::SecurityModule::SetInstance(_previous); }

private:
    services::SecurityModuleEntity* _previous = nullptr;
    services::B64XSecurityModule _module;
};

using testsupport::LogWatch;

// Trusted time under the test's control: reads the referenced seconds each time it is asked.
class ManualTime : public services::TimeEntity {
public:
    explicit ManualTime(const double& seconds) : _seconds(seconds) {}
    std::string EntityName() const override { return "ManualTime"; }
    bool CanGetUtcNow() override { return true; }
    bool TryGetUtcNow(services::UtcTime& utcNow, std::string& error) override {
        error.clear();
        utcNow = services::TimeUtc::FromUnixSeconds(_seconds);
        return true;
    }
    // Like network time, a fresh answer may take this many frames.
    int framesToAnswer = 0;
    void BeginUtcNow() override { _framesLeft = framesToAnswer; }
    services::TimePoll PollUtcNow(services::UtcTime& utcNow, std::string& error) override {
        if (_framesLeft-- > 0) return services::TimePoll::Pending;
        return TryGetUtcNow(utcNow, error) ? services::TimePoll::Answered : services::TimePoll::NoAnswer;
    }

private:
    const double& _seconds;
    int _framesLeft = 0;
};
