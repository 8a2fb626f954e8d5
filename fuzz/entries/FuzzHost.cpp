#include "FuzzHost.h"

#include "engine/HeadlessHost.h"
#include "engine/Log.h"

namespace FuzzEntries {

engine::HeadlessHost& SharedHost() {
    // The log first, so it outlives the host at exit.
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    // Lives to the end of the process: components made on it are reused by every input.
    static engine::HeadlessHost host(std::string(), 64, 64, 1);
    return host;
}

}  // namespace FuzzEntries
