#pragma once
// Frame times measured in the page, and the floor they are compared with: the same quads the game drew last,
// drawn by a bare SDL loop (bench/BareSdl.h) in the same page, browser and build. The benchmark script
// (tests/web/bench.mjs) drives both.
namespace engine {
class Runtime;
}

namespace app::web {

// Runs one frame of the page: the game's, or the bare loop's while that is on; both timed.
void RunTimedFrame(engine::Runtime& runtime);

}  // namespace app::web
