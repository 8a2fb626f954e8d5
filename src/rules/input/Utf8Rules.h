#pragma once
#include <string_view>

namespace Utf8Rules {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValid(std::string_view text);

}  // namespace Utf8Rules
