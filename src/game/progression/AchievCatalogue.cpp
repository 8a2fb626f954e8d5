/*
 * Builds the fixed list of achievements: finished levels, finished worlds, player levels and
 * opened chests, in that order. Each entry goes through Make, which looks up the platform
 * identifier and sets the texts. Saved values are matched to achievements by position, so
 * inserting or reordering entries would hand old values to the wrong ones.
 */
#include "game/progression/AchievCatalogue.h"

#include "game/progression/AchievKinds.h"
#include "rules/GameShape.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/platform/PlatformSettings.h"

using namespace services;

namespace AchievCatalogue {
namespace {

// For "open_chests_10" the setting read is "achiev_open_chests_10" and the default is
// "hexfit.open_chests_10".
std::string PlatformId(const std::string& name) { return PlatformSettings::Get(SettingName(name), "hexfit." + name); }

// Extra arguments follow the identifier and target into T's constructor; only the world
// achievements pass one, their world number.
template <typename T, typename... Extra>
std::unique_ptr<BaseAchiev> Make(const std::string& name, int32_t target, const char* titleTerm,
                                 const char* descriptionTerm, Extra... extra) {
    auto achiev = std::make_unique<T>(PlatformId(name), target, extra...);
    // The terms are copied into strings here, so callers may pass c_str() of a temporary that
    // lives only until the call ends.
    achiev->TitleTerm = titleTerm;
    achiev->DescriptionTerm = descriptionTerm;
    return achiev;
}
}  // namespace

std::string SettingName(const std::string& name) { return "achiev_" + name; }

std::vector<std::unique_ptr<BaseAchiev>> DefaultAchievements() {
    std::vector<std::unique_ptr<BaseAchiev>> list;
    // Every achievement has a title of its own; the steps of one kind share their description.
    for (int32_t levels : {10, 50, 100, 240}) {
        const std::string number = NumberText::FormatInteger(levels);
        list.push_back(Make<FinishPuzzleAchiev>("finish_levels_" + number, levels,
                                                ("Achiev/FinishLevels" + number).c_str(),
                                                "Achiev/FinishLevels_Description"));
    }
    // Worlds count from 1. Each has its own description, unlike the other kinds, and its target is
    // the number GameShape::MAX_LEVEL.
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        const std::string number = NumberText::FormatInteger(world);
        const std::string title = "Achiev/FinishWorld" + number;
        const std::string description = title + "_Description";
        list.push_back(Make<FinishWorldAchiev>("finish_world_" + number, GameShape::MAX_LEVEL, title.c_str(),
                                               description.c_str(), world));
    }
    for (int32_t level : {5, 10, 20}) {
        const std::string number = NumberText::FormatInteger(level);
        list.push_back(Make<GetLevelAchiev>("player_level_" + number, level, ("Achiev/PlayerLevel" + number).c_str(),
                                            "Achiev/PlayerLevel_Description"));
    }
    for (int32_t chests : {1, 10, 50}) {
        const std::string number = NumberText::FormatInteger(chests);
        list.push_back(Make<OpenChestAchiev>("open_chests_" + number, chests, ("Achiev/OpenChests" + number).c_str(),
                                             "Achiev/OpenChests_Description"));
    }
    return list;
}

}  // namespace AchievCatalogue
