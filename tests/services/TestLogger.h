/*
 * Stores log messages in order together with their level, so a test can ask afterwards what a
 * service reported. The log calls append to one public vector, and the queries scan it without
 * changing it, so they can be repeated or mixed in any order.
 */
#pragma once
// A game logger that keeps every line, for tests of the services.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "services/core/IGameLogger.h"

struct LoggedLine {
    bool error;
    std::string text;
};

class TestLogger final : public services::IGameLogger {
public:
    void Log(std::string_view message) override { lines.push_back({false, std::string(message)}); }
    void LogError(std::string_view message) override { lines.push_back({true, std::string(message)}); }
    // The context pointer is dropped, so a test can't tell which object an error was logged for.
    void LogError(const void*, std::string_view message) override { LogError(message); }

    size_t ErrorCount() const {
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [](const LoggedLine& l) { return l.error; }));
    }
    // Both the level and the whole text must match: a line logged as an error isn't found with
    // error set to false.
    bool Has(std::string_view text, bool error) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LoggedLine& l) { return l.error == error && l.text == text; });
    }
    bool HasStartingWith(std::string_view prefix, bool error) const {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test that doesn't scan the rest of the line.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LoggedLine& l) { return l.error == error && l.text.rfind(prefix, 0) == 0; });
    }

    // Any line, of either level, with the text somewhere in it.
    bool Contains(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LoggedLine& l) { return l.text.find(text) != std::string::npos; });
    }
    std::string Dump() const {
        std::string all;
        for (const LoggedLine& l : lines) all += (l.error ? "error: " : "info: ") + l.text + "\n";
        return all;
    }

    std::vector<LoggedLine> lines;
};
