/*
 * Turns the game's achievements into translated entries for the popup's rows.
 * CurrentAchievementEntries supplies the manager's list and the live localization;
 * AchievementEntries does the conversion using only what it is given, so it also works with
 * another list or translator.
 */
#include "screens/popups/AchievsSource.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/BaseAchiev.h"
#include "services/localization/Localization.h"

using namespace services;

namespace ui {
namespace {

// A term without a translation can come back empty or as the missing-text marker; both count as
// absent.
bool IsTranslated(const std::string& text) { return !text.empty() && text != Localization::MISSING_TEXT; }

std::string Description(const BaseAchiev& achiev, const TermTranslator& translate) {
    // "Open 1 chests" reads wrong in most languages: a target of one has its own text where the table has it.
    if (achiev.NeedValue() == 1) {
        std::string single = translate(achiev.DescriptionTerm + std::string(ONE_TARGET_SUFFIX));
        // Without a text of its own, a target of one falls through to the general text below.
        if (IsTranslated(single)) return single;
    }
    const std::string text = translate(achiev.DescriptionTerm);
    // The pattern comes from translations and is checked only at run time. A stray brace throws,
    // and the raw text is then shown so that one bad translation does not cost the whole list.
    try {
        return fmt::format(fmt::runtime(text), achiev.NeedValue());
    } catch (const fmt::format_error& e) {
        engine::Log::Error("[AchievsPopup]. Bad format text for '" + achiev.DescriptionTerm + "': " + e.what());
        return text;
    }
}

}  // namespace

std::vector<AchievementEntry> AchievementEntries(const std::vector<std::unique_ptr<BaseAchiev>>& achievs,
                                                 const TermTranslator& translate) {
    std::vector<AchievementEntry> entries;
    entries.reserve(achievs.size());
    for (const auto& achiev : achievs) {
        // Empty slots are skipped, so an entry's index may differ from its achievement's.
        if (!achiev) continue;
        AchievementEntry entry;
        entry.title = translate(achiev->TitleTerm);
        entry.description = Description(*achiev, translate);
        // Decided by the raw values, not by the clamped progress: 12 of 10 is done.
        entry.done = achiev->Value() >= achiev->NeedValue();
        entry.progress = static_cast<float>(std::clamp(achiev->GetProgressValue(), 0.0, 1.0));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<AchievementEntry> CurrentAchievementEntries() {
    const AchievementManager* manager = AchievementManager::Instance();
    // No manager gives an empty list, which the popup shows as its empty state.
    if (!manager) return {};
    return AchievementEntries(manager->Achievs(), [](std::string_view term) { return Localization::Localize(term); });
}

}  // namespace ui
