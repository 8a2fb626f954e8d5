#pragma once
// Invariant number text for what the game shows and logs, whatever the C locale says.
#include <cstdint>
#include <string>

#include "rules/save/DictionaryNumberText.h"

namespace progression {

inline std::string IntText(int64_t value) { return NumberText::FormatInteger(value); }

}  // namespace progression
