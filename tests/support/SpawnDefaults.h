#pragma once
// Spawn attributes that give a child the default action for the signals tests send. A test started from a
// background shell inherits SIGINT and SIGQUIT ignored, and SDL keeps an ignored SIGINT ignored, so a game
// spawned as-is would never see the signal the test sends.
#include <signal.h>
#include <spawn.h>

namespace testsupport {

class DefaultSignalsSpawn {
public:
    DefaultSignalsSpawn() {
        posix_spawnattr_init(&_attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&_attributes, &defaults);
        sigset_t unblocked;
        sigemptyset(&unblocked);
        posix_spawnattr_setsigmask(&_attributes, &unblocked);
        posix_spawnattr_setflags(&_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~DefaultSignalsSpawn() { posix_spawnattr_destroy(&_attributes); }
    DefaultSignalsSpawn(const DefaultSignalsSpawn&) = delete;
    DefaultSignalsSpawn& operator=(const DefaultSignalsSpawn&) = delete;

    const posix_spawnattr_t* Get() const { return &_attributes; }

private:
    posix_spawnattr_t _attributes{};
};

}  // namespace testsupport
