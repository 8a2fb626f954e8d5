/*
 * Without HEXFIT_TEST_HOOKS the calls do nothing and report false. With it, one point per process
 * is armed, from the environment on first use or by ArmKillPoint. Each KillPoint call compares its
 * name with that point, counts a pass on a match and raises SIGKILL on the chosen pass.
 */
#include "engine/KillPoint.h"

#ifndef HEXFIT_TEST_HOOKS
namespace engine {
bool KillPointsHonoured() { return false; }
void KillPoint(std::string_view) {}
void ArmKillPoint(std::string_view, int) {}
}  // namespace engine
#else
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct ArmedPoint {
    std::string name;
    int count = 0;  // 0: nothing armed
    std::atomic<int> passes{0};
};

// The one armed point of the process, read from the setting on first use.
ArmedPoint& Armed() {
    static ArmedPoint armed;
    static std::once_flag read;
    std::call_once(read, [] {
        const char* setting = std::getenv("HEXFIT_TEST_KILL_AT");
        if (!setting) return;
        const std::string text = setting;
        // The last colon splits the text, so a name may hold colons itself: "a:b:3" arms "a:b" for
        // its third pass. No colon, an empty name or a count below 1 arms nothing.
        const size_t colon = text.rfind(':');
        if (colon == std::string::npos || colon == 0) return;
        const int count = std::atoi(text.c_str() + colon + 1);
        if (count <= 0) return;
        armed.name = text.substr(0, colon);
        armed.count = count;
    });
    return armed;
}

}  // namespace

bool KillPointsHonoured() { return true; }

void ArmKillPoint(std::string_view point, int count) {
    ArmedPoint& armed = Armed();
    armed.name = std::string(point);
    armed.count = count;
    armed.passes = 0;
}

void KillPoint(std::string_view point) {
    ArmedPoint& armed = Armed();
    if (armed.count == 0 || point != armed.name) return;
    // fetch_add gives the count before this pass, so with a count of 2 the first pass gets 1 and
    // returns. Of several threads passing together, just one gets the wanted number.
    if (armed.passes.fetch_add(1) + 1 != armed.count) return;
    const std::string line = "Killed at " + armed.name + ":" + std::to_string(armed.count) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::raise(SIGKILL);
}

}  // namespace engine
#endif
