#pragma once
// Named points where a build made for tests stops itself, so that a kill test hits exactly the moment
// it means instead of guessing with timers:
//
//   HEXFIT_TEST_KILL_AT=<point>:<N>   raise SIGKILL the Nth time <point> is passed (N from 1)
//
// Points of the stored preferences, passed by every Save() that has something to write, whichever
// thread runs it:
//   prefs-write    the transaction is open and its first row is written
//   prefs-commit   every row is written, COMMIT not yet asked for
//   prefs-done     COMMIT returned
// and of the frame loop:
//   frame          at the start of a frame
//
// Just before it dies the process writes "Killed at <point>:<N>" on its standard error, so the test
// sees that it stopped where it meant to. Only builds configured with HEXFIT_TEST_HOOKS (the default of
// a test build; the Release tree and the package are built without) read the setting; elsewhere the
// calls do nothing.
#include <string_view>

namespace engine {

// Whether this build reads the setting.
bool KillPointsHonoured();
void KillPoint(std::string_view point);
// Arms a point from inside the process (a forked child of a test) as the setting would.
void ArmKillPoint(std::string_view point, int count);

}  // namespace engine
