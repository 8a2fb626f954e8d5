/*
 * Records engine log output in memory so that a test can search it afterwards. Constructing a
 * watch registers a static callback along with the watch's own address, and the callback appends a
 * copy of each line to a vector that the queries scan for substrings. Destruction sets the sink to
 * null instead of restoring an earlier one, and quiet mode stays on.
 */
#pragma once
// Collects the engine log's lines while a test runs (and keeps the console quiet).
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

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
    // The log holds this object's address, so a copy would receive nothing, yet its destructor
    // would still remove the sink.
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    bool Has(std::string_view text) const { return Count(text) > 0; }
    bool HasInfo(std::string_view text) const { return Find(engine::LogLevel::Info, text); }
    bool HasError(std::string_view text) const { return Find(engine::LogLevel::Error, text); }
    // Counts lines, not occurrences: a line holding the text twice counts once, and an empty text
    // matches every line.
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
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const LogLine& l : lines)
            if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
        return errors;
    }
    // The error lines, one a line, for a failure message.
    std::string ErrorText() const {
        std::string all;
        for (const std::string& line : ErrorLines()) all += line + "\n";
        return all;
    }
    bool NoErrors() const { return ErrorLines().empty(); }
    void Clear() { lines.clear(); }

    std::vector<LogLine> lines;

private:
    bool Find(engine::LogLevel level, std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == level && l.text.find(text) != std::string::npos;
        });
    }
    static void Receive(engine::LogLevel level, std::string_view text, void* user) {
        // The user pointer is the watch given to SetSink. The text is copied because a view does
        // not keep its characters alive after the call.
        static_cast<LogWatch*>(user)->lines.push_back({level, std::string(text)});
    }
};

}  // namespace testsupport
