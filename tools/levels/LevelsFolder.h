#pragma once
// The levels folder the commands work on when none is given: the shipped records, found from this
// program's own folder exactly as the game's editor finds them.
#include <string>

namespace levelstool {

// In a build tree the source tree's assets/Levels, in an installed tree share/hexfit/Levels; empty when
// no game data is found beside the program.
std::string DefaultLevelsDir();

}  // namespace levelstool
