#pragma once
// The achievements list's rows from the game's achievements: title and description in the player's language
// (the description's "{0}" is the target), progress and whether the goal is reached.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/popups/AchievsPopup.h"

class BaseAchiev;

namespace ui {

// A description term with this suffix is the text for a target of one ("Open your first chest").
inline constexpr std::string_view ONE_TARGET_SUFFIX = "_One";

using TermTranslator = std::function<std::string(std::string_view term)>;

std::vector<AchievementEntry> AchievementEntries(const std::vector<std::unique_ptr<BaseAchiev>>& achievs,
                                                 const TermTranslator& translate);
// The rows of the running game's achievement manager (none without one).
std::vector<AchievementEntry> CurrentAchievementEntries();

}  // namespace ui
