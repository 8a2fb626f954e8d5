#pragma once
// The --version line of the game and its tools: "<program> 1.0.0 (commit 8267ab0c1d2e)".
#include <string>

#include "BuildInfo.h"

inline std::string VersionText(const std::string& program) {
    const std::string commit = HEXFIT_COMMIT;
    return program + " " + HEXFIT_VERSION +
           (commit.empty() ? " (built outside a git checkout: commit unknown)" : " (commit " + commit + ")");
}
