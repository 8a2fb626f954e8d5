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

// Protected counters need a registered module; without one every write would be lost.
class SecureModuleScope {
public:
    SecureModuleScope() {
        _previous = SecurityModule::Instance();
        SecurityModule::SetInstance(&_module);
        // The registry may not have looked yet; make sure it does not replace ours.
        (void)SecurityModule::HasInstance();
        SecurityModule::SetInstance(&_module);
    }
    ~SecureModuleScope() { SecurityModule::SetInstance(_previous); }

private:
    SecurityModuleEntity* _previous = nullptr;
    B64XSecurityModule _module;
};

class LogWatch {
public:
    LogWatch() {
        engine::Log::SetQuiet(true);
        engine::Log::SetSink(&LogWatch::Receive, this);
    }
    ~LogWatch() { engine::Log::SetSink(nullptr, nullptr); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    bool Has(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& l) { return l.text.find(text) != std::string::npos; });
    }
    bool HasError(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
            return l.level == engine::LogLevel::Error && l.text.find(text) != std::string::npos;
        });
    }
    size_t Count(std::string_view text) const {
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

private:
    static void Receive(engine::LogLevel level, std::string_view text, void* user) {
        static_cast<LogWatch*>(user)->lines.push_back({level, std::string(text)});
    }
};

// Trusted time under the test's control: reads the referenced seconds each time it is asked.
class ManualTime : public TimeEntity {
public:
    explicit ManualTime(const double& seconds) : _seconds(seconds) {}
    std::string EntityName() const override { return "ManualTime"; }
    bool CanGetUtcNow() override { return true; }
    bool TryGetUtcNow(UtcTime& utcNow, std::string& error) override {
        error.clear();
        utcNow = TimeUtc::FromUnixSeconds(_seconds);
        return true;
    }

private:
    const double& _seconds;
};
