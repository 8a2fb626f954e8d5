/*
 * Turns the text of a key-value store change into a reason and the data saved under one key.
 * ParseExternalChange reads the reason up to the first bar through the shared name table, then
 * walks the remaining fields until one starts with the key.
 */
#include "services/social/ExternalChangeReport.h"

#include <array>
#include <utility>

namespace social {

namespace {

// Serves both directions, name to reason and back, so a new reason needs its entry here and the
// array size raised.
constexpr std::array<std::pair<KvStoreChangeReason, std::string_view>, 4> REASON_NAMES = {{
    {KvStoreChangeReason::ServerChange, "ServerChange"},
    {KvStoreChangeReason::InitialSyncChange, "InitialSyncChange"},
    {KvStoreChangeReason::QuotaViolationChange, "QuotaViolationChange"},
    {KvStoreChangeReason::AccountChange, "AccountChange"},
}};

}  // namespace

std::optional<KvStoreChangeReason> ParseKvStoreChangeReason(std::string_view name) {
    for (const auto& [reason, reasonName] : REASON_NAMES)
        if (reasonName == name) return reason;
    return std::nullopt;
}

std::string_view KvStoreChangeReasonName(KvStoreChangeReason reason) {
    for (const auto& [value, reasonName] : REASON_NAMES)
        if (value == reason) return reasonName;
    return "Unknown";
}

// With the key "CloudSaveKey", the message "ServerChange|CloudSaveKey.abc" has its first bar at 12
// and gives the reason ServerChange; the field's first dot is also at 12, which leaves "abc" as
// the data.
std::optional<ExternalChangeReport> ParseExternalChange(std::string_view message, std::string_view saveKey) {
    const size_t firstBar = message.find('|');
    const auto reason = ParseKvStoreChangeReason(message.substr(0, firstBar));
    // The bar check must come before the next line: npos + 1 wraps to 0, and the reason itself
    // would be read as a field.
    if (!reason || firstBar == std::string_view::npos) return std::nullopt;

    std::string_view rest = message.substr(firstBar + 1);
    while (true) {
        const size_t bar = rest.find('|');
        const std::string_view field = rest.substr(0, bar);
        // The first field that begins with the key decides the result. If it has no dot or nothing
        // after the dot, the search ends there without trying later fields.
        if (field.substr(0, saveKey.size()) == saveKey) {
            const size_t dot = field.find('.');
            if (dot == std::string_view::npos) return std::nullopt;
            const std::string_view afterDot = field.substr(dot + 1);
            const std::string_view data = afterDot.substr(0, afterDot.find('.'));
            if (data.empty()) return std::nullopt;
            // The data is copied because the views point into the caller's message.
            return ExternalChangeReport{*reason, std::string(data)};
        }
        if (bar == std::string_view::npos) return std::nullopt;
        rest = rest.substr(bar + 1);
    }
}

}  // namespace social
