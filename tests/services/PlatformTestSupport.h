#pragma once
// Shared by the platform-service tests: a watch on the engine log and a logger that records lines.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "services/core/IGameLogger.h"

namespace platform_test {

struct LogLine {
    engine::LogLevel level;
    std::string text;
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

    bool Has(std::string_view text) const { return Count(text) > 0; }
    bool HasInfo(std::string_view text) const { return Find(engine::LogLevel::Info, text); }
    bool HasError(std::string_view text) const { return Find(engine::LogLevel::Error, text); }
    size_t Count(std::string_view text) const {
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
    }
    // Index of the first line holding text, or -1.
    long IndexOf(std::string_view text) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(text) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
    void Clear() { lines.clear(); }

    std::vector<LogLine> lines;

private:
    bool Find(engine::LogLevel level, std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == level && l.text.find(text) != std::string::npos;
        });
    }
    static void Receive(engine::LogLevel level, std::string_view text, void* user) {
        static_cast<LogWatch*>(user)->lines.push_back({level, std::string(text)});
    }
};

// An IGameLogger that writes to the engine log, so one LogWatch sees every line in order.
class EngineLogForwarder final : public IGameLogger {
public:
    void Log(std::string_view message) override { engine::Log::Info(message); }
    void LogError(std::string_view message) override { engine::Log::Error(message); }
    void LogError(const void*, std::string_view message) override { engine::Log::Error(message); }
};

}  // namespace platform_test
