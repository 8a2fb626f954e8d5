#pragma once
// Points the downloads of the real application template (the remote configuration, the catalogue of our other
// games) at the discard port of this machine, where nothing listens: they fail at once and nothing leaves
// loopback. What was set before comes back when the object goes, also when an assertion ends the test early.
#include <stdlib.h>

#include <array>
#include <optional>
#include <string>

namespace testsupport {

class LoopbackAddresses {
public:
    LoopbackAddresses() {
        for (size_t i = 0; i < SETTINGS.size(); ++i) {
            if (const char* value = ::getenv(SETTINGS[i].name)) _before[i] = value;
            ::setenv(SETTINGS[i].name, SETTINGS[i].address, 1);
        }
    }
    ~LoopbackAddresses() {
        for (size_t i = 0; i < SETTINGS.size(); ++i) {
            if (_before[i])
                ::setenv(SETTINGS[i].name, _before[i]->c_str(), 1);
            else
                ::unsetenv(SETTINGS[i].name);
        }
    }
    LoopbackAddresses(const LoopbackAddresses&) = delete;
    LoopbackAddresses& operator=(const LoopbackAddresses&) = delete;

private:
    struct Setting {
        const char* name;
        const char* address;
    };
    static constexpr std::array<Setting, 2> SETTINGS{{
        {"HEXFIT_REMOTE_CONFIG_URL", "http://127.0.0.1:9/games/remote_configs"},
        {"HEXFIT_OUR_GAMES_URL", "http://127.0.0.1:9/games-data/our-games"},
    }};
    std::array<std::optional<std::string>, SETTINGS.size()> _before;
};

}  // namespace testsupport
