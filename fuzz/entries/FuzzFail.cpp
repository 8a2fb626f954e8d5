// Fail() alone, for the targets that need no runtime.
#include <cstdio>
#include <cstdlib>

#include "FuzzHost.h"

namespace FuzzEntries {

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace FuzzEntries
