#pragma once
// The save tool's logger: errors always reach stderr, information lines only when asked for.
// Some failures are reported at information level ("data is null"); ReportFailure shows the
// last such line when no error told the user what went wrong.
#include <iostream>
#include <string>

#include "services/core/IGameLogger.h"

namespace SaveTool {

class ToolLogger final : public services::IGameLogger {
public:
    explicit ToolLogger(bool verbose) : _verbose(verbose) {}
    void Log(std::string_view message) override {
        if (_verbose) std::cerr << message << '\n';
        _lastInfo = message;
    }
    void LogError(std::string_view message) override {
        std::cerr << message << '\n';
        _errorShown = true;
    }
    void LogError(const void*, std::string_view message) override { LogError(message); }

    void ReportFailure() {
        if (!_errorShown && !_verbose && !_lastInfo.empty()) std::cerr << _lastInfo << '\n';
    }

private:
    bool _verbose;
    bool _errorShown = false;
    std::string _lastInfo;
};

}  // namespace SaveTool
