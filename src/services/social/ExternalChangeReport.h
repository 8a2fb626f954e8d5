#pragma once
// The iOS key-value store reports each change as one text: the change reason, then fields
// separated by "|"; the field that starts with the save key carries the data after its first ".".
#include <optional>
#include <string>
#include <string_view>

namespace social {

enum class KvStoreChangeReason { ServerChange = 0, InitialSyncChange = 1, QuotaViolationChange = 2, AccountChange = 3 };

std::optional<KvStoreChangeReason> ParseKvStoreChangeReason(std::string_view name);
std::string_view KvStoreChangeReasonName(KvStoreChangeReason reason);

struct ExternalChangeReport {
    KvStoreChangeReason reason;
    std::string data;
};

// Nothing when the reason is unknown or no field carries data for the key.
std::optional<ExternalChangeReport> ParseExternalChange(std::string_view message, std::string_view saveKey);

}  // namespace social
