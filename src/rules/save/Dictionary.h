#pragma once
// The save dictionary: a JSON object that keeps its keys in insertion order.
#include <nlohmann/json.hpp>

#include <vector>

using SaveDictionary = nlohmann::ordered_json;
// What the JSON reader gives for an array: a list of plain values.
using SaveList = std::vector<SaveDictionary>;
