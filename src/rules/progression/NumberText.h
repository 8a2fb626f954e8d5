#pragma once
// Invariant number text for what the game shows and logs, whatever the C locale says.
#include <cstdint>
#include <string>

namespace progression {

std::string IntText(int64_t value);

}  // namespace progression
