#pragma once
// The daily puzzle's record, made on the device: the generator of the rules layer, given the date and the
// outlines of the shipped boards (read from the built-in records), so it matches the level tool byte for byte.
#include <cstdint>
#include <optional>

#include "game/board/GameLevel.h"
#include "rules/level/daily/CivilDate.h"

namespace engine {
class Resources;
}

namespace gamelevel {

// The day's record; none when the shipped records cannot be read or no record met the rules.
std::optional<GameLevel> LoadDaily(const engine::Resources& resources, const daily::CivilDate& date);
// The same from the running engine's resources, by UTC day number.
std::optional<GameLevel> LoadDaily(int32_t dayNumber);

}  // namespace gamelevel
