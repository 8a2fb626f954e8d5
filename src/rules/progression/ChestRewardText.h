#pragma once
// The description line of a chest reward, from the translations of its terms.
// Pure rules: no engine header.
#include <functional>
#include <string>
#include <string_view>

#include "rules/progression/ChestReward.h"

namespace progression {

using Translate = std::function<std::string(std::string_view key)>;

// "Reward/<type>_Description"; with a double-keys charge "- " + that + " \n- " + the charge's text.
std::string ChestRewardDescription(const ChestReward& reward, const Translate& translate);
const char* ChestRewardDescriptionKey(ChestRewardType type);

}  // namespace progression
