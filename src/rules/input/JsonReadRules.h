#pragma once
// The one JSON reader for everything that comes from outside (saves, configuration, settings,
// catalogue, level records, translation tables). It builds the value without recursion and in
// linear time, and refuses text nested deeper than a limit, because every later step that walks
// the value (copying, writing, logging) recurses once per level.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace JsonReadRules {

// Far deeper than anything the game writes (a save is five levels deep), far shallower than a stack.
constexpr size_t MAX_DEPTH = 64;

// Nothing when the text is malformed, has trailing text, or nests deeper than maxDepth.
std::optional<nlohmann::json> Parse(std::string_view text, size_t maxDepth = MAX_DEPTH);
// The save dictionary's form: keys kept in order (a repeated key keeps its first place and its
// last value), non-negative integers as signed 64-bit, whole numbers beyond that as doubles.
std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, size_t maxDepth = MAX_DEPTH);

}  // namespace JsonReadRules
