#pragma once
// The save dictionary: a JSON object that keeps its keys in insertion order. Only declared here: a file that
// reads or builds one includes <nlohmann/json.hpp> itself, so the many headers that merely pass one along
// do not make every reader parse the whole JSON library.
#include <nlohmann/json_fwd.hpp>

#include <vector>

using SaveDictionary = nlohmann::ordered_json;
// What the JSON reader gives for an array: a list of plain values.
using SaveList = std::vector<SaveDictionary>;
